// The five patterns of the configuration page, each compiled when its text changes and
// written for every date the window shows. They are compiled against a copy of the
// process-wide tables: a locale reload and the English day-name option change those without
// telling the window, so whenever they differ from the copy, the copy is taken again and
// every pattern compiled again.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/date_time.h"
#include "dateformat/date_pattern.h"
#include "dateformat/locale_tables.h"

namespace youbi {

class DateTextPatterns {
  public:
    static constexpr int kCount = 5;

    DateTextPatterns() = default;
    // The compiled patterns point into this object's own tables.
    DateTextPatterns(const DateTextPatterns&) = delete;
    DateTextPatterns& operator=(const DateTextPatterns&) = delete;

    // Compiles the pattern unless it is the one already compiled for `index`.
    void SetPattern(int index, std::string_view pattern);

    // The texts of the five patterns for `value`, as FormatDatePattern gives them with the
    // process-wide tables of now.
    std::array<std::string, kCount> Texts(DateTime value);

  private:
    DateLocaleTables tables_;
    std::array<std::string, kCount> patterns_;
    std::array<std::optional<CompiledPattern>, kCount> compiled_;
};

}  // namespace youbi
