// The date layer's headers come before <windows.h>, which defines some of their names as
// macros.
#include "win32/main_window.h"

#include <commctrl.h>
#include <shellapi.h>
#include <windowsx.h>

#include "forms/colour_contrast.h"
#include "forms/info_form_texts.h"
#include "platform/system/executable_path.h"
#include "text/wide_text_win32.h"
#include "win32/clipboard.h"
#include "win32/control_ids.h"
#include "win32/date_entry.h"
#include "win32/day_count.h"
#include "win32/grid_accessible.h"
#include "win32/info_window.h"
#include "win32/pick_window.h"
#include "win32/tooltips.h"

namespace youbi::win32 {

namespace {

// Puts the form's logic object behind real Win32 controls. Window messages reach Handle or
// PageProcedure, which turn them into calls on core_; the core answers through the view methods at
// the end, which set the controls. The constructor depends on its order: window, fonts, controls,
// core, scaling, then FormCreate. Positions are recorded once in layout units and scaled again by
// ApplyDpi at each resolution. Run pumps messages until WM_CLOSE destroys the window and
// WM_DESTROY posts the quit message.
constexpr wchar_t kWindowClass[] = L"YoubiMainForm";
constexpr wchar_t kPageClass[] = L"YoubiTabSheet";
constexpr wchar_t kCaption[] = L"曜日確認ツール";

// The page rectangle below must add up to this size: 4 + 227 + 4 = 235 across and 27 + 231 + 4 =
// 262 down. All of these are layout units, scaled before use.
constexpr int ClientWidth = 235;
constexpr int ClientHeight = 262;
// The pages stand below the row of flat page buttons, with a small margin on the other sides.
constexpr int kPageLeft = 4;
constexpr int kPageTop = 27;
constexpr int kPageWidth = 227;
constexpr int kPageHeight = 231;

// Identifies the form's one timer on window_; StartTimer, StopTimer and the WM_TIMER case must
// agree on it.
constexpr UINT_PTR kSettingsTimer = 1;

// The hints of the layout.
constexpr wchar_t kYearHint[] = L"左クリックで選択/右クリックで西暦と年号を切替";
constexpr wchar_t kMonthHint[] = L"左クリックで選択してページ切替";
constexpr wchar_t kCalendarHint[] =
    L"左クリックで選択/右クリックでページ切替\nCtrl+Vで日付を貼り付け/Ctrl+Gで日付を入力";
constexpr wchar_t kLabelHint[] = L"クリックでクリップボードに文字列をコピー";
constexpr wchar_t kEditOwnDaysHint[] =
    L"会社の休業日などを holidays.txt に書くと、祝日と同じく赤で表示し、営業日の計算から除きます";

constexpr COLORREF kSkyBlue = RGB(166, 202, 240);

// A COLORREF holds red in its lowest byte, so the sky blue above is 0x00F0CAA6. The macros take
// the bytes out in the right order for the contrast calculation.
Rgb ToRgb(COLORREF colour) {
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

// The system colours are asked for at each call and never kept, so a changed colour scheme shows
// at the next paint. Sky blue, grey, red and blue are fixed.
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
            // Most starts select a neighbouring month's day, so the grey is drawn on sky blue
            // as often as on the window colour.
            const Rgb grey = ReadableGrayText(ToRgb(GetSysColor(COLOR_GRAYTEXT)),
                                              ToRgb(GetSysColor(COLOR_WINDOW)), ToRgb(kSkyBlue));
            return RGB(grey.red, grey.green, grey.blue);
        }
    }
    // Reached only by a value outside the enumeration. With no default label above, a compiler can
    // warn when a new colour lacks its case.
    return GetSysColor(COLOR_WINDOWTEXT);
}

// The static local runs the registration once per process, because registering a class name a
// second time fails. A failure is not reported here; it would show as a failing window creation.
void RegisterClasses() {
    static const bool registered = [] {
        const HINSTANCE instance = GetModuleHandleW(nullptr);
        WNDCLASSEXW main = {};
        main.cbSize = sizeof(main);
        // Both classes start with the default procedure. Each window gets its real one only after
        // its GWLP_USERDATA is set, so the messages sent during creation never meet a missing
        // object.
        main.lpfnWndProc = DefWindowProcW;
        main.hInstance = instance;
        main.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        // The system owns this brush, so nobody deletes it.
        main.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        main.hIcon = LoadIconW(instance, L"MAINICON");
        main.hIconSm = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON,
                                                     GetSystemMetrics(SM_CXSMICON),
                                                     GetSystemMetrics(SM_CYSMICON), 0));
        main.lpszClassName = kWindowClass;
        // The page class copies everything from the main one except the icons and the name,
        // including the arrow cursor and the face-coloured background.
        WNDCLASSEXW page = main;
        page.hIcon = nullptr;
        page.hIconSm = nullptr;
        page.lpszClassName = kPageClass;
        return RegisterClassExW(&main) != 0 && RegisterClassExW(&page) != 0;
    }();
    (void)registered;
}

// One line, centred both ways in the cell, clipped to it, on an opaque background.
void PaintCell(HDC dc, const RECT& rect, const CellLook& look, HFONT font) {
    SetBkColor(dc, ColourOf(look.background));
    // Drawing no text with ETO_OPAQUE fills the rectangle with the background colour, with no
    // brush to create or delete. It covers the whole cell, so an empty text still erases what
    // stood there.
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
    SelectObject(dc, font);
    SetTextColor(dc, ColourOf(look.textColour));
    SetBkMode(dc, OPAQUE);
    const std::wstring text = WideFromUtf8(look.text);
    RECT box = rect;
    // DT_VCENTER works only together with DT_SINGLELINE. DT_NOPREFIX draws an ampersand as it is
    // instead of underlining the next character.
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box,
              DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
}

// The page buttons carry the hand cursor, the pages the ordinary one.
LRESULT CALLBACK PageButtonsProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR, DWORD_PTR) {
    // A child's default handling offers WM_SETCURSOR to its parent first, with the window under
    // the mouse in wParam. The pages are children of this control, so without the comparison the
    // hand would appear over them too. TRUE ends the handling before the class cursor is set
    // again.
    if (message == WM_SETCURSOR && reinterpret_cast<HWND>(wParam) == window) {
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

FormMouseButton ButtonOf(MouseButton button) {
    switch (button) {
        case MouseButton::Left:
            return FormMouseButton::Left;
        case MouseButton::Right:
            return FormMouseButton::Right;
        case MouseButton::Middle:
            break;
    }
    return FormMouseButton::Middle;
}

// The buffer holds 15 characters and the terminator. A longer class name is cut short, which does
// no harm, since it still cannot equal the four-letter name of the edit class.
bool IsEdit(HWND window) {
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    return lstrcmpiW(className, WC_EDITW) == 0;
}

}  // namespace

// FormCreate comes last, when the controls, the holiday files and the scaling are in place,
// because the core gets this object as its view and may call back into it. The store passes to the
// core; without holiday files UseHolidayFiles is simply not called.
MainWindow::MainWindow(std::shared_ptr<FormValueStore> store,
                       std::optional<HolidayFilePaths> holidayFiles) {
    RegisterClasses();
    const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    // The size here is provisional: it is unscaled and leaves no room for the frame. ApplyDpi sets
    // the true one before the window is first shown.
    window_ = CreateWindowExW(WS_EX_CONTROLPARENT, kWindowClass, kCaption, style, CW_USEDEFAULT,
                              CW_USEDEFAULT, ClientWidth, ClientHeight, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    // The object pointer must be stored before the procedure is swapped on the next line, since
    // Procedure finds its object through it.
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&MainWindow::Procedure));
    scale_.dpi = WindowDpi(window_);
    // Needed before CreateControls, because the text labels take font_ in their constructor.
    // ApplyDpi makes the fonts again and hands them to all the controls.
    CreateFonts();
    CreateControls();
    core_ = std::make_unique<TMainFormCore>(*this, nullptr, std::move(store));
    if (holidayFiles) {
        core_->UseHolidayFiles(std::move(*holidayFiles));
    }
    ApplyDpi(scale_.dpi);
    core_->FormCreate();
}

const wchar_t* MainWindow::ClassName() {
    return kWindowClass;
}

// Called both before Run, when the program starts with the pick option, and from Handle, when
// another start passes its request on. In the first case the window is still hidden and only the
// mode is set.
void MainWindow::Pick() {
    core_->SetPickMode(true);
    if (!IsWindowVisible(window_)) {
        return;  // Run shows it
    }
    // SW_SHOW would leave a minimised window minimised, so that one is restored instead.
    ShowWindow(window_, IsIconic(window_) ? SW_RESTORE : SW_SHOW);
    SetForegroundWindow(window_);
}

MainWindow::~MainWindow() {
    // The core writes what still waits, and must not reach the controls while doing so.
    core_.reset();
    yearSpeech_.reset();
    monthSpeech_.reset();
    calendarSpeech_.reset();
    // After a normal run WM_CLOSE has already destroyed the window, and IsWindow then skips this
    // block. It does its work when the object goes without the window having been closed.
    if (window_ != nullptr && IsWindow(window_)) {
        // With the pointer cleared, Procedure hands the messages of the destruction to the default
        // procedure. They no longer reach this half-destroyed object, and WM_DESTROY posts no quit
        // message.
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
    for (HFONT font : {font_, boldFont_}) {
        if (font != nullptr) {
            DeleteObject(font);
        }
    }
}

// Deletes the previous pair first, so it can be called at every change of resolution. Controls
// that still hold the old handles must be given the new ones straight afterwards, as ApplyDpi
// does.
void MainWindow::CreateFonts() {
    for (HFONT font : {font_, boldFont_}) {
        if (font != nullptr) {
            DeleteObject(font);
        }
    }
    // ＭＳ ゴシック with 13-pixel characters; Windows finds a Japanese stand-in of the same
    // metrics where that face is missing.
    const auto make = [this](int weight) {
        // A negative height asks for the height of the characters themselves; a positive one would
        // include the internal leading and give smaller letters.
        return CreateFontW(-scale_(13), 0, 0, 0, weight, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           FIXED_PITCH | FF_MODERN, L"ＭＳ ゴシック");
    };
    font_ = make(FW_NORMAL);
    boldFont_ = make(FW_BOLD);
}

// Only records the rectangle, in layout units relative to the control's parent. Nothing moves
// until ApplyDpi goes through the list, so a control created with zero size stays invisible until
// then. The grids and labels are not listed, as they scale themselves through SetDpi and SetFont.
void MainWindow::Place(HWND control, int left, int top, int width, int height) {
    placed_.push_back({control, RECT{left, top, left + width, top + height}});
}

StringGrid& MainWindow::Grid(FormGrid grid) {
    switch (grid) {
        case FormGrid::Year:
            return *GridYear;
        case FormGrid::Month:
            return *GridMonth;
        case FormGrid::Calendar:
            break;
    }
    return *GridCalendar;
}

HWND MainWindow::CheckBox(FormCheck check) const {
    switch (check) {
        case FormCheck::ShowHint:
            return ChkShowHint;
        case FormCheck::EnglishDayNames:
            return ChkShowAAA;
        case FormCheck::ShowHolidays:
            break;
    }
    return ChkShowHoliday;
}

// The order of creation is the tab order within each parent. The identifiers of the edits and
// labels run on from their first one, and Command relies on this to turn an edit's identifier back
// into an index.
void MainWindow::CreateControls() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const auto child = [&](DWORD exStyle, const wchar_t* windowClass, const wchar_t* text,
                           DWORD style, HWND parent, int id) {
        return CreateWindowExW(exStyle, windowClass, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0,
                               0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                               instance, nullptr);
    };

    // WS_EX_CONTROLPARENT, here and on the pages and the panel, lets the dialog keyboard handling
    // step down into the children. Without it Tab could not reach the controls on a page.
    PageControl1 = child(WS_EX_CONTROLPARENT, WC_TABCONTROLW, L"",
                         WS_TABSTOP | WS_CLIPCHILDREN | TCS_BUTTONS | TCS_FLATBUTTONS, window_,
                         kIdPageControl);
    Place(PageControl1, 0, 0, ClientWidth, ClientHeight);
    SetWindowSubclass(PageControl1, PageButtonsProcedure, 0, 0);
    const wchar_t* const titles[3] = {L"YEAR/MONTH", L"DAY", L"CONFIG"};
    // The index of a button, of its page and the value of FormPage must be the same number: Notify
    // casts the selected index to FormPage, and ShowPage casts the other way.
    for (int index = 0; index < 3; ++index) {
        TCITEMW item = {};
        item.mask = TCIF_TEXT;
        // The structure wants a writable pointer because it also serves for reading an item;
        // inserting only copies the text out.
        item.pszText = const_cast<wchar_t*>(titles[index]);
        SendMessageW(PageControl1, TCM_INSERTITEMW, index, reinterpret_cast<LPARAM>(&item));
        // Pages are created without WS_VISIBLE; ShowPageWindows decides which one shows. Their
        // parent is the page control, so their rectangles count from its corner.
        pages_[index] = CreateWindowExW(WS_EX_CONTROLPARENT, kPageClass, titles[index],
                                        WS_CHILD | WS_CLIPCHILDREN, 0, 0, 0, 0, PageControl1,
                                        nullptr, instance, nullptr);
        SetWindowLongPtrW(pages_[index], GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        SetWindowLongPtrW(pages_[index], GWLP_WNDPROC,
                          reinterpret_cast<LONG_PTR>(&MainWindow::PageProcedure));
        Place(pages_[index], kPageLeft, kPageTop, kPageWidth, kPageHeight);
    }
    const HWND yearMonth = pages_[static_cast<int>(FormPage::YearMonth)];
    const HWND day = pages_[static_cast<int>(FormPage::Day)];
    const HWND config = pages_[static_cast<int>(FormPage::Config)];

    // YEAR/MONTH: the years on the left, a 3-pixel gap, the months on the right.
    GridYear = std::make_unique<StringGrid>(yearMonth, kIdGridYear, GridSpec{5, 12, 0, 32, 18},
                                            RECT{0, 0, 170, 231}, L"年の一覧");
    // The two grids fill the page's width exactly: 170 for the years, 3 for the gap and 54 for the
    // months make 227.
    GridMonth = std::make_unique<StringGrid>(yearMonth, kIdGridMonth, GridSpec{1, 12, 0, 50, 18},
                                             RECT{173, 0, 227, 231}, L"月の一覧");

    // DAY: the calendar above, the panel of the five texts below.
    GridCalendar = std::make_unique<StringGrid>(day, kIdGridCalendar, GridSpec{7, 7, 1, 31, 18},
                                                RECT{0, 0, 227, 136}, L"カレンダー");
    // The panel uses the page class and procedure. It takes the height the calendar leaves: 136 +
    // 95 = 231, the height of the page.
    Panel1 = CreateWindowExW(WS_EX_CONTROLPARENT, kPageClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0,
                             0, day, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kIdPanel)),
                             instance, nullptr);
    SetWindowLongPtrW(Panel1, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(Panel1, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&MainWindow::PageProcedure));
    Place(Panel1, 0, 136, 227, 95);
    // Lines are 16 units apart, starting at 8. The fifth label begins at 8 + 16 * 4 = 72 and,
    // being 13 high, ends at 85, inside the panel's 95.
    for (std::size_t n = 0; n < kDateTextCount; ++n) {
        const int offset = static_cast<int>(n);
        Labels[n] =
            std::make_unique<TextLabel>(Panel1, kIdLabel1 + offset, 8, 8 + 16 * offset, 13, font_);
        Labels[n]->SetCaption("Label" + std::to_string(n + 1));
        // The index is captured by value, since the loop variable is gone by the time of a click.
        Labels[n]->onClick = [this, n] { core_->DateTextClicked(n); };
    }

    // CONFIG, created in its tab order: Edit5 stands below Edit4 but comes last.
    for (int n = 0; n < 4; ++n) {
        // The first four edits stand at 0, 24, 48 and 72; the fifth, created later, continues the
        // column at 96 and ends at 117, just above the link at 122.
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
    Edits[4] =
        child(WS_EX_CLIENTEDGE, WC_EDITW, L"", WS_TABSTOP | ES_AUTOHSCROLL, config, kIdEdit1 + 4);
    Place(Edits[4], 0, 96, 225, 21);
    // Last in the tab order, between the patterns and the check boxes on the page.
    LblEditOwnDays =
        child(0, WC_LINK, L"<a>独自の休日を編集…</a>", WS_TABSTOP, config, kIdLblEditOwnDays);
    Place(LblEditOwnDays, 8, 122, 209, 17);
    // The limit applies to typing and pasting by the user. Text set by the program through
    // SetPatternText is not cut by it.
    for (HWND edit : Edits) {
        SendMessageW(edit, EM_SETLIMITTEXT, kPatternEditMaxLength, 0);
    }

    WireGrid(*GridYear, FormGrid::Year);
    WireGrid(*GridMonth, FormGrid::Month);
    WireGrid(*GridCalendar, FormGrid::Calendar);

    tooltips_ = std::make_unique<Tooltips>(window_);
    tooltips_->AddControl(GridYear->Handle(), kYearHint);
    tooltips_->AddControl(GridMonth->Handle(), kMonthHint);
    const GridGeometry& calendar = GridCalendar->Geometry();
    const int cells = calendar.columns * calendar.rows;
    // Tooltip cells are numbered row by row. With seven columns, cell 17 is column 17 % 7 = 3 in
    // row 17 / 7 = 2. The two lambdas for the texts and for MoveCells use the same numbering.
    const auto cellRect = [this, columns = calendar.columns](int cell) {
        return GridCalendar->CellRect(cell % columns, cell / columns);
    };
    tooltips_->AddCells(GridCalendar->Handle(), cells, cellRect);
    // The text is worked out when the tooltip asks for it, so it follows the month on display. A
    // cell for which the core has no hint gets the general one about the mouse and keys.
    GridCalendar->onNotify = [this, columns = calendar.columns](const NMHDR& header) -> LRESULT {
        tooltips_->AnswerCellText(header, [this, columns](int cell) {
            const std::string holiday = core_->CalendarHint(cell % columns, cell / columns);
            return holiday.empty() ? std::wstring(kCalendarHint) : WideFromUtf8(holiday);
        });
        return 0;
    };
    for (const auto& label : Labels) {
        tooltips_->AddControl(label->Handle(), kLabelHint);
    }
    tooltips_->AddControl(LblEditOwnDays, kEditOwnDaysHint);
}

// Connects one grid to the core and to its speech object. The callbacks keep the grid by reference
// and this window by pointer, so both must stay at their addresses; the grids are held by
// unique_ptr for as long as the window lives.
void MainWindow::WireGrid(StringGrid& grid, FormGrid which) {
    grid.onDrawCell = [this, which](HDC dc, int column, int row, const RECT& rect, bool selected,
                                    bool) {
        // The look is asked of the core for each cell at each paint, so nothing about colours or
        // texts is stored here and a repaint is enough to show a change.
        const CellLook look = core_->Look(which, column, row, selected);
        PaintCell(dc, rect, look, look.bold ? boldFont_ : font_);
    };
    grid.onClick = [this, &grid, which] { core_->GridClick(which, grid.Current()); };
    grid.onMouseUp = [this, which](MouseButton button) {
        core_->GridMouseUp(which, ButtonOf(button));
    };
    // The menu key stands in for the right click that switches the year display or the page.
    grid.onContextKey = [this, which] { core_->GridContextKey(which); };
    auto speech = std::make_unique<GridAccessible>(
        grid, [this, which](int column, int row) { return core_->Speech(which, column, row); });
    // Moving the unique_ptr below leaves the object where it is, so this plain pointer remains
    // valid in the callbacks after a member has taken ownership.
    GridAccessible* const object = speech.get();
    grid.onGetObject = [object](WPARAM wParam, LPARAM lParam) {
        return object->GetObject(wParam, lParam);
    };
    grid.onCurrentMoved = [object] { object->CurrentMoved(); };
    switch (which) {
        case FormGrid::Year:
            yearSpeech_ = std::move(speech);
            break;
        case FormGrid::Month:
            monthSpeech_ = std::move(speech);
            break;
        case FormGrid::Calendar:
            calendarSpeech_ = std::move(speech);
            break;
    }
}

// Runs once from the constructor and again whenever the window moves to a screen of another
// resolution. It always starts from the recorded layout, never from the present positions, so
// rounding errors do not add up over several changes.
void MainWindow::ApplyDpi(int dpi) {
    // Must come first: the fonts and rectangles below use it, and so does the WM_GETMINMAXINFO
    // case, which can be asked while the window is resized at the end. With the old value there,
    // the new size would be clamped to the old one.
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
    for (HWND control :
         {PageControl1, ChkShowHint, ChkShowAAA, ChkShowHoliday, BitBtn1, LblEditOwnDays}) {
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
    }
    for (HWND edit : Edits) {
        SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
    }
    tooltips_->SetFont(font_);
    // The tooltip areas are plain rectangles that do not follow the grid, so they are set again,
    // after the grid has taken the new resolution in SetDpi.
    const GridGeometry& calendar = GridCalendar->Geometry();
    tooltips_->MoveCells(GridCalendar->Handle(), calendar.columns * calendar.rows,
                         [this, columns = calendar.columns](int cell) {
                             return GridCalendar->CellRect(cell % columns, cell / columns);
                         });
    // The page buttons' row takes the layout's height at every resolution.
    SendMessageW(PageControl1, TCM_SETPADDING, 0, MAKELPARAM(scale_(6), scale_(3)));
    // The client area is the page control's, whatever the frame takes at this resolution.
    RECT outer{0, 0, scale_(ClientWidth), scale_(ClientHeight)};
    // Widens the client size by the frame the styles call for. FALSE says that the window has no
    // menu bar.
    AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_EXSTYLE)));
    SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// If the monitor cannot be queried, the window stays where the system first put it.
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
    // The spare room halved with truncation toward zero, as the Qt window places itself.
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    // Adding the area's own corner keeps this right on a second monitor, whose coordinates do not
    // start at zero. A window 651 high on an area of 600 gets -51 / 2 = -25, so it sticks out
    // slightly less above than below.
    SetWindowPos(window_, nullptr, area.left + (area.right - area.left - width) / 2,
                 area.top + (area.bottom - area.top - height) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Returns the exit code that PostQuitMessage put into the last message. The window is centred
// while still hidden, so it does not jump on the screen.
int MainWindow::Run(int showCommand) {
    CentreOnWorkArea();
    ShowWindow(window_, showCommand);
    UpdateWindow(window_);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // The shortcuts are looked at before the dialog handling and before dispatch, so a focused
        // edit or grid does not receive a key the core has taken. A message that is not taken goes
        // on as usual.
        if (Accelerator(message)) {
            continue;
        }
        // Gives Tab, Shift+Tab and the arrow keys their dialog meaning. A message it has processed
        // must not be dispatched a second time.
        if (IsDialogMessageW(window_, &message)) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

// Returns whether the core used the key. The core is also told whether an edit has the focus, so
// it can decline, in which case the edit's own handling, such as Ctrl+V pasting, still happens.
bool MainWindow::Accelerator(const MSG& message) {
    // The high bit of GetKeyState means that the key is down. Alt must be up, because AltGr
    // arrives as Ctrl+Alt and would otherwise trigger shortcuts while characters are typed. Keys
    // meant for another top-level window are left alone.
    if (message.message != WM_KEYDOWN || (GetKeyState(VK_CONTROL) & 0x8000) == 0 ||
        (GetKeyState(VK_MENU) & 0x8000) != 0 || GetAncestor(message.hwnd, GA_ROOT) != window_) {
        return false;
    }
    if (message.wParam == 'G') {
        return core_->ShortcutPressed(FormShortcut::EnterDate, IsEdit(message.hwnd));
    }
    if (message.wParam == 'V') {
        return core_->ShortcutPressed(FormShortcut::PasteDate, IsEdit(message.hwnd));
    }
    if (message.wParam == 'D') {
        return core_->ShortcutPressed(FormShortcut::CountDays, IsEdit(message.hwnd));
    }
    return false;
}

LRESULT CALLBACK MainWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // The pointer is zero once the destructor has cleared it.
    if (self == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->Handle(message, wParam, lParam);
}

// Serves the three pages and the panel. Controls notify their direct parent, so the edits, check
// boxes, button and link of CONFIG report here and not to the main window; from here they go to
// the same Command and Notify.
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
                // The returned brush paints the control's background, and the colour set above
                // goes behind its text; both must match or the text would stand on a patch.
                return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
            default:
                break;
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// The reported length can be larger than the real text, so the result is cut to the number of
// characters actually copied. For a four-letter pattern the buffer has 5 places, the last for the
// terminator, and is cut back to 4.
std::string MainWindow::EditText(std::size_t index) const {
    const int length = GetWindowTextLengthW(Edits[index]);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(Edits[index], text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied));
    return Utf8FromWide(text);
}

// Returns true when the message is dealt with; otherwise the caller passes it to the default
// procedure.
bool MainWindow::Command(WPARAM wParam, LPARAM) {
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (id >= kIdEdit1 && id < kIdEdit1 + static_cast<int>(kDateTextCount) && code == EN_CHANGE) {
        // An edit also reports changes the program makes itself. The flag keeps SetPatternText
        // from sending the core its own text back, and the test of core_ covers changes reported
        // before it exists. Either way the message counts as handled.
        if (!settingControls_ && core_) {
            const auto index = static_cast<std::size_t>(id - kIdEdit1);
            core_->PatternChanged(index, EditText(index));
        }
        return true;
    }
    if ((id == kIdChkShowHint || id == kIdChkShowAAA || id == kIdChkShowHoliday) &&
        code == BN_CLICKED) {
        const FormCheck check = id == kIdChkShowHint  ? FormCheck::ShowHint
                                : id == kIdChkShowAAA ? FormCheck::EnglishDayNames
                                                      : FormCheck::ShowHolidays;
        // BS_AUTOCHECKBOX has already switched the mark when the click is reported, so this reads
        // the new state.
        core_->CheckToggled(check, Button_GetCheck(CheckBox(check)) == BST_CHECKED);
        return true;
    }
    if (id == kIdBitBtn1 && code == BN_CLICKED) {
        core_->VersionClicked();
        return true;
    }
    return false;
}

void MainWindow::ShowPageWindows(int index) {
    for (int page = 0; page < 3; ++page) {
        ShowWindow(pages_[page], page == index ? SW_SHOW : SW_HIDE);
    }
}

// Gets notifications by two ways: the page control's through the main window, the link's through
// its page. The link needs both codes, one for the mouse and one for the keyboard.
LRESULT MainWindow::Notify(const NMHDR& header) {
    if (header.hwndFrom == PageControl1 && header.code == TCN_SELCHANGE) {
        const int index = TabCtrl_GetCurSel(PageControl1);
        // The page control only moves its own selection, so the windows are switched here, before
        // the core hears of the choice.
        ShowPageWindows(index);
        core_->PageChosen(static_cast<FormPage>(index));
    }
    if (header.hwndFrom == LblEditOwnDays &&
        (header.code == NM_CLICK || header.code == NM_RETURN)) {
        core_->EditOwnDaysClicked();
    }
    return 0;
}

LRESULT MainWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    // Tested before the switch because the number comes from a function call and is no case label.
    // The returned value tells the sender that the request was taken.
    if (message == PickMessage()) {
        Pick();
        return kPickTaken;
    }
    switch (message) {
        case WM_COMMAND:
            if (Command(wParam, lParam)) {
                return 0;
            }
            break;
        case WM_NOTIFY:
            return Notify(*reinterpret_cast<const NMHDR*>(lParam));
        case WM_TIMER:
            if (wParam == kSettingsTimer) {
                // A Windows timer repeats until it is killed. Killing it before the core is called
                // makes it fire once, and leaves alone a timer the core may start during that
                // call.
                KillTimer(window_, kSettingsTimer);
                core_->TimerFired(FormTimer::SettingsWrite);
                return 0;
            }
            break;
        case WM_GETMINMAXINFO: {
            // The frame looks sizeable but the client area stays the page control's.
            RECT outer{0, 0, scale_(ClientWidth), scale_(ClientHeight)};
            AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE)),
                               FALSE, static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_EXSTYLE)));
            auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
            limits->ptMinTrackSize = {outer.right - outer.left, outer.bottom - outer.top};
            // With equal smallest and largest sizes, dragging the frame changes nothing; the line
            // below keeps maximising from enlarging the window as well.
            limits->ptMaxTrackSize = limits->ptMinTrackSize;
            limits->ptMaxSize = limits->ptMinTrackSize;
            return 0;
        }
        case WM_DPICHANGED: {
            ApplyDpi(HIWORD(wParam));
            const auto* suggested = reinterpret_cast<const RECT*>(lParam);
            // Only the suggested position is used. The size comes from ApplyDpi, which has already
            // fitted the frame round the scaled layout.
            SetWindowPos(window_, nullptr, suggested->left, suggested->top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        case WM_SETTINGCHANGE:
            // The user's regional settings changed: the locale tables are read again.
            if (lParam != 0 && lstrcmpiW(reinterpret_cast<const wchar_t*>(lParam), L"intl") == 0) {
                core_->LocaleChanged();
            }
            break;
        case WM_CLOSE:
            // The core is told while the controls still exist; DestroyWindow then takes the
            // children along.
            core_->FormClose();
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

// --- MainFormView ---

void MainWindow::ShowPage(FormPage page) {
    const int index = static_cast<int>(page);
    // The focus is read before any page is hidden, since afterwards it could no longer be told
    // which page held it.
    const HWND focus = GetFocus();
    bool focusOnOldPage = false;
    for (int other = 0; other < 3; ++other) {
        if (other != index && focus != nullptr && IsChild(pages_[other], focus)) {
            focusOnOldPage = true;
        }
    }
    // Selecting by message sends no TCN_SELCHANGE, so the core is not told of a page it chose
    // itself, and the page windows have to be switched by hand.
    TabCtrl_SetCurSel(PageControl1, index);
    ShowPageWindows(index);
    if (!focusOnOldPage) {
        return;
    }
    // The focus moves only if it was on a page that has just been hidden, where keys would go to
    // an invisible control. A focus on the page buttons stays there.
    if (page == FormPage::YearMonth) {
        SetFocus(GridYear->Handle());
    } else if (page == FormPage::Day) {
        SetFocus(GridCalendar->Handle());
    }
}

void MainWindow::SetCurrentCell(FormGrid grid, GridCell cell) {
    Grid(grid).SetCurrent(cell);
}

// A changed cell needs both: the repaint for the eye and the name change for screen readers.
void MainWindow::CalendarCellChanged(int column, int row) {
    GridCalendar->InvalidateCell(column, row);
    if (calendarSpeech_) {
        calendarSpeech_->NameChanged(column, row);
    }
}

void MainWindow::RepaintGrid(FormGrid grid, bool now) {
    if (now) {
        Grid(grid).InvalidateAll();
        Grid(grid).Repaint();
    } else {
        Grid(grid).InvalidateAll();
    }
}

void MainWindow::SetDateTexts(const std::array<std::string, kDateTextCount>& texts) {
    for (std::size_t n = 0; n < kDateTextCount; ++n) {
        Labels[n]->SetCaption(texts[n]);
    }
}

void MainWindow::SetPatternText(std::size_t index, const std::string& text) {
    // SetWindowTextW delivers EN_CHANGE before it returns, so the flag is up for exactly as long
    // as Command must ignore the change.
    settingControls_ = true;
    SetWindowTextW(Edits[index], WideFromUtf8(text).c_str());
    settingControls_ = false;
}

void MainWindow::SetChecked(FormCheck check, bool checked) {
    // Setting the mark by message sends no BN_CLICKED, so unlike SetPatternText this needs no
    // flag.
    Button_SetCheck(CheckBox(check), checked ? BST_CHECKED : BST_UNCHECKED);
}

void MainWindow::SetHintsShown(bool shown) {
    tooltips_->SetActive(shown);
}

void MainWindow::ShowMessage(const std::string& text) {
    const std::wstring title = WideFromUtf8(ApplicationTitle(RunningExecutablePath()));
    const std::wstring message = WideFromUtf8(text);
    MessageBoxW(window_, message.c_str(), title.c_str(), MB_OK | MB_ICONSTOP);
}

bool MainWindow::SetClipboardText(const std::string& text) {
    // The namespace is needed, because inside the class the plain name finds this member instead
    // of the function from the clipboard header. The same holds for ClipboardText.
    return win32::SetClipboardText(window_, text);
}

std::string MainWindow::ClipboardText() {
    return win32::ClipboardText(window_);
}

void MainWindow::OpenDateEntry(const std::string& text) {
    std::string typed;
    // The typed text reaches the core only when the entry returns true; otherwise nothing changes.
    if (RunDateEntry(window_, font_, scale_.dpi, text, typed)) {
        core_->DateEntered(typed);
    }
}

void MainWindow::OpenDayCount() {
    RunDayCount(window_, font_, scale_.dpi, *core_);
}

void MainWindow::OpenInfoWindow() {
    ShowInfoWindow(window_);
}

void MainWindow::OpenTextFile(const std::filesystem::path& path) {
    // The desktop's editor for text files opens it; the path goes as it is, never through
    // a command line.
    const std::wstring name = path.wstring();
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", name.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    // ShellExecuteW reports success by a value above 32; anything up to 32 is an error code.
    if (result <= 32) {
        // The path is turned into UTF-8 explicitly, as ShowMessage expects, because path.string()
        // would use the system's code page and could lose characters.
        const std::u8string utf8 = path.u8string();
        ShowMessage(std::string(utf8.begin(), utf8.end()) + " を開けません");
    }
}

void MainWindow::StartTimer(FormTimer timer, int milliseconds) {
    if (timer == FormTimer::SettingsWrite) {
        // Starting the timer while it runs replaces it and begins the wait anew, so a series of
        // quick requests ends in a single firing after the last one.
        SetTimer(window_, kSettingsTimer, static_cast<UINT>(milliseconds), nullptr);
    }
}

void MainWindow::StopTimer(FormTimer timer) {
    if (timer == FormTimer::SettingsWrite) {
        KillTimer(window_, kSettingsTimer);
    }
}

void MainWindow::CloseWindow() {
    // Posted: the copy's click is still being handled by the control that is to go. The
    // clipboard keeps the text after the program ends.
    PostMessageW(window_, WM_CLOSE, 0, 0);
}

}  // namespace youbi::win32
