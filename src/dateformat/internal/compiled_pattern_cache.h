// The patterns that one-call formatting compiled last, kept so that formatting the same
// pattern again is a comparison and a write instead of a compile and a write.
//
// An entry serves only the same tables object with the same compiler inputs as when it was
// compiled: the pattern bytes, the two separators, the language, the sublanguage, the code
// page and, when the pattern expanded one, the four layouts are compared on every use. A reload or
// an edit of the tables, or another tables object that happens to sit at the same address,
// therefore compiles afresh; what a write reads of the tables (names, half-day texts, the era
// calendar) it reads from the tables object itself every time, as any compiled pattern does.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "dateformat/compiled_pattern.h"
#include "dateformat/inline_vector.h"
#include "dateformat/locale_tables.h"

namespace youbi {

class CompiledPatternCache {
  public:
    // Longer patterns are compiled for each call and not kept, so that the cache stays small.
    static constexpr std::size_t kMaxPatternBytes = 256;
    static constexpr std::size_t kEntries = 4;

    // The compiled form of `pattern` for `tables`, valid until the next call.
    const CompiledPattern& Get(std::string_view pattern, const DateLocaleTables& tables);

  private:
    using Text = InlineVector<char, 48>;

    // What CompilePattern reads: the key of an entry.
    struct Inputs {
        const DateLocaleTables* tables = nullptr;
        InlineVector<char, 64> pattern;
        Text shortDateLayout;
        Text longDateLayout;
        Text shortTimeLayout;
        Text longTimeLayout;
        char dateSeparator = '\0';
        char timeSeparator = '\0';
        int language = 0;
        int sublanguage = 0;
        int codePage = 0;

        void Set(std::string_view pattern, const DateLocaleTables& tables);
    };

    struct Entry {
        Inputs inputs;
        std::optional<CompiledPattern> compiled;

        bool Match(std::string_view pattern, const DateLocaleTables& tables) const;
    };

    std::array<Entry, kEntries> entries_;
    std::size_t next_ = 0;                     // the entry that the next miss replaces
    std::optional<CompiledPattern> uncached_;  // the last pattern too long to keep
};

}  // namespace youbi
