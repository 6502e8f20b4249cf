// 曜日確認ツール for Windows: the locale tables first, then the one main window. The command
// line's one option is --pick (forms/pick_request.h); anything else, such as the "/starup"
// that shortcuts pass, is ignored.
// The date layer's headers come before <windows.h>, which defines some of their names as
// macros.
#include "locale/date_locale.h"
// clang-format off
#include <windows.h>
// clang-format on
#include <commctrl.h>

#include <shellapi.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/pick_request.h"
#include "forms/settings_store.h"
#include "platform/shell/shell.h"
#include "settings/settings_file.h"
#include "settings/settings_path.h"
#include "text/wide_text_win32.h"
#include "win32/main_window.h"
#include "win32/pick_window.h"

namespace {

// The arguments after the program's name, in UTF-8.
std::vector<std::string> Arguments() {
    std::vector<std::string> arguments;
    int count = 0;
    if (wchar_t** const wide = CommandLineToArgvW(GetCommandLineW(), &count); wide != nullptr) {
        for (int n = 1; n < count; ++n) {
            arguments.push_back(youbi::Utf8FromWide(wide[n]));
        }
        LocalFree(wide);
    }
    return arguments;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
    const std::vector<std::string> arguments = Arguments();
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    const bool pick = youbi::AsksForPick(views);
    const std::wstring pickName = youbi::win32::PickObjectName();
    if (pick &&
        youbi::win32::HandPickToRunningWindow(pickName, youbi::win32::MainWindow::ClassName())) {
        return 0;
    }
    // The shell link object of the information window wants the user-interface thread in a
    // single-threaded apartment for the whole run; the shell's part joins it at start-up.
    static_cast<void>(*static_cast<const volatile bool*>(&youbi::ComApartmentJoined));
    INITCOMMONCONTROLSEX controls = {};
    controls.dwSize = sizeof(controls);
    controls.dwICC = ICC_TAB_CLASSES | ICC_STANDARD_CLASSES | ICC_BAR_CLASSES | ICC_LINK_CLASS;
    InitCommonControlsEx(&controls);
    youbi::LoadDateLocale();
    // The patterns and check boxes are kept in %APPDATA%\youbi\youbi.conf and the holiday
    // files beside it, as on Linux.
    youbi::win32::MainWindow mainForm(
        std::make_shared<youbi::SettingsFileStore>(
            std::make_shared<youbi::SettingsFile>(youbi::DefaultSettingsPath())),
        youbi::UserHolidayFilePaths());
    const youbi::win32::PickAnswerer answerer(pickName, mainForm.Handle(),
                                              youbi::win32::MainWindow::ClassName());
    if (pick) {
        mainForm.Pick();
    }
    return mainForm.Run(showCommand);
}
