// The dialog "日数計算" that Ctrl+D opens: modal over the main window, an edit for a date or
// an offset, the age mode, and the rows the core counts for them, each value a button whose
// click copies it. Enter in the edit moves the calendar to the date and closes it.
#pragma once

#include <windows.h>

#include "forms/main_form_core.h"

namespace youbi::win32 {

void RunDayCount(HWND owner, HFONT font, int dpi, TMainFormCore& core);

}  // namespace youbi::win32
