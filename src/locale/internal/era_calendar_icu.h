// The era calendar of a locale, read from ICU's data once into a table of eras and answered
// from that table: the formatter asks for every era token, and an ICU calendar is neither
// cheap to ask nor safe to share.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "locale/internal/era_table.h"

namespace youbi {

// One era as ICU's supplemental calendar data writes it.
struct EraRule {
    int index = 0;              // the era's number in the calendar, 0 for the first
    std::array<int, 3> date{};  // year, month, day on which it begins (counted back: ends)
    bool countsBack = false;    // its years count down to 1 in its last year
    bool tentative = false;     // a coming era that has no name yet
};

// The era table of the rules over 0001-01-01 … 9999-12-31, named by era number from names:
// the rules in the order of their numbers, cut before the first tentative one unless
// withTentative. The earliest era that reaches into the range also covers the days before
// it. Empty when the eras do not follow one another (only the first may count back, and it
// must end on the day before the second begins).
std::vector<EraSpan> EraSpansFromRules(std::vector<EraRule> rules,
                                       const std::vector<std::string>& names, bool withTentative);

// The eras of the calendar that ICU gives icuLocaleId ("ja_JP@calendar=japanese",
// "zh_TW@calendar=roc", "th_TH@calendar=buddhist", "en_US@calendar=gregorian"), named in that
// locale's language with ICU's abbreviated era names ("昭和", "民國", "AD").
//
// Read from ICU's data, where its calendars read them: the first day (or, for an era counted
// backwards, the last day) of every era from the supplemental calendar data, as year, month
// and day of the proleptic Gregorian calendar, and the names from the locale's calendar
// data. An era's year 1 is the year in which it begins, or for an era counted backwards the
// year in which it ends. Eras marked tentative count only when ICU_ENABLE_TENTATIVE_ERA is
// "true", as in ICU's Japanese calendar. Null when ICU has no eras for the calendar, or when
// they are not in order.
std::shared_ptr<const EraTableCalendar> CreateIcuEraCalendar(const std::string& icuLocaleId);

// The same era calendar, read on its first question instead of now: the locale tables are
// loaded at every start and settings change, and most patterns write no era. Never null; a
// calendar that ICU has no eras for answers false to every question. Safe to ask from several
// threads at once.
std::shared_ptr<const EraCalendar> CreateLazyIcuEraCalendar(std::string icuLocaleId);

}  // namespace youbi
