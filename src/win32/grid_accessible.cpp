/*
 * Answers a screen reader's questions about the grid through a reference-counted COM object that
 * can live longer than the grid. GridAccessible is the grid's side: it creates the object, hands
 * it out on WM_GETOBJECT, raises events when the current cell or a text changes, and disconnects
 * the object when it is destroyed. After that grid_ is null, and the methods that would need the
 * grid answer RPC_E_DISCONNECTED. Events and queries name a cell by the same number, so ChildOf
 * and the two notifying methods must keep one formula.
 */
#include "win32/grid_accessible.h"

#include <oleacc.h>

#include <utility>

#include "text/wide_text_win32.h"
#include "win32/string_grid.h"

namespace youbi::win32 {

namespace {

// Passes the length, so empty text gives an empty BSTR and not a null one. The receiver of the
// BSTR frees it.
BSTR Text(const std::wstring& text) {
    return SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
}

}  // namespace

// One object speaks for the table and for its cells; the child argument says which is meant. It
// stands outside the unnamed namespace because the header declares it.
class GridAccessibleObject final : public IAccessible {
  public:
    GridAccessibleObject(StringGrid* grid, GridAccessible::SpeechFunction speech)
        : grid_(grid), speech_(std::move(speech)) {
        // The system's own object for the same window, used for the parent and for moves from the
        // table to its neighbours. standard_ can stay null if this fails, so its users test it.
        CreateStdAccessibleObject(grid->Handle(), OBJID_CLIENT, __uuidof(IAccessible),
                                  reinterpret_cast<void**>(&standard_));
    }

    // Runs when the grid's side goes and again when the last reference is released; the second run
    // finds null pointers and does nothing.
    void Disconnect() {
        grid_ = nullptr;
        if (standard_ != nullptr) {
            standard_->Release();
            standard_ = nullptr;
        }
    }

    // Heading rows count as children too. This and the two conversions below read grid_ untested,
    // so a caller must have ruled out null first.
    long ChildCount() const {
        const GridGeometry& g = grid_->Geometry();
        return g.columns * g.rows;
    }
    // Children are numbered from 1, row by row.
    long ChildOf(int column, int row) const { return row * grid_->Geometry().columns + column + 1; }
    // Undoes ChildOf. With 7 columns, child 10 has index 9, so column 2 and row 1, and ChildOf(2,
    // 1) is 7 + 2 + 1 = 10 again. The range test comes before the division, so a grid without
    // columns is refused and never divides by zero. On false, column and row are left as they
    // were.
    bool CellOf(const VARIANT& child, int& column, int& row) const {
        if (child.vt != VT_I4 || child.lVal < 1 || child.lVal > ChildCount()) {
            return false;
        }
        const int index = static_cast<int>(child.lVal) - 1;
        column = index % grid_->Geometry().columns;
        row = index / grid_->Geometry().columns;
        return true;
    }
    // CHILDID_SELF is 0, which is why the cells are numbered from 1.
    static bool IsSelf(const VARIANT& child) {
        return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
    }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override {
        if (out == nullptr) {
            return E_POINTER;
        }
        // IAccessible derives from IDispatch and IUnknown, so one pointer serves all three and the
        // object keeps a single COM identity.
        if (id == IID_IUnknown || id == IID_IDispatch || id == __uuidof(IAccessible)) {
            *out = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        // Kept in a local, because references_ no longer exists after delete this.
        const ULONG left = --references_;
        if (left == 0) {
            Disconnect();
            delete this;
        }
        return left;
    }

    // IDispatch: readers use the interface directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        return E_NOTIMPL;
    }

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        if (grid_ == nullptr || standard_ == nullptr) {
            return RPC_E_DISCONNECTED;
        }
        return standard_->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        if (grid_ == nullptr) {
            return RPC_E_DISCONNECTED;
        }
        *count = ChildCount();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT, IDispatch** child) override {
        // The cells are simple elements of the grid, not objects of their own.
        *child = nullptr;
        return grid_ == nullptr ? RPC_E_DISCONNECTED : S_FALSE;
    }
    // The output is cleared before the tests, so a failing call leaves null there. A cell's name
    // is asked of the speech function at each call; nothing is cached that could go stale.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        *name = nullptr;
        if (grid_ == nullptr) {
            return RPC_E_DISCONNECTED;
        }
        if (IsSelf(child)) {
            *name = Text(grid_->AccessibleName());
            return S_OK;
        }
        int column = 0;
        int row = 0;
        if (!CellOf(child, column, row)) {
            return E_INVALIDARG;
        }
        *name = Text(WideFromUtf8(speech_(column, row)));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT, BSTR* value) override {
        *value = nullptr;
        return grid_ == nullptr ? RPC_E_DISCONNECTED : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT, BSTR* description) override {
        *description = nullptr;
        return grid_ == nullptr ? RPC_E_DISCONNECTED : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        VariantInit(role);
        if (grid_ == nullptr) {
            return RPC_E_DISCONNECTED;
        }
        int column = 0;
        int row = 0;
        role->vt = VT_I4;
        if (IsSelf(child)) {
            role->lVal = ROLE_SYSTEM_TABLE;
        } else if (CellOf(child, column, row)) {
            // With 7 columns and one fixed row, children 1 to 7 are column headers and child 8 is
            // the first plain cell.
            role->lVal =
                row < grid_->Geometry().fixedRows ? ROLE_SYSTEM_COLUMNHEADER : ROLE_SYSTEM_CELL;
        } else {
            // The type was set to a number above; it is taken back so that a failed call returns
            // an empty variant.
            role->vt = VT_EMPTY;
            return E_INVALIDARG;
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        VariantInit(state);
        if (grid_ == nullptr) {
            return RPC_E_DISCONNECTED;
        }
        const bool focused = GetFocus() == grid_->Handle();
        state->vt = VT_I4;
        if (IsSelf(child)) {
            state->lVal = STATE_SYSTEM_FOCUSABLE | (focused ? STATE_SYSTEM_FOCUSED : 0);
            return S_OK;
        }
        int column = 0;
        int row = 0;
        if (!CellOf(child, column, row)) {
            state->vt = VT_EMPTY;
            return E_INVALIDARG;
        }
        long flags = STATE_SYSTEM_READONLY;
        // Heading cells are readable but are not offered as something to select or focus.
        if (row >= grid_->Geometry().fixedRows) {
            flags |= STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE;
        }
        const GridCell current = grid_->Current();
        if (current.column == column && current.row == row) {
            // The current cell stays selected while another window has the keyboard; it counts as
            // focused only while the grid has it. get_accFocus and get_accSelection follow the
            // same rule.
            flags |= STATE_SYSTEM_SELECTED | (focused ? STATE_SYSTEM_FOCUSED : 0);
        }
        state->lVal = flags;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* help) override {
        *help = nullptr;
        return grid_ == nullptr ? RPC_E_DISCONNECTED : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, long* topic) override {
        *file = nullptr;
        *topic = 0;
        return grid_ == nullptr ? RPC_E_DISCONNECTED : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR* shortcut) override {
        *shortcut = nullptr;
        return grid_ == nullptr ? RPC_E_DISCONNECTED : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
        VariantInit(focus);
        if (grid_ == nullptr) {
            return RPC_E_DISCONNECTED;
        }
        if (GetFocus() != grid_->Handle()) {
            // The variant is still empty here, which together with S_FALSE says that nothing in
            // the grid has the focus.
            return S_FALSE;
        }
        const GridCell current = grid_->Current();
        focus->vt = VT_I4;
        focus->lVal = ChildOf(current.column, current.row);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
        VariantInit(selection);
        if (grid_ == nullptr) {
            return RPC_E_DISCONNECTED;
        }
        const GridCell current = grid_->Current();
        selection->vt = VT_I4;
        selection->lVal = ChildOf(current.column, current.row);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT, BSTR* action) override {
        *action = nullptr;
        return grid_ == nullptr ? RPC_E_DISCONNECTED : S_FALSE;
    }
    // A client can read the current cell but cannot move it from here.
    HRESULT STDMETHODCALLTYPE accSelect(long, VARIANT) override {
        return grid_ == nullptr ? RPC_E_DISCONNECTED : DISP_E_MEMBERNOTFOUND;
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override {
        if (grid_ == nullptr) {
            return RPC_E_DISCONNECTED;
        }
        RECT rect;
        int column = 0;
        int row = 0;
        if (IsSelf(child)) {
            GetClientRect(grid_->Handle(), &rect);
        } else if (CellOf(child, column, row)) {
            rect = grid_->CellRect(column, row);
        } else {
            return E_INVALIDARG;
        }
        // Clients expect screen coordinates. A RECT has the layout of two POINTs, so both corners
        // are converted in one call, and the size is taken from them afterwards.
        MapWindowPoints(grid_->Handle(), nullptr, reinterpret_cast<POINT*>(&rect), 2);
        *left = rect.left;
        *top = rect.top;
        *width = rect.right - rect.left;
        *height = rect.bottom - rect.top;
        return S_OK;
    }
    // Steps by child number, so moves follow the reading order. With 7 columns and 42 children,
    // right from 7 gives 8, the first cell of the next row; down from 38 gives 45, which is out of
    // range and ends in S_FALSE.
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        VariantInit(end);
        if (grid_ == nullptr) {
            return RPC_E_DISCONNECTED;
        }
        const long count = ChildCount();
        // Stays 0, which is no cell, for a direction or a start that is not handled below; the
        // range test then answers S_FALSE.
        long next = 0;
        if (IsSelf(start)) {
            if (direction == NAVDIR_FIRSTCHILD) {
                next = 1;
            } else if (direction == NAVDIR_LASTCHILD) {
                next = count;
            } else if (standard_ != nullptr) {
                // The neighbours of the table are other windows, which the grid does not know.
                return standard_->accNavigate(direction, start, end);
            }
        } else if (start.vt == VT_I4 && start.lVal >= 1 && start.lVal <= count) {
            const long columns = grid_->Geometry().columns;
            switch (direction) {
                case NAVDIR_NEXT:
                case NAVDIR_RIGHT:
                    next = start.lVal + 1;
                    break;
                case NAVDIR_PREVIOUS:
                case NAVDIR_LEFT:
                    next = start.lVal - 1;
                    break;
                case NAVDIR_DOWN:
                    next = start.lVal + columns;
                    break;
                case NAVDIR_UP:
                    next = start.lVal - columns;
                    break;
                default:
                    break;
            }
        }
        if (next < 1 || next > count) {
            return S_FALSE;
        }
        end->vt = VT_I4;
        end->lVal = next;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override {
        VariantInit(child);
        if (grid_ == nullptr) {
            return RPC_E_DISCONNECTED;
        }
        POINT point{x, y};
        ScreenToClient(grid_->Handle(), &point);
        RECT client;
        GetClientRect(grid_->Handle(), &client);
        // Outside the client area the variant stays empty. Inside it, a point that meets no cell
        // belongs to the table itself.
        if (!PtInRect(&client, point)) {
            return S_FALSE;
        }
        int column = 0;
        int row = 0;
        child->vt = VT_I4;
        child->lVal = grid_->CellAt(point, column, row) ? ChildOf(column, row) : CHILDID_SELF;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT) override {
        return grid_ == nullptr ? RPC_E_DISCONNECTED : DISP_E_MEMBERNOTFOUND;
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

  private:
    // Private, so that the object can be destroyed only by Release and never by a plain delete
    // from outside.
    ~GridAccessibleObject() = default;

    // Starts at 1 for the reference that GridAccessible holds and gives back in its destructor.
    ULONG references_ = 1;
    // Not owned; null once the grid's side is gone.
    StringGrid* grid_;
    GridAccessible::SpeechFunction speech_;
    IAccessible* standard_ = nullptr;
};

// The grid's window must exist by now, since the object asks for its handle at once.
GridAccessible::GridAccessible(StringGrid& grid, SpeechFunction speech)
    : grid_(grid), object_(new GridAccessibleObject(&grid, std::move(speech))) {}

GridAccessible::~GridAccessible() {
    // Disconnects before releasing: a client may hold further references, and its later calls must
    // find null instead of a destroyed grid.
    object_->Disconnect();
    object_->Release();
}

LRESULT GridAccessible::GetObject(WPARAM wParam, LPARAM lParam) {
    // Both sides are cut to 32 bits, because the id is negative (-4) and may arrive in a 64-bit
    // lParam with or without its sign extended.
    if (static_cast<long>(lParam) != static_cast<long>(OBJID_CLIENT)) {
        return 0;
    }
    // The reference held here is kept, so later requests are answered by the same object.
    return LresultFromObject(__uuidof(IAccessible), wParam, static_cast<IAccessible*>(object_));
}

// To be called after the grid has changed its current cell, since the child number is read from
// Current().
void GridAccessible::CurrentMoved() {
    const GridCell current = grid_.Current();
    const LONG child = current.row * grid_.Geometry().columns + current.column + 1;
    NotifyWinEvent(EVENT_OBJECT_SELECTION, grid_.Handle(), OBJID_CLIENT, child);
    // Without this test a reader would announce a focused cell while the user types in another
    // window.
    if (GetFocus() == grid_.Handle()) {
        NotifyWinEvent(EVENT_OBJECT_FOCUS, grid_.Handle(), OBJID_CLIENT, child);
    }
}

// The event carries only the child number. A reader then fetches the text through get_accName, so
// the speech function must already give the new text.
void GridAccessible::NameChanged(int column, int row) {
    const LONG child = row * grid_.Geometry().columns + column + 1;
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, grid_.Handle(), OBJID_CLIENT, child);
}

}  // namespace youbi::win32
