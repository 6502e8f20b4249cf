#include "cli/cli_date_time.h"

namespace youbi {

DateTime ResolveDateTime(const std::optional<CivilDate>& date, const std::optional<TimeOfDay>& time,
                         DateTime now) {
    if (!date && !time) {
        return now;
    }
    // Today is the day the date layer reads from `now`, which rounds to the millisecond, so
    // the date comes from SplitDate rather than from truncating `now`.
    const CivilDate day = date ? *date : SplitDate(now);
    DateTime result = MakeDate(day.year, day.month, day.day);
    if (time) {
        result += MakeTime(time->hour, time->minute, time->second, time->millisecond);
    }
    return result;
}

}  // namespace youbi
