// 曜日確認ツール for Windows: the locale tables first, then the one main window. The command
// line is not read; shortcuts pass "/starup", which nothing looks at.
// The date layer's headers come before <windows.h>, which defines some of their names as
// macros.
#include "dateformat/date_locale.h"
// clang-format off
#include <windows.h>
// clang-format on
#include <commctrl.h>
#include <objbase.h>

#include "win32/main_window.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
    // The shell link object of the information window wants a single-threaded apartment on
    // the user-interface thread for the whole run.
    const HRESULT com = CoInitialize(nullptr);
    INITCOMMONCONTROLSEX controls = {};
    controls.dwSize = sizeof(controls);
    controls.dwICC = ICC_TAB_CLASSES | ICC_STANDARD_CLASSES | ICC_BAR_CLASSES;
    InitCommonControlsEx(&controls);
    youbi::LoadDateLocale();
    int exitCode = 0;
    {
        youbi::win32::MainWindow mainForm;
        exitCode = mainForm.Run(showCommand);
    }
    if (SUCCEEDED(com)) {
        CoUninitialize();
    }
    return exitCode;
}
