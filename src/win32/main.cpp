// 曜日確認ツール for Windows: the locale tables first, then the one main window. The command
// line is not read; shortcuts pass "/starup", which nothing looks at.
// The date layer's headers come before <windows.h>, which defines some of their names as
// macros.
#include "locale/date_locale.h"
// clang-format off
#include <windows.h>
// clang-format on
#include <commctrl.h>

#include <memory>

#include "forms/settings_store.h"
#include "platform/shell/shell.h"
#include "settings/settings_file.h"
#include "settings/settings_path.h"
#include "win32/main_window.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
    // The shell link object of the information window wants the user-interface thread in a
    // single-threaded apartment for the whole run; the shell's part joins it at start-up.
    static_cast<void>(*static_cast<const volatile bool*>(&youbi::ComApartmentJoined));
    INITCOMMONCONTROLSEX controls = {};
    controls.dwSize = sizeof(controls);
    controls.dwICC = ICC_TAB_CLASSES | ICC_STANDARD_CLASSES | ICC_BAR_CLASSES;
    InitCommonControlsEx(&controls);
    youbi::LoadDateLocale();
    // The patterns and check boxes are kept in %APPDATA%\youbi\youbi.conf, as on Linux.
    youbi::win32::MainWindow mainForm(std::make_shared<youbi::SettingsFileStore>(
        std::make_shared<youbi::SettingsFile>(youbi::DefaultSettingsPath())));
    return mainForm.Run(showCommand);
}
