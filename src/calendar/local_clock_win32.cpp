#include <windows.h>

#include "calendar/date_time.h"

namespace youbi {

DateTime ReadLocalClock() {
    // The wall clock of the user's time zone, to the millisecond, as the system keeps it.
    SYSTEMTIME local{};
    ::GetLocalTime(&local);
    return MakeDate(local.wYear, local.wMonth, local.wDay) +
           MakeTime(local.wHour, local.wMinute, local.wSecond, local.wMilliseconds);
}

}  // namespace youbi
