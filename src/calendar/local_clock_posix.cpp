#include <chrono>
#include <ctime>

#include "calendar/date_time.h"

namespace youbi {

DateTime ReadLocalClock() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto sinceEpoch = duration_cast<milliseconds>(now.time_since_epoch()).count();
    // to_time_t may round; the millisecond is taken from the same instant, floored.
    const auto millisecond = static_cast<std::uint16_t>(((sinceEpoch % 1000) + 1000) % 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    // A leap second reads as 60, which no time of day can hold.
    const int second = local.tm_sec > 59 ? 59 : local.tm_sec;
    return MakeDate(static_cast<std::uint16_t>(local.tm_year + 1900),
                    static_cast<std::uint16_t>(local.tm_mon + 1),
                    static_cast<std::uint16_t>(local.tm_mday)) +
           MakeTime(static_cast<std::uint16_t>(local.tm_hour),
                    static_cast<std::uint16_t>(local.tm_min), static_cast<std::uint16_t>(second),
                    millisecond);
}

}  // namespace youbi
