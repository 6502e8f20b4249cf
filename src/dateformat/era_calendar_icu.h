// The era calendar of a locale, read from ICU once into a table of eras and answered from
// that table: the formatter asks for every era token, and an ICU calendar is neither cheap
// to ask nor safe to share.
#pragma once

#include <cstdint>
#include <memory>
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

enum class EraSearch {
    EraRules,  // ask the calendar where each era begins, and prove each answer
    Halving,   // find every change of the era field by halving the range
};

// The first days of the eras of the calendar that ICU gives icuLocaleId over 0001-01-01 …
// 9999-12-31, days since 1970-01-01, the first being 0001-01-01 itself. Empty when ICU
// cannot open the calendar, or with EraRules when an answer of the rules fails its proof.
std::vector<std::int32_t> IcuEraStarts(const std::string& icuLocaleId, EraSearch search);

// The eras of the calendar that ICU gives icuLocaleId ("ja_JP@calendar=japanese",
// "zh_TW@calendar=roc", "en_US@calendar=gregorian"), named in that locale's language with
// ICU's abbreviated era names ("昭和", "民國", "AD"). The calendar is taken as proleptic
// Gregorian, as our dates are. Null when ICU cannot open the calendar.
std::shared_ptr<const EraTableCalendar> CreateIcuEraCalendar(const std::string& icuLocaleId);

}  // namespace youbi
