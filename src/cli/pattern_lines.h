// The text youbi-format prints for its patterns: one line per pattern.
#pragma once

#include <string>
#include <vector>

#include "calendar/date_time.h"
#include "dateformat/date_pattern.h"
#include "dateformat/locale_tables.h"

namespace youbi {

// youbi-format's patterns compiled against `tables`: the given ones, or the five default
// patterns when `patterns` is empty.
std::vector<CompiledPattern> CompileToolPatterns(const DateLocaleTables& tables,
                                                 const std::vector<std::string>& patterns);

// The patterns compiled once, for printing them for any number of date-times; the five
// default patterns when `patterns` is empty. Keeps a reference to `tables`.
class CompiledPatternLines {
  public:
    CompiledPatternLines(const DateLocaleTables& tables, const std::vector<std::string>& patterns);

    // Each pattern written for `value` and ended with a newline.
    std::string Lines(DateTime value) const;

  private:
    std::vector<CompiledPattern> compiled_;
};

// The same for one date-time.
std::string PatternLines(const DateLocaleTables& tables, const std::vector<std::string>& patterns,
                         DateTime value);

}  // namespace youbi
