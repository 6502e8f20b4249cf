// A grid of text cells with fixed header rows and one current cell, painted entirely by the
// owner through a draw-cell callback. It never scrolls: every cell is visible at once.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QVector>
#include <QWidget>
#include <functional>

#include "mainwindow/string_grid_geometry.h"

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
    using DrawCellHandler = std::function<void(QPainter& painter, int column, int row,
                                               const QRect& rect, DrawCellState state)>;
    // What a screen reader says for a cell.
    using CellSpeechHandler = std::function<QString(int column, int row)>;

    // A new grid has 5 × 5 cells of 64 × 24 pixels, no fixed row and cell (0, 0) current.
    // Counts run from 1 to 1024 and sizes from 0 to 32767; other values are ignored, as is a
    // fixed row count that would leave no non-fixed row. A row count at or below the fixed
    // rows lowers the fixed rows to keep one non-fixed row. Whatever changes the counts keeps
    // the current cell on a non-fixed cell without emitting clicked().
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
    // nothing, and so does a column or row outside the non-fixed cells.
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

    // Called for every cell that meets the repainted area, header rows first, then row by row,
    // each row from left to right. Before each call the painter is clipped to the cell and
    // carries canvasFont(), a pen in the palette's Text colour and no brush; a bold flag the
    // handler sets on canvasFont() therefore carries over to the next cell.
    void setDrawCellHandler(DrawCellHandler handler);

    // The text assistive technology reads for a cell: the owner's speech handler's, or the
    // cell text when there is none. The handler may read the tag; setting the tag or a cell
    // text tells assistive technology that the speech may have changed.
    void SetCellSpeechHandler(CellSpeechHandler handler);
    QString CellSpeech(int column, int row) const;

    // The grid draws its lines itself: the lines of the header rows (between their cells and
    // below them) in the fixed line colour, black by default, all others in the grid line
    // colour, silver (192, 192, 192) by default; the flat border in the border colour, black
    // by default. Everything inside the border that no cell covers is filled with the
    // palette's Base colour.
    QColor gridLineColor() const;
    void setGridLineColor(const QColor& color);
    QColor fixedLineColor() const;
    void setFixedLineColor(const QColor& color);
    QColor borderColor() const;
    void setBorderColor(const QColor& color);

    // The rectangle of a cell in widget coordinates, without its grid lines (an empty rectangle
    // for a cell that does not exist), and the cell under a point (false over the border and
    // outside the cells; a grid line belongs to the cell left of it or above it). Every input
    // path maps pixels through the same geometry.
    QRect cellRect(int column, int row) const;
    bool cellAt(const QPoint& point, int& column, int& row) const;

    QSize sizeHint() const override;

  signals:
    // A selection by the user (release of a left press on a non-fixed cell, a key, the wheel)
    // or a change of the current cell by code.
    void clicked();
    // Every release of a mouse button over the grid, after clicked() for a left release; the
    // position is in widget coordinates.
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint& position);
    // The keyboard's stand-in for a right click: the menu key or Shift+F10.
    void ContextKeyPressed();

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
    void hideEvent(QHideEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    void moveCurrent(GridCell cell, bool notify);
    void dragTick();
    void endDrag();
    void resizeCells(int columns, int rows);
    void updateCell(GridCell cell);

    GridGeometry m_geometry;
    QVector<QString> m_cells;  // row by row
    GridCell m_current;
    int m_tag = 0;
    QFont m_canvasFont;
    DrawCellHandler m_drawCell;
    CellSpeechHandler m_cellSpeech;
    QColor m_gridLineColor;
    QColor m_fixedLineColor;
    QColor m_borderColor;
    bool m_dragging = false;
    QPoint m_dragPoint;
    QTimer m_dragTimer{this};
    WheelNotches m_wheel;
};

}  // namespace youbi
