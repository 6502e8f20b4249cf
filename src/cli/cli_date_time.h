// Which date-time youbi-format renders, given the date and time the command line named.
#pragma once

#include <optional>

#include "calendar/date_time.h"

namespace youbi {

// The date at the time; the date at 00:00; today (the day of `now`) at the time; or `now`.
DateTime ResolveDateTime(const std::optional<CivilDate>& date, const std::optional<TimeOfDay>& time,
                         DateTime now);

}  // namespace youbi
