// The patterns the main window shows, compiled against the window's own copy of the locale
// tables: the five patterns of the configuration page, each compiled when its text changes,
// and the year grid's era year "ge" and its speech "gge'年'". A locale reload and the English
// day-name option change the tables the copy is taken from; the window says so
// (SourceChanged) and the copy is taken again, and every pattern compiled again, at the next
// use.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/date_time.h"
#include "dateformat/compiled_pattern.h"
#include "dateformat/locale_tables.h"
#include "locale/date_locale.h"

namespace youbi {

class DateTextPatterns {
  public:
    static constexpr int kCount = 5;

    // `source` (the process-wide tables in the program) must outlive this object.
    explicit DateTextPatterns(const DateLocaleTables& source = DateLocale());
    // The compiled patterns point into this object's own tables.
    DateTextPatterns(const DateTextPatterns&) = delete;
    DateTextPatterns& operator=(const DateTextPatterns&) = delete;

    // The source tables changed: the next use copies them and compiles everything again.
    void SourceChanged() { stale_ = true; }

    // Compiles the pattern unless it is the one already compiled for `index`.
    void SetPattern(int index, std::string_view pattern);

    // The texts of the five patterns for `value`.
    std::array<std::string, kCount> Texts(DateTime value);

    // "ge": the era and era year of a year grid cell ("昭55").
    const CompiledPattern& EraYearCell();
    // "gge'年'": the same in full, as a screen reader says it ("昭和55年").
    const CompiledPattern& EraYearSpeech();

  private:
    void Refresh();

    const DateLocaleTables& source_;
    DateLocaleTables tables_;
    bool stale_ = true;
    std::array<std::string, kCount> patterns_;
    std::array<std::optional<CompiledPattern>, kCount> compiled_;
    std::optional<CompiledPattern> eraYearCell_;
    std::optional<CompiledPattern> eraYearSpeech_;
};

}  // namespace youbi
