// The era table found by asking ICU's calendar itself, day by day: the reference that the
// table read from ICU's data is checked against.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "locale/internal/era_calendar_icu.h"

namespace youbi {

enum class EraSearch {
    EraRules,  // ask the calendar where each era begins, and prove each answer
    Halving,   // find every change of the era field by halving the range
};

// The first days of the eras of the calendar that ICU gives icuLocaleId over 0001-01-01 …
// 9999-12-31, days since 1970-01-01, the first being 0001-01-01 itself. Empty when ICU
// cannot open the calendar, or with EraRules when an answer of the rules fails its proof.
std::vector<std::int32_t> IcuEraStarts(const std::string& icuLocaleId, EraSearch search);

// The era table of the calendar with the boundaries that IcuEraStarts finds, the era years
// read from ICU's calendar at each boundary and the names that ICU's formatter writes for
// "G"; the calendar taken as proleptic Gregorian. Null when ICU cannot open the calendar.
std::shared_ptr<const EraTableCalendar> SearchIcuEraCalendar(const std::string& icuLocaleId);

}  // namespace youbi
