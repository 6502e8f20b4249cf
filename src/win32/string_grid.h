// The string grid as a Win32 child window: cells of one size with one-pixel lines between
// them inside a flat black border, fixed header rows, a current cell, owner-drawn cells and
// the grid's input rules (press, drag with its 60 ms steps, release, double click, keys,
// wheel, the menu key). Where a pixel, a key or a wheel notch takes the current cell is
// decided by the grid geometry; this window only feeds it events and paints.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "forms/string_grid_geometry.h"
#include "win32/dpi_scale.h"

namespace youbi::win32 {

enum class MouseButton { Left, Right, Middle };

struct GridSpec {
    int columns = 0;
    int rows = 0;
    int fixedRows = 0;
    int colWidth = 0;
    int rowHeight = 0;
};

class StringGrid {
  public:
    // A cell to paint: its rectangle in device pixels, without the grid lines.
    using DrawCell = std::function<void(HDC dc, int column, int row, const RECT& rect,
                                        bool selected, bool fixed)>;

    // Creates the grid as a child of `parent` at `layoutRect` (96-dpi pixels).
    StringGrid(HWND parent, int id, const GridSpec& spec, const RECT& layoutRect,
               const wchar_t* accessibleName);
    StringGrid(const StringGrid&) = delete;
    StringGrid& operator=(const StringGrid&) = delete;
    ~StringGrid();

    HWND Handle() const { return window_; }
    const GridGeometry& Geometry() const { return geometry_; }
    const std::wstring& AccessibleName() const { return accessibleName_; }

    GridCell Current() const { return current_; }
    // Moves the current cell as the program does: repaints the old and the new cell, raises
    // no click.
    void SetCurrent(GridCell cell);

    // Every cell drawn again before returning.
    void Repaint();
    void InvalidateCell(int column, int row);
    void InvalidateAll();

    // The cell's rectangle in device pixels, without its lines.
    RECT CellRect(int column, int row) const;
    // The cell under a device pixel, fixed or not; false outside the cells.
    bool CellAt(POINT point, int& column, int& row) const;

    void SetDpi(int dpi);
    void SetLayoutRect(const RECT& layoutRect);

    DrawCell onDrawCell;
    std::function<void()> onClick;
    std::function<void(MouseButton)> onMouseUp;
    // The menu key or Shift+F10: what a right click does.
    std::function<void()> onContextKey;
    // The current cell moved while the grid has the focus, for screen readers.
    std::function<void()> onCurrentMoved;
    // WM_GETOBJECT; 0 when the grid has no accessible object for it.
    std::function<LRESULT(WPARAM, LPARAM)> onGetObject;
    // WM_NOTIFY from the grid's tooltip tools.
    std::function<LRESULT(const NMHDR&)> onNotify;

  private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void Paint(HDC dc, const RECT& area);
    void MoveCurrent(GridCell cell, bool notify);
    void ButtonDown(MouseButton button, POINT point, bool doubleClick);
    void ButtonUp(MouseButton button, WPARAM buttonsHeld);
    void MouseMove(POINT point);
    void DragTick();
    void EndDrag();
    bool Key(WPARAM key);
    void Wheel(int delta);
    POINT ToLayout(POINT device) const;

    HWND window_ = nullptr;
    GridGeometry geometry_;
    DpiScale scale_;
    RECT layoutRect_{};
    std::wstring accessibleName_;
    GridCell current_;
    bool dragging_ = false;
    bool timerRunning_ = false;
    POINT dragPoint_{};
    WheelNotches wheel_;
};

}  // namespace youbi::win32
