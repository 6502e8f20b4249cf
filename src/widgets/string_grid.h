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

#include "forms/string_grid_geometry.h"

class QPainter;

namespace youbi {

struct DrawCellState {
    bool selected = false;  // the current cell
    bool focused = false;   // the current cell while the grid has the keyboard focus
    bool fixed = false;     // a cell of a fixed row
};

class StringGrid : public QWidget {
    Q_OBJECT
    // The layout properties that the form files set.
    Q_PROPERTY(int colCount READ ColCount WRITE SetColCount)
    Q_PROPERTY(int rowCount READ RowCount WRITE SetRowCount)
    Q_PROPERTY(int fixedRows READ FixedRows WRITE SetFixedRows)
    Q_PROPERTY(int defaultColWidth READ DefaultColWidth WRITE SetDefaultColWidth)
    Q_PROPERTY(int defaultRowHeight READ DefaultRowHeight WRITE SetDefaultRowHeight)
  public:
    // The painter is clipped to the cell and carries the grid's drawing font (CanvasFont()).
    using DrawCellHandler = std::function<void(QPainter& painter, int column, int row,
                                               const QRect& rect, DrawCellState state)>;
    // What a screen reader says for a cell.
    using CellSpeechHandler = std::function<QString(int column, int row)>;

    // A new grid has 5 × 5 cells of 64 × 24 pixels, no fixed row and cell (0, 0) current.
    // Counts run from 1 to 1024 and sizes from 0 to 32767; other values are ignored, as is a
    // fixed row count that would leave no non-fixed row. A row count at or below the fixed
    // rows lowers the fixed rows to keep one non-fixed row. Whatever changes the counts keeps
    // the current cell on a non-fixed cell without emitting Clicked().
    explicit StringGrid(QWidget* parent = nullptr);

    int ColCount() const;
    int RowCount() const;
    void SetColCount(int columns);
    void SetRowCount(int rows);
    int FixedRows() const;
    void SetFixedRows(int rows);
    int DefaultColWidth() const;
    void SetDefaultColWidth(int width);
    int DefaultRowHeight() const;
    void SetDefaultRowHeight(int height);

    QString Cell(int column, int row) const;
    void SetCell(int column, int row, const QString& text);

    // The current cell, always a non-fixed cell. Setting a different value moves it, repaints
    // the old and the new cell and emits Clicked() before returning; the present value does
    // nothing, and so does a column or row outside the non-fixed cells.
    int Col() const;
    int Row() const;
    void SetCol(int column);
    void SetRow(int row);

    // Moves the current cell as SetCol and SetRow do, but without emitting Clicked(): for an
    // owner that runs what the click would run itself. A cell outside the non-fixed cells
    // does nothing.
    void SetCurrentCell(GridCell cell);

    // Free for the owner (the year grid keeps its Western/era switch here).
    int Tag() const;
    void SetTag(int tag);

    // The font the painter carries into the draw-cell callback. The owner sets it; the grid
    // never derives it from its own font.
    QFont& CanvasFont();
    void SetCanvasFont(const QFont& font);

    // Called for every cell that meets the repainted area, header rows first, then row by row,
    // each row from left to right. Before each call the painter is clipped to the cell and
    // carries CanvasFont(), a pen in the palette's Text colour and no brush; a bold flag the
    // handler sets on CanvasFont() therefore carries over to the next cell.
    void SetDrawCellHandler(DrawCellHandler handler);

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
    QColor GridLineColor() const;
    void SetGridLineColor(const QColor& color);
    QColor FixedLineColor() const;
    void SetFixedLineColor(const QColor& color);
    QColor BorderColor() const;
    void SetBorderColor(const QColor& color);

    // The rectangle of a cell in widget coordinates, without its grid lines (an empty rectangle
    // for a cell that does not exist), and the cell under a point (false over the border and
    // outside the cells; a grid line belongs to the cell left of it or above it). Every input
    // path maps pixels through the same geometry.
    QRect CellRect(int column, int row) const;
    bool CellAt(const QPoint& point, int& column, int& row) const;

    QSize sizeHint() const override;

  signals:
    // A selection by the user (release of a left press on a non-fixed cell, a key, the wheel)
    // or a change of the current cell by code.
    void Clicked();
    // Every release of a mouse button over the grid, after Clicked() for a left release; the
    // position is in widget coordinates.
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint& position);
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
    void MoveCurrent(GridCell cell, bool notify);
    void DragTick();
    void EndDrag();
    void ResizeCells(int columns, int rows);
    void UpdateCell(GridCell cell);

    GridGeometry geometry_;
    QVector<QString> cells_;  // row by row
    GridCell current_;
    int tag_ = 0;
    QFont canvasFont_;
    DrawCellHandler drawCell_;
    CellSpeechHandler cellSpeech_;
    QColor gridLineColor_;
    QColor fixedLineColor_;
    QColor borderColor_;
    bool dragging_ = false;
    QPoint dragPoint_;
    QTimer dragTimer_{this};
    WheelNotches wheel_;
};

}  // namespace youbi
