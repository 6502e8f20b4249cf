// What the Wine end-to-end tests ask from inside Windows: the clipboard as Windows programs
// see it, the screen reader's view of a window's owner-drawn grids (oleacc), and a shell
// link read back. Output is UTF-8 on standard output, one item a line.
//   youbi_win32_probe clipboard-get
//   youbi_win32_probe clipboard-set TEXT
//   youbi_win32_probe grid-names WINDOW-TITLE GRID-NAME
//   youbi_win32_probe read-link PATH
//   youbi_win32_probe window-texts WINDOW-TITLE
//   youbi_win32_probe minimise WINDOW-TITLE
//   youbi_win32_probe window-state WINDOW-TITLE
#include <windows.h>

#include <objbase.h>
#include <oleacc.h>
#include <shlobj.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// An empty text returns early because WideCharToMultiByte treats a source length of zero as an
// error. Otherwise the first call only measures and the second fills the string. The explicit
// length keeps the terminator out of the count: a lone "é" is one wchar_t and gives size 2.
std::string Utf8(const std::wstring& text) {
    if (text.empty()) {
        return {};
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                        nullptr, nullptr);
    return out;
}

// Writes the bytes straight to the standard output handle, so no C runtime text mode turns "\n"
// into "\r\n" and the UTF-8 arrives unchanged.
void Print(const std::string& line) {
    const std::string text = line + "\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text.data(), static_cast<DWORD>(text.size()),
              &written, nullptr);
}

// Returns 0 when text was printed, 1 when the clipboard holds no Unicode text or it cannot be
// locked, and 2 when the clipboard cannot be opened.
int ClipboardGet() {
    if (!OpenClipboard(nullptr)) {
        Print("error: the clipboard cannot be opened");
        return 2;
    }
    int code = 1;
    // The handle still belongs to the clipboard, so it is unlocked but not freed, and the text
    // must be used before CloseClipboard.
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT); data != nullptr) {
        if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data)); text != nullptr) {
            Print(Utf8(text));
            GlobalUnlock(data);
            code = 0;
        }
    }
    CloseClipboard();
    return code;
}

int ClipboardSet(const std::wstring& text) {
    // Counts the terminator, which CF_UNICODETEXT requires: "ab" takes (2 + 1) * 2 = 6 bytes.
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    // Clipboard data must be in movable global memory, hence the lock around the copy.
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    if (!OpenClipboard(nullptr)) {
        return 2;
    }
    EmptyClipboard();
    // Once this succeeds the system owns the memory, so it must not be freed or written here.
    const bool taken = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    return taken ? 0 : 1;
}

// Carries the wanted text into FindChild and the match back out through the one LPARAM. The text
// is borrowed and must outlive the enumeration.
struct Search {
    const wchar_t* text;
    HWND found;
};

// Returning FALSE ends the enumeration, so the first exact, case-sensitive match wins. The buffer
// holds 255 characters and a terminator, so a longer wanted name cannot match.
BOOL CALLBACK FindChild(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<Search*>(parameter);
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    if (std::wcscmp(text, search->text) == 0) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

// Child 0 (CHILDID_SELF) names the object itself, and higher numbers name its simple elements. A
// failed call or a null name gives the placeholder, so the caller still prints a line for that
// child.
std::wstring NameOf(IAccessible* object, long child) {
    VARIANT id;
    VariantInit(&id);
    id.vt = VT_I4;
    id.lVal = child;
    BSTR name = nullptr;
    std::wstring result = L"(no name)";
    if (object->get_accName(id, &name) == S_OK && name != nullptr) {
        // The text is copied first because the caller of get_accName owns the BSTR and must free
        // it.
        result = name;
        SysFreeString(name);
    }
    return result;
}

// The grid's name, its role, its children's names and roles, and the focused child.
int GridNames(const std::wstring& title, const std::wstring& gridName) {
    const HWND window = FindWindowW(nullptr, title.c_str());
    if (window == nullptr) {
        Print("error: no window " + Utf8(title));
        return 2;
    }
    Search search{gridName.c_str(), nullptr};
    // Nested descendants are visited too, not just direct children. The outcome is read from
    // search.found, which stays null without a match.
    EnumChildWindows(window, FindChild, reinterpret_cast<LPARAM>(&search));
    if (search.found == nullptr) {
        Print("error: no child " + Utf8(gridName));
        return 2;
    }
    IAccessible* grid = nullptr;
    if (FAILED(AccessibleObjectFromWindow(search.found, static_cast<DWORD>(OBJID_CLIENT),
                                          __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&grid))) ||
        grid == nullptr) {
        Print("error: no accessible object");
        return 2;
    }
    Print("name: " + Utf8(NameOf(grid, CHILDID_SELF)));
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    VARIANT role;
    VariantInit(&role);
    // A role may also come back as a string; only a numeric one is printed, otherwise the line is
    // left out.
    if (grid->get_accRole(self, &role) == S_OK && role.vt == VT_I4) {
        Print("role: " + std::to_string(role.lVal));
    }
    long count = 0;
    grid->get_accChildCount(&count);
    Print("children: " + std::to_string(count));
    // Child ids start at 1, since 0 is the grid itself. A count of 3 asks for ids 1, 2 and 3; if
    // the count call leaves 0, nothing is listed.
    for (long child = 1; child <= count; ++child) {
        Print(std::to_string(child) + ": " + Utf8(NameOf(grid, child)));
    }
    VARIANT focus;
    VariantInit(&focus);
    // "focus: 0" would mean the grid itself. An empty result, or a child given as an object
    // instead of a number, prints "none".
    if (grid->get_accFocus(&focus) == S_OK && focus.vt == VT_I4) {
        Print("focus: " + std::to_string(focus.lVal));
    } else {
        Print("focus: none");
    }
    VARIANT selection;
    VariantInit(&selection);
    // Only a single selected child given by number is printed. No selection, or several returned
    // as an enumerator, prints no line at all.
    if (grid->get_accSelection(&selection) == S_OK && selection.vt == VT_I4) {
        Print("selection: " + std::to_string(selection.lVal));
    }
    grid->Release();
    return 0;
}

// Always returns TRUE so that the enumeration reaches every descendant. IsWindowVisible also
// requires visible parents, so controls inside a hidden panel are skipped.
BOOL CALLBACK PrintChildText(HWND window, LPARAM) {
    wchar_t text[1024] = {};
    GetWindowTextW(window, text, 1024);
    if (IsWindowVisible(window) && text[0] != L'\0') {
        Print(Utf8(text));
    }
    return TRUE;
}

// The texts of a window's visible children, one a line, in their order.
int WindowTexts(const std::wstring& title) {
    const HWND window = FindWindowW(nullptr, title.c_str());
    if (window == nullptr) {
        Print("error: no window " + Utf8(title));
        return 2;
    }
    EnumChildWindows(window, PrintChildText, 0);
    return 0;
}

// Minimises the window as its title bar's button does.
int Minimise(const std::wstring& title) {
    const HWND window = FindWindowW(nullptr, title.c_str());
    if (window == nullptr) {
        Print("error: no window " + Utf8(title));
        return 2;
    }
    ShowWindow(window, SW_MINIMIZE);
    Print("minimised");
    return 0;
}

// Whether the window is minimised, and whether it is the foreground window.
int WindowState(const std::wstring& title) {
    const HWND window = FindWindowW(nullptr, title.c_str());
    if (window == nullptr) {
        Print("error: no window " + Utf8(title));
        return 2;
    }
    Print(std::string("iconic: ") + (IsIconic(window) ? "yes" : "no"));
    Print(std::string("foreground: ") + (GetForegroundWindow() == window ? "yes" : "no"));
    return 0;
}

// Relies on wmain having initialised COM. The link object is used through two interfaces:
// IPersistFile loads the file, and IShellLinkW then reads the loaded values.
int ReadLink(const std::wstring& path) {
    IShellLinkW* link = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&link)))) {
        Print("error: no shell link object");
        return 2;
    }
    IPersistFile* file = nullptr;
    // The result is judged by the pointer, which stays null if the interface is refused.
    link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file));
    if (file == nullptr || FAILED(file->Load(path.c_str(), STGM_READ))) {
        Print("error: the link cannot be read");
        return 2;
    }
    wchar_t text[MAX_PATH * 2] = {};
    // SLGP_RAWPATH returns the path as stored, with environment variables left unexpanded.
    link->GetPath(text, MAX_PATH * 2, nullptr, SLGP_RAWPATH);
    Print("target: " + Utf8(text));
    // Cleared before each reuse, so a getter that writes nothing prints an empty value, not the
    // previous one.
    text[0] = L'\0';
    link->GetArguments(text, MAX_PATH * 2);
    Print("arguments: " + Utf8(text));
    text[0] = L'\0';
    link->GetWorkingDirectory(text, MAX_PATH * 2);
    Print("folder: " + Utf8(text));
    file->Release();
    link->Release();
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    CoInitialize(nullptr);
    const std::vector<std::wstring> arguments(argv + 1, argv + argc);
    // Kept when no command matches. Both name and argument count must fit: "clipboard-set a b" has
    // three arguments, so it prints the usage and returns 64, distinct from the commands' own 0, 1
    // and 2.
    int code = 64;
    if (arguments.size() == 1 && arguments[0] == L"clipboard-get") {
        code = ClipboardGet();
    } else if (arguments.size() == 2 && arguments[0] == L"clipboard-set") {
        code = ClipboardSet(arguments[1]);
    } else if (arguments.size() == 3 && arguments[0] == L"grid-names") {
        code = GridNames(arguments[1], arguments[2]);
    } else if (arguments.size() == 2 && arguments[0] == L"read-link") {
        code = ReadLink(arguments[1]);
    } else if (arguments.size() == 2 && arguments[0] == L"window-texts") {
        code = WindowTexts(arguments[1]);
    } else if (arguments.size() == 2 && arguments[0] == L"minimise") {
        code = Minimise(arguments[1]);
    } else if (arguments.size() == 2 && arguments[0] == L"window-state") {
        code = WindowState(arguments[1]);
    } else {
        Print(
            "usage: youbi_win32_probe clipboard-get | clipboard-set TEXT | grid-names TITLE "
            "GRID | read-link PATH | window-texts TITLE | minimise TITLE | window-state TITLE");
    }
    CoUninitialize();
    return code;
}
