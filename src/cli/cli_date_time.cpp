#include "cli/cli_date_time.h"

namespace youbi {
namespace {

// The date layer's rule for a date-time: the day is the whole part taken toward zero and the
// time of day the magnitude of the fraction. Before 1899-12-30 the day is negative, so the
// time counts away from zero: 1899-12-29 06:00 is -1.25. Adding it would name the next day
// at the mirrored time.
DateTime CombineDateAndTime(DateTime day, double timeOfDay) {
    return day < 0 ? day - timeOfDay : day + timeOfDay;
}

}  // namespace

DateTime ResolveDateTime(const std::optional<CivilDate>& date, const std::optional<TimeOfDay>& time,
                         DateTime now) {
    if (!date && !time) {
        return now;
    }
    // Today is the day the date layer reads from `now`, which rounds to the millisecond, so
    // the date comes from SplitDate rather than from truncating `now`.
    const CivilDate day = date ? *date : SplitDate(now);
    const DateTime result = MakeDate(day.year, day.month, day.day);
    if (!time) {
        return result;
    }
    return CombineDateAndTime(result,
                              MakeTime(time->hour, time->minute, time->second, time->millisecond));
}

}  // namespace youbi
