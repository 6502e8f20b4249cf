// The date layer's headers come before <windows.h>, which defines some of their names as
// macros.
#include "dateformat/date_locale.h"
#include "win32/main_window.h"

#include <commctrl.h>
#include <windowsx.h>

#include <cstdlib>

#include "calendar/japanese_holidays.h"
#include "dateformat/date_locale.h"
#include "dateformat/japanese_eras.h"
#include "dateformat/locale_tables.h"
#include "dateformat/wide_text_win32.h"
#include "mainwindow/colour_contrast.h"
#include "mainwindow/date_jump.h"
#include "mainwindow/date_text_patterns.h"
#include "mainwindow/grid_paint_rules.h"
#include "mainwindow/year_cells.h"
#include "win32/clipboard.h"
#include "win32/control_ids.h"
#include "win32/error_box.h"

namespace youbi::win32 {

namespace {

constexpr wchar_t kWindowClass[] = L"YoubiMainForm";
constexpr wchar_t kPageClass[] = L"YoubiTabSheet";
constexpr wchar_t kPanelClass[] = L"YoubiPanel";
constexpr wchar_t kCaption[] = L"曜日確認ツール";

constexpr int kYearMonthPage = 0;
constexpr int kDayPage = 1;
constexpr int kConfigPage = 2;

constexpr int ClientWidth = 235;
constexpr int ClientHeight = 262;
// The pages stand below the row of flat page buttons, with a small margin on the other sides.
constexpr int kPageLeft = 4;
constexpr int kPageTop = 27;
constexpr int kPageWidth = 227;
constexpr int kPageHeight = 231;

constexpr COLORREF kSkyBlue = RGB(166, 202, 240);

// The stored layout's default patterns.
constexpr const char* kDefaultPatterns[5] = {
    "yyyy'/'mm'/'dd'('aaa')'",
    "'<p id=\"d'yyyymmdd'\">'yyyy/mm/dd(aaa)'<ul>'",
    "dddddd",
    "ggee'年'mmmmd'日'(dddd)",
    "ge'.'m'.'d(aaa)",
};

Rgb ToRgb(COLORREF colour) {
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

COLORREF ColourOf(CellColour colour) {
    switch (colour) {
        case CellColour::SkyBlue:
            return kSkyBlue;
        case CellColour::Window:
            return GetSysColor(COLOR_WINDOW);
        case CellColour::Gray:
            return RGB(128, 128, 128);
        case CellColour::WindowText:
            return GetSysColor(COLOR_WINDOWTEXT);
        case CellColour::Red:
            return RGB(255, 0, 0);
        case CellColour::Blue:
            return RGB(0, 0, 255);
        case CellColour::GrayText: {
            const Rgb grey = ReadableGrayText(ToRgb(GetSysColor(COLOR_GRAYTEXT)),
                                              ToRgb(GetSysColor(COLOR_WINDOW)), ToRgb(kSkyBlue));
            return RGB(grey.red, grey.green, grey.blue);
        }
    }
    return GetSysColor(COLOR_WINDOWTEXT);
}

void RegisterClasses() {
    static const bool registered = [] {
        const HINSTANCE instance = GetModuleHandleW(nullptr);
        WNDCLASSEXW main = {};
        main.cbSize = sizeof(main);
        main.lpfnWndProc = DefWindowProcW;
        main.hInstance = instance;
        main.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        main.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        main.hIcon = LoadIconW(instance, L"MAINICON");
        main.hIconSm = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON,
                                                     GetSystemMetrics(SM_CXSMICON),
                                                     GetSystemMetrics(SM_CYSMICON), 0));
        main.lpszClassName = kWindowClass;
        WNDCLASSEXW page = main;
        page.hIcon = nullptr;
        page.hIconSm = nullptr;
        page.lpszClassName = kPageClass;
        WNDCLASSEXW panel = page;
        panel.lpszClassName = kPanelClass;
        return RegisterClassExW(&main) != 0 && RegisterClassExW(&page) != 0 &&
               RegisterClassExW(&panel) != 0;
    }();
    (void)registered;
}

void DrawCellText(HDC dc, const RECT& rect, const CellLook& look, HFONT font) {
    const COLORREF background = ColourOf(look.background);
    SetBkColor(dc, background);
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
    SelectObject(dc, font);
    SetTextColor(dc, ColourOf(look.textColour));
    SetBkMode(dc, OPAQUE);
    const std::wstring text = WideFromUtf8(look.text);
    RECT box = rect;
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box,
              DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
}

}  // namespace

MainWindow::MainWindow() : FDatePatterns(std::make_unique<DateTextPatterns>()) {
    RegisterClasses();
    const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    window_ = CreateWindowExW(WS_EX_CONTROLPARENT, kWindowClass, kCaption, style, CW_USEDEFAULT,
                              CW_USEDEFAULT, ClientWidth, ClientHeight, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&MainWindow::Procedure));
    scale_.dpi = WindowDpi(window_);
    CreateFonts();
    CreateControls();
    ApplyDpi(scale_.dpi);
    FormCreate();
}

MainWindow::~MainWindow() {
    if (window_ != nullptr && IsWindow(window_)) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
    if (font_ != nullptr) {
        DeleteObject(font_);
    }
    if (boldFont_ != nullptr) {
        DeleteObject(boldFont_);
    }
}

void MainWindow::CreateFonts() {
    if (font_ != nullptr) {
        DeleteObject(font_);
    }
    if (boldFont_ != nullptr) {
        DeleteObject(boldFont_);
    }
    // ＭＳ ゴシック with 13-pixel characters; Windows finds a Japanese stand-in of the same
    // metrics where that face is missing.
    const auto make = [this](int weight) {
        return CreateFontW(-scale_(13), 0, 0, 0, weight, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           FIXED_PITCH | FF_MODERN, L"ＭＳ ゴシック");
    };
    font_ = make(FW_NORMAL);
    boldFont_ = make(FW_BOLD);
}

void MainWindow::Place(HWND control, int left, int top, int width, int height) {
    placed_.push_back({control, RECT{left, top, left + width, top + height}});
}

void MainWindow::CreateControls() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const auto child = [&](DWORD exStyle, const wchar_t* windowClass, const wchar_t* text,
                           DWORD style, HWND parent, int id) {
        return CreateWindowExW(exStyle, windowClass, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0,
                               0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                               instance, nullptr);
    };

    PageControl1 = child(WS_EX_CONTROLPARENT, WC_TABCONTROLW, L"",
                         WS_TABSTOP | WS_CLIPCHILDREN | TCS_BUTTONS | TCS_FLATBUTTONS,
                         window_, kIdPageControl);
    Place(PageControl1, 0, 0, ClientWidth, ClientHeight);
    const wchar_t* const titles[3] = {L"YEAR/MONTH", L"DAY", L"CONFIG"};
    for (int index = 0; index < 3; ++index) {
        TCITEMW item = {};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<wchar_t*>(titles[index]);
        SendMessageW(PageControl1, TCM_INSERTITEMW, index, reinterpret_cast<LPARAM>(&item));
        pages_[index] = CreateWindowExW(WS_EX_CONTROLPARENT, kPageClass, titles[index],
                                        WS_CHILD | WS_CLIPCHILDREN, 0, 0, 0, 0, PageControl1,
                                        nullptr, instance, nullptr);
        SetWindowLongPtrW(pages_[index], GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        SetWindowLongPtrW(pages_[index], GWLP_WNDPROC,
                          reinterpret_cast<LONG_PTR>(&MainWindow::PageProcedure));
        Place(pages_[index], kPageLeft, kPageTop, kPageWidth, kPageHeight);
    }

    // YEAR/MONTH: the years on the left, a 3-pixel gap, the months on the right.
    GridYear = std::make_unique<StringGrid>(pages_[kYearMonthPage], kIdGridYear,
                                            GridSpec{5, 12, 0, 32, 18}, RECT{0, 0, 170, 231},
                                            L"年の一覧");
    GridMonth = std::make_unique<StringGrid>(pages_[kYearMonthPage], kIdGridMonth,
                                             GridSpec{1, 12, 0, 50, 18}, RECT{173, 0, 227, 231},
                                             L"月の一覧");

    // DAY: the calendar above, the panel of the five texts below.
    GridCalendar = std::make_unique<StringGrid>(pages_[kDayPage], kIdGridCalendar,
                                                GridSpec{7, 7, 1, 31, 18}, RECT{0, 0, 227, 136},
                                                L"カレンダー");
    Panel1 = child(WS_EX_CONTROLPARENT, kPanelClass, L"", 0, pages_[kDayPage], kIdPanel);
    SetWindowLongPtrW(Panel1, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(Panel1, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&MainWindow::PageProcedure));
    Place(Panel1, 0, 136, 227, 95);
    for (int n = 0; n < 5; ++n) {
        Labels[n] = std::make_unique<DateLabel>(Panel1, kIdLabel1 + n, 8, 8 + 16 * n, 13, font_);
        DateLabel* const label = Labels[n].get();
        label->SetCaption("Label" + std::to_string(n + 1));
        label->onClick = [this, label] { Label1Click(*label); };
    }

    // CONFIG, created in its tab order: Edit5 stands below Edit4 but comes last.
    const HWND config = pages_[kConfigPage];
    for (int n = 0; n < 4; ++n) {
        Edits[n] = child(WS_EX_CLIENTEDGE, WC_EDITW, L"", WS_TABSTOP | ES_AUTOHSCROLL, config,
                         kIdEdit1 + n);
        Place(Edits[n], 0, 24 * n, 225, 21);
    }
    ChkShowHint = child(0, WC_BUTTONW, L"ヒントを表示する", WS_TABSTOP | BS_AUTOCHECKBOX, config,
                        kIdChkShowHint);
    Place(ChkShowHint, 8, 144, 209, 17);
    ChkShowAAA = child(0, WC_BUTTONW, L"曜日を短縮英語表記にする", WS_TABSTOP | BS_AUTOCHECKBOX,
                       config, kIdChkShowAAA);
    Place(ChkShowAAA, 8, 168, 209, 17);
    ChkShowHoliday = child(0, WC_BUTTONW, L"祝日を赤で表示する", WS_TABSTOP | BS_AUTOCHECKBOX,
                           config, kIdChkShowHoliday);
    Place(ChkShowHoliday, 8, 204, 130, 17);
    BitBtn1 = child(0, WC_BUTTONW, L"Version", WS_TABSTOP | BS_PUSHBUTTON, config, kIdBitBtn1);
    Place(BitBtn1, 144, 200, 75, 25);
    Edits[4] = child(WS_EX_CLIENTEDGE, WC_EDITW, L"", WS_TABSTOP | ES_AUTOHSCROLL, config,
                     kIdEdit1 + 4);
    Place(Edits[4], 0, 96, 225, 21);
    for (int n = 0; n < 5; ++n) {
        SetWindowTextW(Edits[n], WideFromUtf8(kDefaultPatterns[n]).c_str());
    }
    Button_SetCheck(ChkShowHint, BST_UNCHECKED);
    Button_SetCheck(ChkShowAAA, BST_CHECKED);
    Button_SetCheck(ChkShowHoliday, BST_CHECKED);

    GridYear->onDrawCell = [this](HDC dc, int column, int row, const RECT& rect, bool selected,
                                  bool) { DrawYearCell(dc, column, row, rect, selected); };
    GridMonth->onDrawCell = [this](HDC dc, int, int row, const RECT& rect, bool selected, bool) {
        DrawMonthCell(dc, row, rect, selected);
    };
    GridCalendar->onDrawCell = [this](HDC dc, int column, int row, const RECT& rect,
                                      bool selected, bool fixed) {
        DrawCalendarCell(dc, column, row, rect, selected, fixed);
    };
    GridYear->onClick = [this] { GridYearClick(GridYear.get()); };
    GridMonth->onClick = [this] { GridYearClick(GridMonth.get()); };
    GridCalendar->onClick = [this] { GridCalendarClick(); };
    GridYear->onMouseUp = [this](MouseButton button) { GridYearMouseUp(button); };
    GridMonth->onMouseUp = [this](MouseButton button) {
        GridCalendarMouseUp(GridMonth.get(), button);
    };
    GridCalendar->onMouseUp = [this](MouseButton button) {
        GridCalendarMouseUp(GridCalendar.get(), button);
    };
    GridYear->onContextKey = [this] { GridYearMouseUp(MouseButton::Right); };
    GridCalendar->onContextKey = [this] {
        GridCalendarMouseUp(GridCalendar.get(), MouseButton::Right);
    };
}

void MainWindow::ApplyDpi(int dpi) {
    scale_.dpi = dpi;
    CreateFonts();
    for (const Placed& placed : placed_) {
        const RECT at = scale_.Rect(placed.layout.left, placed.layout.top,
                                    placed.layout.right - placed.layout.left,
                                    placed.layout.bottom - placed.layout.top);
        SetWindowPos(placed.control, nullptr, at.left, at.top, at.right - at.left,
                     at.bottom - at.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    for (StringGrid* grid : {GridYear.get(), GridMonth.get(), GridCalendar.get()}) {
        grid->SetDpi(dpi);
    }
    for (const auto& label : Labels) {
        label->SetFont(font_, dpi);
    }
    for (HWND control : {PageControl1, ChkShowHint, ChkShowAAA, ChkShowHoliday, BitBtn1}) {
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
    }
    for (HWND edit : Edits) {
        SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
    }
    // The client area is the page control's, whatever the frame takes at this resolution.
    RECT outer{0, 0, scale_(ClientWidth), scale_(ClientHeight)};
    AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_EXSTYLE)));
    SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainWindow::CentreOnWorkArea() {
    const HMONITOR monitor = MonitorFromWindow(window_, MONITOR_DEFAULTTOPRIMARY);
    MONITORINFO info = {};
    info.cbSize = sizeof(info);
    if (!GetMonitorInfoW(monitor, &info)) {
        return;
    }
    RECT outer;
    GetWindowRect(window_, &outer);
    const RECT& area = info.rcWork;
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    SetWindowPos(window_, nullptr, area.left + (area.right - area.left - width) / 2,
                 area.top + (area.bottom - area.top - height) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int MainWindow::Run(int showCommand) {
    CentreOnWorkArea();
    ShowWindow(window_, showCommand);
    UpdateWindow(window_);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (Accelerator(message)) {
            continue;
        }
        if (IsDialogMessageW(window_, &message)) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

bool MainWindow::Accelerator(const MSG& message) {
    if (message.message != WM_KEYDOWN || (GetKeyState(VK_CONTROL) & 0x8000) == 0 ||
        GetAncestor(message.hwnd, GA_ROOT) != window_) {
        return false;
    }
    if (message.wParam == 'G') {
        EnterDate(std::string());
        return true;
    }
    // An edit that has the focus keeps Ctrl+V for itself.
    if (message.wParam == 'V') {
        wchar_t className[16] = {};
        GetClassNameW(message.hwnd, className, 16);
        if (lstrcmpiW(className, WC_EDITW) == 0) {
            return false;
        }
        PasteDate();
        return true;
    }
    return false;
}

LRESULT CALLBACK MainWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->Handle(message, wParam, lParam);
}

LRESULT CALLBACK MainWindow::PageProcedure(HWND window, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
    auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self != nullptr) {
        switch (message) {
            case WM_COMMAND:
                if (self->Command(wParam, lParam)) {
                    return 0;
                }
                break;
            case WM_NOTIFY:
                return self->Notify(*reinterpret_cast<const NMHDR*>(lParam));
            case WM_CTLCOLORSTATIC:
            case WM_CTLCOLORBTN:
                // Check boxes on the page's face colour.
                SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_BTNFACE));
                return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
            default:
                break;
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

bool MainWindow::Command(WPARAM wParam, LPARAM) {
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (id >= kIdEdit1 && id < kIdEdit1 + 5 && code == EN_CHANGE) {
        UpdateDateTexts();
        return true;
    }
    if ((id == kIdChkShowHint || id == kIdChkShowAAA || id == kIdChkShowHoliday) &&
        code == BN_CLICKED) {
        ApplyOptions();
        return true;
    }
    if (id == kIdBitBtn1 && code == BN_CLICKED) {
        BitBtn1Click();
        return true;
    }
    return false;
}

LRESULT MainWindow::Notify(const NMHDR& header) {
    if (header.hwndFrom == PageControl1 && header.code == TCN_SELCHANGE) {
        const int index = TabCtrl_GetCurSel(PageControl1);
        for (int page = 0; page < 3; ++page) {
            ShowWindow(pages_[page], page == index ? SW_SHOW : SW_HIDE);
        }
    }
    return 0;
}

LRESULT MainWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            if (Command(wParam, lParam)) {
                return 0;
            }
            break;
        case WM_NOTIFY:
            return Notify(*reinterpret_cast<const NMHDR*>(lParam));
        case WM_GETMINMAXINFO: {
            // The frame looks sizeable but the client area stays the page control's.
            RECT outer{0, 0, scale_(ClientWidth), scale_(ClientHeight)};
            AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE)),
                               FALSE,
                               static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_EXSTYLE)));
            auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
            limits->ptMinTrackSize = {outer.right - outer.left, outer.bottom - outer.top};
            limits->ptMaxTrackSize = limits->ptMinTrackSize;
            limits->ptMaxSize = limits->ptMinTrackSize;
            return 0;
        }
        case WM_DPICHANGED: {
            ApplyDpi(HIWORD(wParam));
            const auto* suggested = reinterpret_cast<const RECT*>(lParam);
            SetWindowPos(window_, nullptr, suggested->left, suggested->top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        case WM_CLOSE:
            DestroyWindow(window_);
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void MainWindow::SetCellText(int column, int row, const std::string& text) {
    calendarCells_[row][column] = text;
    if (GridCalendar) {
        GridCalendar->InvalidateCell(column, row);
    }
}

void MainWindow::DrawYearCell(HDC dc, int column, int row, const RECT& rect, bool selected) {
    const CellLook look =
        YearCellLook(column, row, selected, GridYear->Tag() != 0, ReadLocalClock());
    DrawCellText(dc, rect, look, look.bold ? boldFont_ : font_);
}

void MainWindow::DrawMonthCell(HDC dc, int row, const RECT& rect, bool selected) {
    const CellLook look = MonthCellLook(row, selected, ReadLocalClock());
    DrawCellText(dc, rect, look, look.bold ? boldFont_ : font_);
}

void MainWindow::DrawCalendarCell(HDC dc, int column, int row, const RECT& rect, bool selected,
                                  bool fixed) {
    const CellLook look = CalendarCellLook(calendarCells_[row][column], selected, fixed,
                                           ReadLocalClock(), FShowHolidays);
    DrawCellText(dc, rect, look, look.bold ? boldFont_ : font_);
}

// The handlers below follow the window's definition step by step.

void MainWindow::FormCreate() {
    const DateLocaleTables& tables = DateLocale();
    for (std::size_t day = 1; day <= 7; ++day) {
        FSavedDayNames[day] = tables.ShortWeekdayNames[day];
    }
    SetActivePage(kDayPage);
    ApplyOptions();
    FSelectedDate = ReadLocalClock();
    FCalendar = std::make_unique<TCalendar>(*this, FSelectedDate);
    SyncYearMonthSelection();
    FSelectedDate = DateOfCurrentCalendarCell();
    UpdateDateTexts();
}

void MainWindow::SyncYearMonthSelection() {
    const CivilDate date = SplitDate(FSelectedDate);
    std::int32_t column = 0;
    std::int32_t row = 0;
    if (YearToCell(date.year, column, row)) {
        GridYear->SetCol(column);
        GridYear->SetRow(row);
    }
    GridMonth->SetRow(date.month - 1);
}

DateTime MainWindow::DateOfCurrentCalendarCell() const {
    const std::string& text = calendarCells_[GridCalendar->Row()][GridCalendar->Col()];
    const std::int32_t serial = ParseIntegerOr(text, 0);
    return static_cast<DateTime>(std::llabs(static_cast<long long>(serial)));
}

void MainWindow::ShowSelectedMonth() {
    const CivilDate shown = SplitDate(FSelectedDate);
    const auto year = static_cast<std::uint16_t>(CellToYear(GridYear->Col(), GridYear->Row()));
    const auto month = static_cast<std::uint16_t>(GridMonth->Row() + 1);
    if (year == shown.year && month == shown.month) {
        return;
    }
    FSelectedDate = MakeDate(year, month, 1);
    FCalendar->ShowMonth(FSelectedDate);
    FSelectedDate = DateOfCurrentCalendarCell();
    UpdateDateTexts();
}

void MainWindow::GridYearClick(const StringGrid* sender) {
    ShowSelectedMonth();
    if (sender == GridMonth.get()) {
        SetActivePage(kDayPage);
    }
}

void MainWindow::GridCalendarClick() {
    FSelectedDate = DateOfCurrentCalendarCell();
    UpdateDateTexts();
}

void MainWindow::GridCalendarMouseUp(const StringGrid* sender, MouseButton button) {
    if (button == MouseButton::Right && sender == GridCalendar.get()) {
        SetActivePage(kYearMonthPage);
    }
}

void MainWindow::GridYearMouseUp(MouseButton button) {
    if (button != MouseButton::Right) {
        return;
    }
    GridYear->SetTag((GridYear->Tag() + 1) % 2);
    GridYear->InvalidateAll();
    GridYear->Repaint();
}

bool MainWindow::Checked(HWND box) const {
    return Button_GetCheck(box) == BST_CHECKED;
}

std::string MainWindow::EditText(int index) const {
    const int length = GetWindowTextLengthW(Edits[index]);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(Edits[index], text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    return Utf8FromWide(text);
}

void MainWindow::ApplyOptions() {
    FShowHint = Checked(ChkShowHint);
    ApplyShortDayNames(DateLocale(), Checked(ChkShowAAA), FSavedDayNames);
    if (FShowHolidays != Checked(ChkShowHoliday)) {
        FShowHolidays = Checked(ChkShowHoliday);
        GridCalendar->InvalidateAll();
    }
    UpdateDateTexts();
}

void MainWindow::UpdateDateTexts() {
    if (!Labels[4]) {
        return;
    }
    for (int n = 0; n < 5; ++n) {
        FDatePatterns->SetPattern(n, EditText(n));
    }
    const auto texts = FDatePatterns->Texts(FSelectedDate);
    for (int n = 0; n < 5; ++n) {
        Labels[n]->SetCaption(texts[n]);
    }
}

void MainWindow::Label1Click(const DateLabel& sender) {
    if (!SetClipboardText(window_, sender.Caption())) {
        ShowErrorBox(window_, "クリップボードを開くことができません");
    }
}

void MainWindow::BitBtn1Click() {}

void MainWindow::PasteDate() {
    JumpToDateText(ClipboardText(window_), true);
}

void MainWindow::EnterDate(const std::string&) {}

bool MainWindow::JumpToDateText(const std::string& text, bool fromClipboard) {
    const DateJump jump = DecideDateJump(text, JapaneseEras(), fromClipboard);
    if (!jump.ok) {
        ShowErrorBox(window_, jump.message);
        return false;
    }
    ShowDate(jump.date);
    return true;
}

void MainWindow::ShowDate(const CivilDate& date) {
    std::int32_t yearColumn = 0;
    std::int32_t yearRow = 0;
    YearToCell(date.year, yearColumn, yearRow);
    GridYear->SetCol(yearColumn);
    GridYear->SetRow(yearRow);
    GridMonth->SetRow(date.month - 1);
    const DateTime day = MakeDate(date.year, date.month, date.day);
    const std::string dayText = std::to_string(static_cast<long long>(day));
    int column = 0;
    int row = 0;
    CalendarCellOfDay(FCalendar->FirstCellDay(), date.day, column, row);
    if (calendarCells_[row][column] != dayText) {
        FCalendar->ShowMonth(MakeDate(date.year, date.month, 1));
        CalendarCellOfDay(FCalendar->FirstCellDay(), date.day, column, row);
    }
    GridCalendar->SetCol(column);
    GridCalendar->SetRow(row);
    FSelectedDate = day;
    UpdateDateTexts();
    SetActivePage(kDayPage);
}

void MainWindow::SetActivePage(int index) {
    const int current = TabCtrl_GetCurSel(PageControl1);
    const bool anyShown = IsWindowVisible(pages_[0]) || IsWindowVisible(pages_[1]) ||
                          IsWindowVisible(pages_[2]);
    if (current == index && anyShown) {
        return;
    }
    const HWND focus = GetFocus();
    const bool focusOnOldPage =
        focus != nullptr && current >= 0 && IsChild(pages_[current], focus);
    TabCtrl_SetCurSel(PageControl1, index);
    for (int page = 0; page < 3; ++page) {
        ShowWindow(pages_[page], page == index ? SW_SHOW : SW_HIDE);
    }
    if (!focusOnOldPage) {
        return;
    }
    if (index == kYearMonthPage) {
        SetFocus(GridYear->Handle());
    } else if (index == kDayPage) {
        SetFocus(GridCalendar->Handle());
    }
}

}  // namespace youbi::win32
