// The date pattern language: a pattern such as "yyyy'/'mm'/'dd'('aaa')'" rendered for a
// date-time through the locale tables. The formatter never fails: characters without a
// meaning are copied, double-byte characters outside quotes are dropped, a layout nested too
// deep gives nothing and output beyond MaxFormatBytes code-page bytes is dropped. Text is
// UTF-8 in and out; see code_page.h for how characters are counted and what happens to
// invalid UTF-8.
//
// A pattern is compiled once (CompilePattern) and written for each date-time
// (WritePattern); FormatDatePattern does both, for a pattern written once.
//
// Choices worth knowing:
// - The limit never splits a character: the first character that does not fit whole ends
//   the output, so the text stays valid UTF-8; half a double-byte character would not.
// - Era years are numbers like any other and never cut: "e" gives at least one digit, "ee"
//   at least two, so a Republic year 113 or a Western era year 2024 stays whole.
// - "eee" and longer give the era year unpadded, and 元 for the first year of an era when
//   the locale's language is Japanese, as in 平成元年.
// - A date-time that the date layer cannot split (NaN, infinite, beyond about 1e11 days)
//   formats with every field zero and empty names instead of failing.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "calendar/date_time.h"
#include "dateformat/compiled_pattern.h"
#include "dateformat/locale_tables.h"

namespace youbi {

// The output limit, in bytes of the locale's ANSI code page.
inline constexpr std::size_t kMaxFormatBytes = 256;

// A code-page byte can take up to three UTF-8 bytes (a half-width katakana in 932, the euro
// sign in 1252, an invalid input byte written as U+FFFD); a double-byte character at most
// four for its two.
inline constexpr std::size_t kMaxFormatUtf8Bytes = 3 * kMaxFormatBytes;

// Room for one formatted text, filled without touching the heap. The bytes are char8_t so
// that the formatter's stores into them cannot alias its own counters; they read as char.
struct FormatBuffer {
    // NUL-terminated after formatting. The bytes beyond the terminator's let the writer copy
    // a short literal as one 8-byte word wherever it may end.
    std::array<char8_t, kMaxFormatUtf8Bytes + 8> data;
    std::size_t size = 0;           // UTF-8 bytes used
    std::size_t codePageBytes = 0;  // the same text measured in the code page

    std::string_view Text() const { return {reinterpret_cast<const char*>(data.data()), size}; }
};

// The steps of `pattern` for `tables`, which the result keeps a reference to: its names
// and its era calendar are read at every write. An empty pattern is "C".
CompiledPattern CompilePattern(std::string_view pattern, const DateLocaleTables& tables);

// What writing a pattern reads of a date-time: its date, its weekday (1 = Sunday .. 7 =
// Saturday) and its millisecond of the day. A date-time that the date layer cannot split (NaN,
// infinite, beyond about 1e11 days) has every field zero and weekday 0, whose names are empty.
struct PatternFields {
    CivilDate date;
    unsigned weekday;
    unsigned millisecond;
};

PatternFields FieldsOfDateTime(DateTime value);

// The fields of a date of 0001-01-01..9999-12-31 and a time of day, as FieldsOfDateTime gives
// them for the date-time the two make: a date read as text is written without being encoded
// as a day serial and decoded again (youbi-format --dates-from; bench/README.md).
PatternFields FieldsOfDate(const CivilDate& date, const TimeOfDay& time);

// Writes the compiled pattern for `value` into `out`, replacing what it held, and returns
// the number of UTF-8 bytes written. Allocates nothing itself; only an era calendar that
// allocates does.
std::size_t WritePattern(const CompiledPattern& compiled, DateTime value, FormatBuffer& out);
std::size_t WritePattern(const CompiledPattern& compiled, const PatternFields& fields,
                         FormatBuffer& out);

std::string WritePattern(const CompiledPattern& compiled, DateTime value);

// Compiles and writes; keeps nothing between calls.
std::string FormatDatePattern(const DateLocaleTables& tables, std::string_view pattern,
                              DateTime value);

}  // namespace youbi
