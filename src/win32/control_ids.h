// The child-window identifiers of the main window's controls.
#pragma once

namespace youbi::win32 {

inline constexpr int kIdPageControl = 100;
inline constexpr int kIdGridYear = 101;
inline constexpr int kIdGridMonth = 102;
inline constexpr int kIdGridCalendar = 103;
inline constexpr int kIdPanel = 104;
inline constexpr int kIdLabel1 = 110;  // to kIdLabel1 + 4
inline constexpr int kIdEdit1 = 120;   // to kIdEdit1 + 4
inline constexpr int kIdChkShowHint = 130;
inline constexpr int kIdChkShowAAA = 131;
inline constexpr int kIdChkShowHoliday = 132;
inline constexpr int kIdBitBtn1 = 133;
inline constexpr int kIdLblEditOwnDays = 134;

}  // namespace youbi::win32
