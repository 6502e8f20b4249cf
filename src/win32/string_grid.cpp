/*
 * Runs a grid as a child window that keeps one current cell and leaves the drawing of cells to a
 * callback. Messages enter through Procedure and reach Handle, which turns mouse, drag timer, keys
 * and wheel into moves of current_, made in MoveCurrent. The geometry works in unscaled layout
 * units: points from Windows go through ToLayout before a cell is looked up, and rectangles go
 * through scale_ before they are drawn. Keys and wheel steps report onClick with each move, while
 * a mouse selection reports it once, on release. Callbacks may destroy the grid, so code that runs
 * after onClick checks the window first.
 */
#include "win32/string_grid.h"

#include <windowsx.h>

#include <algorithm>

namespace youbi::win32 {

namespace {

constexpr wchar_t kClassName[] = L"YoubiStringGrid";
constexpr UINT_PTR kDragTimer = 1;
// While a drag is outside the body cells, the current cell takes one step per 60 ms, about 16 a
// second.
constexpr UINT kDragStepMs = 60;

constexpr COLORREF kGridLine = RGB(192, 192, 192);
constexpr COLORREF kFixedLine = RGB(0, 0, 0);
constexpr COLORREF kBorder = RGB(0, 0, 0);

void RegisterGridClass() {
    // The static local makes the registration run once, however many grids are created.
    static const bool registered = [] {
        WNDCLASSEXW windowClass = {};
        windowClass.cbSize = sizeof(windowClass);
        // The second press of a double click comes as its own message, which selects nothing.
        windowClass.style = CS_DBLCLKS;
        // Messages sent during CreateWindowExW arrive before the object is attached, so the class
        // starts with the default procedure and the constructor puts in the grid's own afterwards.
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_HAND);
        windowClass.lpszClassName = kClassName;
        return RegisterClassExW(&windowClass) != 0;
    }();
    (void)registered;
}

void Fill(HDC dc, const RECT& rect, COLORREF colour) {
    // Opaque text output with no text fills the rectangle in the background colour, so no brush
    // has to be made and deleted. The DC keeps the changed background colour.
    SetBkColor(dc, colour);
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
}

// Ctrl makes a difference for Home and End only. An empty result lets the caller pass the key on
// to the default procedure.
std::optional<GridKey> GridKeyFor(WPARAM key, bool control) {
    switch (key) {
        case VK_LEFT:
            return GridKey::Left;
        case VK_RIGHT:
            return GridKey::Right;
        case VK_UP:
            return GridKey::Up;
        case VK_DOWN:
            return GridKey::Down;
        case VK_HOME:
            return control ? GridKey::CtrlHome : GridKey::Home;
        case VK_END:
            return control ? GridKey::CtrlEnd : GridKey::End;
        case VK_PRIOR:
            return GridKey::PageUp;
        case VK_NEXT:
            return GridKey::PageDown;
        default:
            return std::nullopt;
    }
}

}  // namespace

StringGrid::StringGrid(HWND parent, int id, const GridSpec& spec, const RECT& layoutRect,
                       const wchar_t* accessibleName)
    : accessibleName_(accessibleName) {
    geometry_.columns = spec.columns;
    geometry_.rows = spec.rows;
    geometry_.fixedRows = spec.fixedRows;
    geometry_.colWidth = spec.colWidth;
    geometry_.rowHeight = spec.rowHeight;
    // The current cell starts in the body; SetCurrent clamps to the body as well, so a header cell
    // does not become current.
    current_ = geometry_.FirstNonFixed();
    layoutRect_ = layoutRect;
    // The scale must be known before the rectangle below is computed, and the grid has no window
    // of its own yet, so the parent's resolution is taken.
    scale_.dpi = WindowDpi(parent);
    RegisterGridClass();
    const RECT at = scale_.Rect(layoutRect.left, layoutRect.top, layoutRect.right - layoutRect.left,
                                layoutRect.bottom - layoutRect.top);
    window_ = CreateWindowExW(
        0, kClassName, accessibleName, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS,
        at.left, at.top, at.right - at.left, at.bottom - at.top, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    // The object pointer is stored before the procedure is switched, so the first message that
    // reaches Procedure finds it. The window holds this raw address, so the object must not move
    // while it is attached.
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&StringGrid::Procedure));
}

StringGrid::~StringGrid() {
    // The window is not destroyed here. If it still exists it is detached and falls back to the
    // default procedure, so later messages do not reach a dead object.
    if (window_ != nullptr && IsWindow(window_)) {
        SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DefWindowProcW));
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    }
}

LRESULT CALLBACK StringGrid::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* grid = reinterpret_cast<StringGrid*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (grid == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return grid->Handle(message, wParam, lParam);
}

void StringGrid::SetDpi(int dpi) {
    scale_.dpi = dpi;
    // The rectangle is kept in layout units and scaled afresh, so rounding does not build up over
    // repeated resolution changes.
    SetLayoutRect(layoutRect_);
}

void StringGrid::SetLayoutRect(const RECT& layoutRect) {
    layoutRect_ = layoutRect;
    const RECT at = scale_.Rect(layoutRect.left, layoutRect.top, layoutRect.right - layoutRect.left,
                                layoutRect.bottom - layoutRect.top);
    SetWindowPos(window_, nullptr, at.left, at.top, at.right - at.left, at.bottom - at.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // The class has no redraw-on-resize style, so a new size alone would repaint just the newly
    // uncovered part and leave old cells at the old scale.
    InvalidateAll();
}

RECT StringGrid::CellRect(int column, int row) const {
    // The cell without its grid lines, which Paint draws just past the right and bottom edges.
    return scale_.Rect(geometry_.CellLeft(column), geometry_.CellTop(row), geometry_.colWidth,
                       geometry_.rowHeight);
}

POINT StringGrid::ToLayout(POINT device) const {
    return POINT{scale_.ToLayout(device.x), scale_.ToLayout(device.y)};
}

bool StringGrid::CellAt(POINT point, int& column, int& row) const {
    const POINT layout = ToLayout(point);
    const auto cell = geometry_.CellAt(layout.x, layout.y);
    // On a miss both output arguments keep the values they had.
    if (!cell) {
        return false;
    }
    column = cell->column;
    row = cell->row;
    return true;
}

void StringGrid::InvalidateCell(int column, int row) {
    const RECT rect = CellRect(column, row);
    InvalidateRect(window_, &rect, FALSE);
}

void StringGrid::InvalidateAll() {
    InvalidateRect(window_, nullptr, FALSE);
}

void StringGrid::Repaint() {
    // RDW_UPDATENOW has the grid painted before this returns, so onDrawCell runs inside the call
    // and must already see the new data.
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void StringGrid::SetCurrent(GridCell cell) {
    // A move made by the program does not report onClick, but onCurrentMoved still fires if the
    // grid has the focus.
    MoveCurrent(geometry_.ClampToNonFixed(cell), false);
}

void StringGrid::MoveCurrent(GridCell cell, bool notify) {
    // Staying on the same cell repaints nothing and calls no callback.
    if (cell == current_) {
        return;
    }
    // The old cell is invalidated before current_ changes and the new one after, so both the lost
    // and the gained selection are redrawn.
    InvalidateCell(current_.column, current_.row);
    current_ = cell;
    InvalidateCell(current_.column, current_.row);
    // Moves are announced only while the grid has the focus; WM_SETFOCUS announces the cell when
    // the focus arrives.
    if (onCurrentMoved && GetFocus() == window_) {
        onCurrentMoved();
    }
    // This comes last because the handler may destroy the grid; no member is touched after it.
    if (notify && onClick) {
        onClick();
    }
}

void StringGrid::Paint(HDC dc, const RECT& area) {
    RECT client;
    GetClientRect(window_, &client);
    const GridGeometry& g = geometry_;
    const DpiScale& s = scale_;
    const int width = client.right;
    const int height = client.bottom;
    const int border = s(g.origin);
    // Cells that scale to more than the window holds are cut off at the border, so lines and
    // filling do not run over the frame.
    const int right = std::min(s(g.CellsRight()), width - border);
    const int bottom = std::min(s(g.CellsBottom()), height - border);
    const int fixedBottom = std::min(s(g.FixedBottom()), bottom);

    Fill(dc, RECT{0, 0, width, border}, kBorder);
    Fill(dc, RECT{0, height - border, width, height}, kBorder);
    Fill(dc, RECT{0, border, border, height - border}, kBorder);
    Fill(dc, RECT{width - border, border, width, height - border}, kBorder);
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    // These two strips cover what is left between the cells and the border, on the right and
    // below.
    Fill(dc, RECT{right, border, width - border, height - border}, window);
    Fill(dc, RECT{border, bottom, right, height - border}, window);

    // A vertical line runs down the header rows in the fixed colour and on down the body in
    // the grid colour; each horizontal line takes the colour of the row above it.
    for (int c = 0; c < g.columns; ++c) {
        const int x = g.CellLeft(c) + g.colWidth;
        // Both edges of the line are scaled, not its thickness, so it ends on the same scaled
        // coordinate from which the next layout position is computed.
        Fill(dc, RECT{s(x), border, s(x + GridGeometry::lineWidth), fixedBottom}, kFixedLine);
        Fill(dc, RECT{s(x), fixedBottom, s(x + GridGeometry::lineWidth), bottom}, kGridLine);
    }
    for (int r = 0; r < g.rows; ++r) {
        const int y = g.CellTop(r) + g.rowHeight;
        Fill(dc, RECT{border, s(y), right, s(y + GridGeometry::lineWidth)},
             r < g.fixedRows ? kFixedLine : kGridLine);
    }

    // Fixed rows first, then the others row by row, each from left to right.
    for (int r = 0; r < g.rows; ++r) {
        for (int c = 0; c < g.columns; ++c) {
            const RECT rect = CellRect(c, r);
            RECT overlap;
            // The frame and lines are drawn in full each time, but the callback is spared for
            // cells outside the area to be painted.
            if (!IntersectRect(&overlap, &rect, &area)) {
                continue;
            }
            const bool fixed = r < g.fixedRows;
            const bool selected = !fixed && GridCell{c, r} == current_;
            if (!onDrawCell) {
                Fill(dc, rect, window);
                continue;
            }
            // Restoring the DC drops the clip along with fonts and colours the callback selected.
            // Without it the clips would intersect from cell to cell and the next cell would come
            // out empty.
            const int saved = SaveDC(dc);
            IntersectClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
            onDrawCell(dc, c, r, rect, selected, fixed);
            RestoreDC(dc, saved);
        }
    }
}

void StringGrid::ButtonDown(MouseButton button, POINT point, bool doubleClick) {
    SetFocus(window_);
    // The capture is taken for every button, so a release outside the grid still arrives here.
    SetCapture(window_);
    // Other buttons and the second press of a double click open no drag, so their release reports
    // onMouseUp without onClick.
    if (button != MouseButton::Left || doubleClick) {
        return;
    }
    // A left press cannot come while the left button is held, so a drag still open here lost
    // its release somewhere else and is over.
    EndDrag();
    const POINT layout = ToLayout(point);
    const auto cell = geometry_.NonFixedCellAt(layout.x, layout.y);
    if (!cell) {
        return;
    }
    dragging_ = true;
    dragPoint_ = layout;
    // The cell is selected at once, but onClick waits for ButtonUp, so dragging over several cells
    // reports just the last one.
    MoveCurrent(*cell, false);
}

void StringGrid::MouseMove(POINT point) {
    if (!dragging_) {
        return;
    }
    dragPoint_ = ToLayout(point);
    if (const auto cell = geometry_.NonFixedCellAt(dragPoint_.x, dragPoint_.y)) {
        // Back over a body cell the pointer itself chooses the cell, so the timed stepping stops.
        if (timerRunning_) {
            KillTimer(window_, kDragTimer);
            timerRunning_ = false;
        }
        MoveCurrent(*cell, false);
    } else if (!timerRunning_) {
        // The timer is started only when it is not running: setting it again would restart the
        // interval, and steady mouse movement would hold the steps back.
        SetTimer(window_, kDragTimer, kDragStepMs, nullptr);
        timerRunning_ = true;
    }
}

void StringGrid::DragTick() {
    // KillTimer does not remove a tick that is already queued, so one can still arrive after the
    // drag has ended.
    if (!dragging_) {
        EndDrag();
        return;
    }
    // The last known pointer position is used, so stepping goes on while the mouse is held still
    // outside the cells.
    MoveCurrent(StepTowards(geometry_, current_, dragPoint_.x, dragPoint_.y), false);
}

void StringGrid::EndDrag() {
    // May be called with no drag open. The capture and the current cell stay as they are.
    dragging_ = false;
    if (timerRunning_) {
        KillTimer(window_, kDragTimer);
        timerRunning_ = false;
    }
}

void StringGrid::ButtonUp(MouseButton button, WPARAM buttonsHeld) {
    // Releasing the capture ends the drag, so whether one was open is read first.
    const bool wasDragging = button == MouseButton::Left && dragging_;
    if (wasDragging) {
        EndDrag();
    }
    // The capture stays while another button is still held.
    if (GetCapture() == window_ && (buttonsHeld & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) == 0) {
        ReleaseCapture();
    }
    // A handler of onClick may take the grid away (switch the page, close the window).
    const HWND self = window_;
    if (wasDragging) {
        if (onClick) {
            onClick();
        }
        if (!IsWindow(self)) {
            return;
        }
    }
    if (onMouseUp) {
        onMouseUp(button);
    }
}

bool StringGrid::Key(WPARAM key) {
    const bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    const bool control = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
    // Taking Shift+F10 here keeps it from the default procedure, which would turn it into
    // WM_CONTEXTMENU and so call onContextKey a second time.
    if (key == VK_F10 && shift && !control) {
        if (onContextKey) {
            onContextKey();
        }
        return true;
    }
    const auto gridKey = GridKeyFor(key, control);
    if (!gridKey) {
        return false;
    }
    MoveCurrent(Navigate(geometry_, current_, *gridKey), true);
    // The key counts as taken even when the cell is already at the edge and does not move.
    return true;
}

void StringGrid::Wheel(int delta) {
    // A negative count means down: -3 gives three steps downwards, and 10 notches on a grid of 7
    // rows are cut to 7 steps.
    const int notches = wheel_.Take(delta);
    const bool down = notches < 0;
    // More notches than rows cannot move further than the rows.
    const int steps = std::min(notches < 0 ? -notches : notches, geometry_.rows);
    const HWND self = window_;
    // Each step reports its own onClick, whose handler may destroy the grid, so the window is
    // checked before members are used again.
    for (int i = 0; i < steps && IsWindow(self); ++i) {
        const GridCell next = WheelStep(geometry_, current_, down);
        // An unchanged cell means there is nowhere further to go, so the remaining steps are
        // dropped.
        if (next == current_) {
            break;
        }
        MoveCurrent(next, true);
    }
}

LRESULT StringGrid::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    // The signed macros matter: with the capture held, a pointer left of or above the grid has
    // negative coordinates. For messages other than mouse messages the point has no meaning and is
    // not used.
    const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
        case WM_GETDLGCODE:
            // The arrows move the current cell; Tab and Enter stay with the dialog keys.
            return DLGC_WANTARROWS;
        case WM_ERASEBKGND:
            // Claiming the background as erased avoids a flash before WM_PAINT copies the finished
            // picture over it.
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            const HDC dc = BeginPaint(window_, &paint);
            RECT client;
            GetClientRect(window_, &client);
            // Painted off screen first: a cell never shows half drawn.
            const HDC buffer = CreateCompatibleDC(dc);
            // The bitmap is made from the window's DC, because a new memory DC holds a monochrome
            // bitmap and would yield another one.
            const HBITMAP bitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
            const HGDIOBJ oldBitmap = SelectObject(buffer, bitmap);
            Paint(buffer, paint.rcPaint);
            BitBlt(dc, paint.rcPaint.left, paint.rcPaint.top,
                   paint.rcPaint.right - paint.rcPaint.left,
                   paint.rcPaint.bottom - paint.rcPaint.top, buffer, paint.rcPaint.left,
                   paint.rcPaint.top, SRCCOPY);
            // The bitmap has to be out of the DC before it can be deleted.
            SelectObject(buffer, oldBitmap);
            DeleteObject(bitmap);
            DeleteDC(buffer);
            EndPaint(window_, &paint);
            return 0;
        }
        case WM_LBUTTONDOWN:
            ButtonDown(MouseButton::Left, point, false);
            return 0;
        case WM_LBUTTONDBLCLK:
            ButtonDown(MouseButton::Left, point, true);
            return 0;
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
            ButtonDown(MouseButton::Right, point, false);
            return 0;
        case WM_MBUTTONDOWN:
        case WM_MBUTTONDBLCLK:
            ButtonDown(MouseButton::Middle, point, false);
            return 0;
        case WM_LBUTTONUP:
            ButtonUp(MouseButton::Left, wParam);
            return 0;
        case WM_RBUTTONUP:
            ButtonUp(MouseButton::Right, wParam);
            return 0;
        case WM_MBUTTONUP:
            ButtonUp(MouseButton::Middle, wParam);
            return 0;
        case WM_MOUSEMOVE:
            MouseMove(point);
            return 0;
        case WM_TIMER:
            if (wParam == kDragTimer) {
                DragTick();
                return 0;
            }
            break;
        case WM_CAPTURECHANGED:
        case WM_KILLFOCUS:
            // Without the capture or the focus no release is guaranteed to come back here; a
            // drag that lost it ends without a selection.
            if (message == WM_KILLFOCUS || reinterpret_cast<HWND>(lParam) != window_) {
                // For WM_CAPTURECHANGED, lParam is the window that gains the capture; if that is
                // the grid itself, the drag goes on.
                EndDrag();
            }
            if (message == WM_KILLFOCUS) {
                wheel_.Reset();
                InvalidateCell(current_.column, current_.row);
            }
            break;
        case WM_SETFOCUS:
            InvalidateCell(current_.column, current_.row);
            // The grid is announced; a screen reader then wants the cell inside it.
            if (onCurrentMoved) {
                onCurrentMoved();
            }
            break;
        case WM_SHOWWINDOW:
            if (wParam == FALSE) {
                // A grid hidden in mid-drag would otherwise keep moving its current cell on the
                // timer.
                EndDrag();
            }
            break;
        case WM_KEYDOWN:
            if (Key(wParam)) {
                return 0;
            }
            break;
        case WM_SYSKEYDOWN:
            // Only F10 is looked at here, so Alt with an arrow key stays with the system and does
            // not move the cell.
            if (wParam == VK_F10 && Key(wParam)) {
                return 0;
            }
            break;
        case WM_CONTEXTMENU:
            // A right click has its own path through onMouseUp; only the keyboard comes here.
            if (lParam == -1) {
                if (onContextKey) {
                    onContextKey();
                }
                return 0;
            }
            // The default procedure would pass the message up to the parent, so one made by the
            // mouse ends here.
            return 0;
        case WM_MOUSEWHEEL:
            // The wheel belongs to the grid that holds the keyboard focus; Windows may send
            // it to the window under the pointer instead.
            if (GetFocus() != window_) {
                const HWND focus = GetFocus();
                // The message is forwarded only to a child control within the same top-level
                // window. Another grid reached this way has the focus, so it handles the wheel and
                // does not forward it again.
                if (focus != nullptr && GetParent(focus) != nullptr &&
                    GetAncestor(focus, GA_ROOT) == GetAncestor(window_, GA_ROOT)) {
                    return SendMessageW(focus, message, wParam, lParam);
                }
                return 0;
            }
            Wheel(GET_WHEEL_DELTA_WPARAM(wParam));
            return 0;
        case WM_NOTIFY:
            if (onNotify) {
                return onNotify(*reinterpret_cast<const NMHDR*>(lParam));
            }
            break;
        case WM_GETOBJECT:
            if (onGetObject) {
                // Zero means the callback did not supply an object, and the request goes on to the
                // default procedure.
                if (const LRESULT result = onGetObject(wParam, lParam); result != 0) {
                    return result;
                }
            }
            break;
        default:
            break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace youbi::win32
