/*
 * Shows a UTF-8 message in a modal error box over the owner, with a title made from the running
 * program's path.
 */
#include "win32/error_box.h"

#include "dateformat/wide_text_win32.h"
#include "info/system/executable_path.h"
#include "info/window/info_form_texts.h"

namespace youbi::win32 {

void ShowErrorBox(HWND owner, const std::string& message) {
    const std::wstring title = WideFromUtf8(ApplicationTitle(RunningExecutablePath()));
    const std::wstring text = WideFromUtf8(message);
    MessageBoxW(owner, text.c_str(), title.c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace youbi::win32
