// An era calendar answered from a table of eras, however the table was read: from ICU's
// calendars on Linux, from the Windows era data on Windows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dateformat/locale_tables.h"

namespace youbi {

// One era of a calendar whose years change on the first of January, as the Japanese, ROC,
// Buddhist and Gregorian calendars do.
struct EraSpan {
    std::int32_t firstDay = 0;  // the era's first day, days since 1970-01-01
    int firstCivilYear = 0;     // the Gregorian year of that day
    int eraYearAtStart = 0;     // the era year of that day
    int yearStep = 1;           // -1 for an era counted backwards (ROC's years before 1912)
    std::string name;           // UTF-8; empty when the locale has no name for the era
};

// Dates are proleptic Gregorian, 0001-01-01 … 9999-12-31; outside that range, before the
// first era and wherever the era year would be below 1 the date cannot be rendered.
class EraTableCalendar final : public EraCalendar {
  public:
    // spans: sorted by firstDay, the first one at or before 0001-01-01 to cover the range.
    explicit EraTableCalendar(std::vector<EraSpan> spans);

    bool EraName(int year, int month, int day, std::string& out) const override;
    bool EraYear(int year, int month, int day, int& out) const override;

    const std::vector<EraSpan>& Spans() const { return spans_; }

  private:
    const EraSpan* Find(int year, int month, int day, int& eraYear) const;

    std::vector<EraSpan> spans_;
};

// Days since 1970-01-01 of a proleptic Gregorian date within 0001-01-01 … 9999-12-31;
// nullopt outside that range or for a date that does not exist.
std::optional<std::int32_t> EraTableDay(int year, int month, int day);

}  // namespace youbi
