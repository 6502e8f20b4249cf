// What a screen reader sees of an owner-drawn grid (MSAA): a table whose children are the
// cells, row by row, each named as the core says it ("2024年5月3日 金曜日 祝日 憲法記念日"),
// the current cell as the selected and, while the grid has the keyboard focus, the focused
// child. The grid answers WM_GETOBJECT with it.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace youbi::win32 {

class StringGrid;
class GridAccessibleObject;

class GridAccessible {
  public:
    using SpeechFunction = std::function<std::string(int column, int row)>;

    GridAccessible(StringGrid& grid, SpeechFunction speech);
    // The object may outlive the window in a client's hands; it then answers that it is gone.
    ~GridAccessible();
    GridAccessible(const GridAccessible&) = delete;
    GridAccessible& operator=(const GridAccessible&) = delete;

    // WM_GETOBJECT: the object for OBJID_CLIENT, 0 for anything else.
    LRESULT GetObject(WPARAM wParam, LPARAM lParam);
    // The current cell moved: a reader follows the focus and the selection.
    void CurrentMoved();
    // A cell's text changed.
    void NameChanged(int column, int row);

  private:
    StringGrid& grid_;
    GridAccessibleObject* object_;
};

}  // namespace youbi::win32
