#include <windows.h>

#include <gtest/gtest.h>

#include "calendar/date_time.h"

namespace youbi {
namespace {

DateTime SystemLocalTime() {
    SYSTEMTIME local{};
    ::GetLocalTime(&local);
    return MakeDate(local.wYear, local.wMonth, local.wDay) +
           MakeTime(local.wHour, local.wMinute, local.wSecond, local.wMilliseconds);
}

TEST(LocalClock, ReadsTheSystemsLocalTime) {
    // Read between two readings of the system's clock; a change of the clock between them
    // (a second, a day) is caught by the bounds as well.
    const DateTime before = SystemLocalTime();
    const DateTime now = ReadLocalClock();
    const DateTime after = SystemLocalTime();
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
    EXPECT_LT(after - before, 1.0 / 86400.0) << "the readings are more than a second apart";
}

}  // namespace
}  // namespace youbi
