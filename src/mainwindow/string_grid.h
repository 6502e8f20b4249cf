// A grid of text cells with fixed header rows and one current cell, painted entirely by the
// owner through a draw-cell callback. It never scrolls: every cell is visible at once.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QVector>
#include <QWidget>
#include <functional>

class QPainter;

namespace youbi {

struct DrawCellState {
    bool selected = false;  // the current cell
    bool focused = false;   // the current cell while the grid has the keyboard focus
    bool fixed = false;     // a cell of a fixed row
};

class StringGrid : public QWidget {
    Q_OBJECT
public:
    // The painter is clipped to the cell and carries the grid's drawing font (canvasFont()).
    using DrawCellHandler =
        std::function<void(QPainter& painter, int column, int row, const QRect& rect,
                           DrawCellState state)>;

    explicit StringGrid(QWidget* parent = nullptr);

    int colCount() const;
    int rowCount() const;
    void setColCount(int columns);
    void setRowCount(int rows);
    int fixedRows() const;
    void setFixedRows(int rows);
    int defaultColWidth() const;
    void setDefaultColWidth(int width);
    int defaultRowHeight() const;
    void setDefaultRowHeight(int height);

    QString cell(int column, int row) const;
    void setCell(int column, int row, const QString& text);

    // The current cell, always a non-fixed cell. Setting a different value moves it, repaints
    // the old and the new cell and emits clicked() before returning; the present value does
    // nothing.
    int col() const;
    int row() const;
    void setCol(int column);
    void setRow(int row);

    // Free for the owner (the year grid keeps its Western/era switch here).
    int tag() const;
    void setTag(int tag);

    // The font the painter carries into the draw-cell callback. The owner sets it; the grid
    // never derives it from its own font.
    QFont& canvasFont();
    void setCanvasFont(const QFont& font);

    void setDrawCellHandler(DrawCellHandler handler);

    // The rectangle of a cell in widget coordinates, and the cell under a point (false
    // outside the cells). Every input path maps pixels through cellAt().
    QRect cellRect(int column, int row) const;
    bool cellAt(const QPoint& point, int& column, int& row) const;

    QSize sizeHint() const override;

signals:
    // A selection by the user (release of a left press on a non-fixed cell, a key, the wheel)
    // or a change of the current cell by code.
    void clicked();
    // Every release of a mouse button over the grid, after clicked() for a left release.
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint& position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Implementation details are the widget's own; this header fixes only the interface above.
};

}  // namespace youbi
