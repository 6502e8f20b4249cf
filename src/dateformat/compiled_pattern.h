// A date pattern compiled for one set of locale tables: the list of steps that writing it
// takes, with every decision that depends only on the pattern and the tables already made.
// CompilePattern (date_pattern.h) builds it, WritePattern follows it for each date-time.
//
// What the steps no longer need to know: quotes, run counts, which M is a minute, which H is
// on the twelve-hour clock, which a-family form matched, the layouts (their steps are in
// line), the separators and which characters outside quotes are dropped. What stays for the
// writing: the date and time fields, the names (the English day-name option rewrites them in
// place), the era calendar and the room left.
#pragma once

#include <cstdint>
#include <vector>

#include "dateformat/locale_tables.h"
#include "text/code_page.h"

namespace youbi {

enum class StepKind : std::uint8_t {
    Literal,         // characters that all have the same size and width
    HalfDayLetters,  // text: the pattern's own letters, the morning form then the afternoon one
    TwoDigitYear,    // year mod 100
    Year,
    Month,
    Day,
    Hour,
    TwelveHour,  // hour on the twelve-hour clock: 0 is 12, 13..23 are 1..11
    Minute,
    Second,
    Millisecond,
    ShortDayName,
    LongDayName,
    AbbrevMonthName,
    FullMonthName,
    HalfDayText,           // AmText or PmText
    EraName,               // the era name as the calendar gives it
    EraNameFirstChar,      // its first character
    EraNameLastTwoOfFour,  // its last two characters when it has exactly four, else all
    EraYear,
    EraYearJapaneseLong,  // the era year unpadded, 元 for the first year
    SkipUnlessTimeOfDay,  // skips `skip` steps when hour, minute and second are all zero
};

// Every step but a skip may start with a literal: a Literal step's own text, or the short
// literal that came just before a field, written first by the same step.
struct PatternStep {
    StepKind kind;
    std::uint8_t digits = 0;          // numbers: the least number of digits; HalfDayLetters:
                                      // the letters of each form
    std::uint8_t charBytes = 0;       // the literal: UTF-8 bytes of each character
    std::uint8_t charWidth = 0;       // the literal: code-page bytes of each character
    std::uint16_t size = 0;           // the literal: UTF-8 bytes, 0 for none
    std::uint16_t codePageBytes = 0;  // the literal: code-page bytes
    std::uint32_t offset = 0;         // where the step's text starts in Text()
    std::uint32_t skip = 0;           // SkipUnlessTimeOfDay: the steps it skips
    char text[8] = {};                // the literal again, when it fits here
};

class CompiledPattern {
  public:
    // Names and the era calendar are read from `tables` at every write, so the compiled
    // pattern must not outlive them.
    explicit CompiledPattern(const DateLocaleTables& tables)
        : tables_(&tables), page_(tables.AnsiCodePage) {}

    const DateLocaleTables& Tables() const { return *tables_; }
    const CodePage& Page() const { return page_; }
    const std::vector<PatternStep>& Steps() const { return steps_; }
    const char* Text() const { return text_.data(); }
    // Whether compiling took a layout of the tables (c, ddddd, dddddd, t, tt): if not, the
    // layouts may change without changing the steps.
    bool ReadsLayouts() const { return readsLayouts_; }

  private:
    friend class StepBuilder;

    const DateLocaleTables* tables_;
    CodePage page_;
    std::vector<PatternStep> steps_;
    std::vector<char> text_;  // the literals' converted text, one after the other
    bool readsLayouts_ = false;
};

}  // namespace youbi
