/*
 * Shows the modal information window and links it to TInfoFormCore, which decides what clicks and
 * keys do. Construction makes the window and its labels, starts the core, then places the window
 * and fits its size to the labels; Run pumps messages until done_ is set or the window is gone.
 * Clicks and keys go into the core, and its answers come back through the InfoFormView methods.
 * Positions are kept in layout pixels at 96 dots per inch and scaled only for fonts, drawing and
 * window sizes.
 */
#include "win32/info_window.h"

#include <shobjidl.h>

#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/info_form_core.h"
#include "forms/info_form_layout.h"
#include "forms/info_form_texts.h"
#include "platform/shell/path_special_folders.h"
#include "platform/shell/shell.h"
#include "platform/shell/shell_shortcut.h"
#include "platform/shell/shell_texts.h"
#include "platform/system/executable_path.h"
#include "platform/system/path_rules.h"
#include "platform/system/system_texts.h"
#include "text/wide_text_win32.h"
#include "win32/dpi_scale.h"
#include "win32/text_label.h"

namespace youbi::win32 {

namespace {

constexpr wchar_t kClassName[] = L"YoubiInfoForm";
constexpr char kComponentName[] = "InfoForm";

// The design size of the client area, with which the window is placed before auto-size.
constexpr int kDesignWidth = 263;
constexpr int kDesignHeight = 252;
// PnlBack's border: the visible controls keep this far from every edge.
constexpr int kPanelBorderWidth = 10;
// The panel's corner in the design. Label positions are given relative to it, and AutoSize takes
// it off again when the panel moves to the corner of the client area.
constexpr int kPanelLeft = 8;
constexpr int kPanelTop = 8;
constexpr int kIconSize = 32;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kMaroon = RGB(128, 0, 0);
constexpr COLORREF kNavy = RGB(0, 0, 128);

// What one label looks like and where it stands, in layout pixels.
struct LabelSpec {
    // Empty for plain text, which then takes neither clicks nor the keyboard focus.
    std::optional<InfoLink> link;
    int left;  // on the panel
    int top;
    int fontHeight;
    bool underline;
    COLORREF colour;
};

// The visible controls of the panel beside the icon, in their creation order. The shortcut
// and folder labels of Startup and SendTo are never shown and are not made.
enum Label : std::size_t {
    LblExeName,
    lblComment,
    LblOsVersion,
    LblMemPhys,
    LblExeVersion,
    lblURL,
    lblMail,
    LblLaunchOnDesktop,
    LblOpenFolderIn,
    kLabelCount
};

// The rows stand in the order of Label, because one index picks both the row here and the window
// in labels_. A row added in only one of the two would give later labels the wrong link and style.
const std::array<LabelSpec, kLabelCount> kLabels = {{
    {InfoLink::LblExeName, 56, 8, 27, false, CLR_INVALID},
    {std::nullopt, 56, 56, 13, false, CLR_INVALID},
    {std::nullopt, 8, 160, 13, false, CLR_INVALID},
    {std::nullopt, 8, 176, 13, false, CLR_INVALID},
    {std::nullopt, 56, 40, 13, false, CLR_INVALID},
    {InfoLink::lblURL, 8, 120, 13, true, kNavy},
    {InfoLink::lblMail, 8, 136, 13, true, kNavy},
    {InfoLink::LblLaunchOnDesktop, 56, 80, 13, true, kMaroon},
    {InfoLink::LblOpenFolderIn, 56, 96, 13, true, kMaroon},
}};

// Collects what the core needs to know of the running system. The plain texts are filled in now;
// the functions are run only when the core calls them.
InfoFormSystem RunningSystem() {
    InfoFormSystem system;
    system.executablePath = RunningExecutablePath();
    system.homePageUrl = YOUBI_HOMEPAGE_URL;
    system.mailAddress = YOUBI_MAIL_ADDRESS;
    system.comment = YOUBI_COMMENT;
    system.getOSDescription = [](std::string& text) { GetOSDescription(text); };
    system.getMemoryTexts = [](std::string& text) { GetMemoryTexts(text); };
    system.getFileVersionText = [](const std::string& path, std::string& text) {
        GetFileVersionText(path, text);
    };
    system.getSpecialFolder = [](SpecialFolder id, std::string& path) {
        GetSpecialFolder(id, path);
    };
    system.programPathUnknownMessage = ShellMessageText(ShellMessage::ProgramPathUnknown);
    return system;
}

// The window as the core sees it, and at the same time the owner of the core, the labels and the
// fonts.
class InfoWindow final : public InfoFormView {
  public:
    explicit InfoWindow(HWND mainWindow);
    ~InfoWindow() override;
    void Run();

    // InfoFormView
    void SetTexts(const InfoFormTexts& texts) override;
    void FocusLink(InfoLink link) override;
    void Close() override;
    void RunShellAction(const ShellAction& action) override;
    void ShowMessage(const std::string& text) override;

  private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void CreateLabels();
    void Place();
    void AutoSize();
    void Key(const MSG& message);
    TextLabel& LabelOf(InfoLink link);
    HFONT Font(int height, bool underline);

    HWND mainWindow_;
    HWND window_ = nullptr;
    HICON icon_ = nullptr;
    DpiScale scale_;
    // Owned here; deleted only after the labels that use them.
    std::vector<HFONT> fonts_;
    std::array<std::unique_ptr<TextLabel>, kLabelCount> labels_;
    // In layout pixels of the client area; AutoSize shifts it together with the labels.
    POINT iconAt_{kPanelLeft + 8, kPanelTop + 8};
    std::string executablePath_;
    std::unique_ptr<Shell> shell_;
    // Receives *this while the labels are still null, so it must not call the view before
    // FormCreate.
    TInfoFormCore core_;
    // Ends the loop in Run. The window itself stays until the destructor.
    bool done_ = false;
};

InfoWindow::InfoWindow(HWND mainWindow)
    : mainWindow_(mainWindow),
      executablePath_(RunningExecutablePath()),
      shell_(MakeWindowsShell([mainWindow] { return static_cast<void*>(mainWindow); })),
      core_(*this, RunningSystem()) {
    // A static, so the class is registered once however often the window is opened.
    static const bool registered = [] {
        WNDCLASSEXW windowClass = {};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = kClassName;
        return RegisterClassExW(&windowClass) != 0;
    }();
    (void)registered;
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    // Created hidden and unscaled; Place and AutoSize give it its real position and size before
    // Run shows it. The main window is its owner, so it stays above it.
    window_ =
        CreateWindowExW(WS_EX_DLGMODALFRAME, kClassName, L"InfoForm", style, 0, 0, kDesignWidth,
                        kDesignHeight, mainWindow, nullptr, GetModuleHandleW(nullptr), nullptr);
    // The pointer is stored before the procedure is exchanged. Messages sent during creation
    // therefore go to DefWindowProcW, and Handle never runs without its object.
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&InfoWindow::Procedure));
    // Taken from the main window, because this one still lies at the screen's origin, perhaps on
    // another monitor. It must be set before the icon and the fonts are made, which are scaled by
    // it.
    scale_.dpi = WindowDpi(mainWindow);
    icon_ = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON,
                                          scale_(kIconSize), scale_(kIconSize), 0));
    // This order is needed: SetTexts writes into the labels, so they must exist before the core
    // starts, and AutoSize measures the labels, so it comes after the core had its chance to fill
    // them.
    CreateLabels();
    core_.FormCreate();
    Place();
    AutoSize();
}

InfoWindow::~InfoWindow() {
    // Labels go first, while their parent window and their fonts still exist.
    for (auto& label : labels_) {
        label.reset();
    }
    if (IsWindow(window_)) {
        // DestroyWindow sends further messages; with the pointer cleared they get default handling
        // and do not reach an object that is being taken down.
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
    for (HFONT font : fonts_) {
        DeleteObject(font);
    }
}

HFONT InfoWindow::Font(int height, bool underline) {
    // A negative height asks for the height of the characters without the internal leading. At 120
    // dots per inch a height of 13 becomes 16.25, rounded to 16 and passed as -16.
    const HFONT font = CreateFontW(-scale_(height), 0, 0, 0, FW_NORMAL, FALSE, underline, FALSE,
                                   ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                   DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Arial");
    fonts_.push_back(font);
    return font;
}

void InfoWindow::CreateLabels() {
    for (std::size_t n = 0; n < kLabelCount; ++n) {
        const LabelSpec& spec = kLabels[n];
        LabelStyle style;
        style.text = spec.colour;
        style.background = kWhite;
        style.mnemonicPrefix = false;
        style.focusable = spec.link.has_value();
        style.handCursor = spec.link.has_value();
        labels_[n] = std::make_unique<TextLabel>(
            window_, static_cast<int>(100 + n), kPanelLeft + spec.left, kPanelTop + spec.top,
            spec.fontHeight, Font(spec.fontHeight, spec.underline), style);
        if (spec.link) {
            // The link is copied into the handler, which then needs nothing from the loop.
            labels_[n]->onClick = [this, link = *spec.link] { core_.LinkClicked(link); };
        }
    }
    // These two captions are fixed; the other seven come from the core through SetTexts.
    labels_[LblLaunchOnDesktop]->SetCaption("Create Shortcut into \"Desktop\"");
    labels_[LblOpenFolderIn]->SetCaption("Open Folder This Program in");
}

void InfoWindow::SetTexts(const InfoFormTexts& texts) {
    SetWindowTextW(window_, WideFromUtf8(texts.caption).c_str());
    labels_[LblExeName]->SetCaption(texts.exeName);
    labels_[LblExeVersion]->SetCaption(texts.exeVersion);
    labels_[lblComment]->SetCaption(texts.comment);
    labels_[LblOsVersion]->SetCaption(texts.osVersion);
    labels_[LblMemPhys]->SetCaption(texts.memPhys);
    labels_[lblURL]->SetCaption(texts.url);
    labels_[lblMail]->SetCaption(texts.mail);
}

TextLabel& InfoWindow::LabelOf(InfoLink link) {
    for (std::size_t n = 0; n < kLabelCount; ++n) {
        // An empty link never equals a given one, so plain labels are passed over. A link that has
        // no label here falls back to the program's name.
        if (kLabels[n].link == link) {
            return *labels_[n];
        }
    }
    return *labels_[LblExeName];
}

void InfoWindow::FocusLink(InfoLink link) {
    SetFocus(LabelOf(link).Handle());
}

// Only sets the flag, so a label whose click led here is not destroyed while its handler is still
// running.
void InfoWindow::Close() {
    done_ = true;
}

void InfoWindow::RunShellAction(const ShellAction& action) {
    switch (action.kind) {
        case ShellAction::Kind::Open:
            ShellOpen(*shell_, action.target, std::string());
            return;
        case ShellAction::Kind::ShowProperties:
            // The shell may refuse the sheet (Wine has none: error 87); that is said.
            ShowFilePropertiesOrSay(*shell_, action.target);
            return;
        case ShellAction::Kind::CreateShortcut:
            CreateShortcut(action.target, action.folder, action.linkName);
            return;
    }
}

void InfoWindow::ShowMessage(const std::string& text) {
    std::string title = ApplicationTitle(executablePath_);
    // Keeps the box from having a blank caption.
    if (title.empty()) {
        title = "youbi";
    }
    MessageBoxW(window_, WideFromUtf8(text).c_str(), WideFromUtf8(title).c_str(),
                MB_OK | MB_ICONSTOP);
}

void InfoWindow::Place() {
    // Placed while it still has its design size; auto-size keeps the top-left corner.
    RECT outer{0, 0, scale_(kDesignWidth), scale_(kDesignHeight)};
    // Grows the client size by caption and borders. Left and top become negative, so the full size
    // is the difference of the edges: with borders of 3, -3 to 266 gives 269 for a client width of
    // 263.
    AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_EXSTYLE)));
    const HMONITOR monitor = MonitorFromWindow(mainWindow_, MONITOR_DEFAULTTOPRIMARY);
    MONITORINFO info = {};
    info.cbSize = sizeof(info);
    GetMonitorInfoW(monitor, &info);
    // From edges to a corner with a size, the form the layout functions take.
    const auto toPixels = [](const RECT& rect) {
        return PixelRect{rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
    };
    const PixelPoint place = CenterOnWorkArea(toPixels(info.rcMonitor), toPixels(info.rcWork),
                                              outer.right - outer.left, outer.bottom - outer.top);
    SetWindowPos(window_, nullptr, place.x, place.y, outer.right - outer.left,
                 outer.bottom - outer.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Fits the window to the icon and the labels. Positions are first made relative to the panel, then
// all are shifted by the same amount, so the distances between them stay. With a dx of 2, the icon
// at 16 goes to 16 - 8 + 2 = 10.
void InfoWindow::AutoSize() {
    std::vector<PixelRect> rects;
    rects.push_back({iconAt_.x - kPanelLeft, iconAt_.y - kPanelTop, kIconSize, kIconSize});
    for (const auto& label : labels_) {
        // The size the label has now, so the captions must be set before this runs.
        const SIZE size = label->LayoutSize();
        rects.push_back({label->LayoutLeft() - kPanelLeft, label->LayoutTop() - kPanelTop,
                         static_cast<int>(size.cx), static_cast<int>(size.cy)});
    }
    const AutoSizeResult panel = AutoSizeToChildren(rects, kPanelBorderWidth);
    // The panel moves to the client area's corner and the children move with it.
    iconAt_ = {iconAt_.x - kPanelLeft + panel.dx, iconAt_.y - kPanelTop + panel.dy};
    for (auto& label : labels_) {
        label->MoveTo(label->LayoutLeft() - kPanelLeft + panel.dx,
                      label->LayoutTop() - kPanelTop + panel.dy);
    }
    RECT outer{0, 0, scale_(panel.width), scale_(panel.height)};
    AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_EXSTYLE)));
    SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Translates a key message into the core's terms. Keys other than Tab, Enter and Space are passed
// on as Other and not dropped, since the core reacts to them too.
void InfoWindow::Key(const MSG& message) {
    const bool modifiers = (GetKeyState(VK_SHIFT) & 0x8000) != 0 ||
                           (GetKeyState(VK_CONTROL) & 0x8000) != 0 ||
                           (GetKeyState(VK_MENU) & 0x8000) != 0;
    // A key held down repeats; bit 30 says the key was down before this message.
    const bool autoRepeat = (message.lParam & (1L << 30)) != 0;
    InfoKey key = InfoKey::Other;
    switch (message.wParam) {
        case VK_TAB:
            key = InfoKey::Tab;
            break;
        case VK_RETURN:
            key = InfoKey::Enter;
            break;
        case VK_SPACE:
            key = InfoKey::Space;
            break;
        default:
            break;
    }
    // Stays empty while the window itself has the focus, as it does right after opening.
    std::optional<InfoLink> focused;
    for (std::size_t n = 0; n < kLabelCount; ++n) {
        if (kLabels[n].link && labels_[n]->Handle() == GetFocus()) {
            focused = kLabels[n].link;
        }
    }
    core_.KeyPressed(key, modifiers, autoRepeat, focused);
}

LRESULT CALLBACK InfoWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<InfoWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // The case after the destructor has cleared the pointer.
    if (self == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->Handle(message, wParam, lParam);
}

LRESULT InfoWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND: {
            RECT client;
            GetClientRect(window_, &client);
            const auto dc = reinterpret_cast<HDC>(wParam);
            SetBkColor(dc, kWhite);
            // The class has no background brush, so the area is filled here: opaque output of no
            // text paints the rectangle in the background colour. Returning 1 says that the
            // erasing is done.
            ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &client, nullptr, 0, nullptr);
            return 1;
        }
        // Only the icon is drawn here; the labels are windows of their own. BeginPaint and
        // EndPaint are needed even without an icon, or the area would stay invalid and WM_PAINT
        // would keep coming.
        case WM_PAINT: {
            PAINTSTRUCT paint;
            const HDC dc = BeginPaint(window_, &paint);
            if (icon_ != nullptr) {
                DrawIconEx(dc, scale_(iconAt_.x), scale_(iconAt_.y), icon_, scale_(kIconSize),
                           scale_(kIconSize), 0, nullptr, DI_NORMAL);
            }
            EndPaint(window_, &paint);
            return 0;
        }
        // Not passed on, since the default handling would destroy the window at once; the loop
        // ends instead and the destructor does it.
        case WM_CLOSE:
            done_ = true;
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void InfoWindow::Run() {
    // While the window is open the program has no task-bar button.
    ITaskbarList* taskbar = nullptr;
    // Needs COM to be initialised on this thread. If it fails, the window opens all the same and
    // the button just stays.
    if (SUCCEEDED(CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_ITaskbarList, reinterpret_cast<void**>(&taskbar))) &&
        SUCCEEDED(taskbar->HrInit())) {
        taskbar->DeleteTab(mainWindow_);
    }
    ShowWindow(window_, SW_SHOW);
    SetFocus(window_);
    // Remembered so that a main window someone else had disabled is not enabled at the end.
    const bool ownerWasEnabled = IsWindowEnabled(mainWindow_);
    // This makes the window modal: the loop below still serves the main window's messages, but it
    // takes no mouse or keyboard input.
    EnableWindow(mainWindow_, FALSE);
    MSG message;
    while (!done_ && IsWindow(window_)) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got <= 0) {
            // This loop has taken WM_QUIT from the queue, so it is posted again with its exit code
            // for the loop outside to end as well.
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        const bool key = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
        if (key && (message.hwnd == window_ || IsChild(window_, message.hwnd))) {
            // Every key reaches the window before any label; Alt+F4 and the system menu's
            // keys close it as any key does.
            Key(message);
            // The key is neither translated nor dispatched, so no WM_CHAR or menu command arises
            // from it and the core alone decides what it does.
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // Done before this window is hidden; with its owner still disabled, Windows could activate
    // another program's window instead.
    if (ownerWasEnabled) {
        EnableWindow(mainWindow_, TRUE);
        SetActiveWindow(mainWindow_);
    }
    ShowWindow(window_, SW_HIDE);
    // The pointer can be set although HrInit failed, so it is tested by itself and released in
    // either case.
    if (taskbar != nullptr) {
        taskbar->AddTab(mainWindow_);
        taskbar->Release();
    }
}

}  // namespace

// Returns only when the window has been closed; the object on the stack then destroys the window,
// the labels and the fonts.
void ShowInfoWindow(HWND mainWindow) {
    InfoWindow window(mainWindow);
    window.Run();
}

}  // namespace youbi::win32
