// Random patterns and random date-times: whatever the bytes, the output is well-formed
// UTF-8, within the limit and the same as a plain second reading of the rules gives; random
// texts through ParseIntegerOr never misbehave.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/date_time.h"
#include "dateformat/date_pattern.h"
#include "support/pattern_tables.h"
#include "text/code_page.h"
#include "text/integer_text.h"

namespace youbi {
namespace {

// With a fixed seed, a run repeats the same sequence on the same standard library, so the index i
// printed by a failed check leads back to its pattern and date.
constexpr std::uint32_t kSeed = 20'240'501;
constexpr int kIterations = 60'000;

// Pieces that make the formatter take its interesting paths, next to raw bytes.
constexpr std::string_view kPieces[] = {
    "y",    "yy",    "yyyy",   "m",        "mm",   "mmm",  "mmmm", "n",   "d",    "ddd",
    "dddd", "ddddd", "dddddd", "h",        "hh",   "s",    "z",    "zzz", "t",    "tt",
    "c",    "g",     "gg",     "e",        "ee",   "eee",  "a",    "aaa", "aaaa", "am/pm",
    "a/p",  "ampm",  "AM/PM",  "'",        "\"",   "/",    ":",    " ",   "x",    "年",
    "ｱ",    "😀",     "é",      "\xE5\xB9", "\x80", "\xFF", "元",   "''",
};

// A second, deliberately plain reading of the pattern rules: byte by byte, every field taken
// from the date layer where it is needed, output appended one character at a time. It shares
// no code with the formatter beyond the date layer and the code-page widths.
class ReferenceFormatter {
  public:
    // The tables are held by reference and must outlive the object. Output, byte count and stop
    // flag are not reset by Format, so each pattern and date needs a fresh object, as the tests do
    // with a temporary.
    ReferenceFormatter(const DateLocaleTables& tables, DateTime value)
        : tables_(tables), value_(value) {}

    // An empty pattern is read as "C", the general date, and not as empty output.
    std::string Format(std::string_view pattern) {
        Level(pattern.empty() ? std::string_view("C") : pattern, 0);
        return out_;
    }

  private:
    // All output passes through here, so the limit is applied in one place, character by
    // character. The charge is the character's width in the ANSI code page, not its UTF-8 length.
    void Put(std::string_view text) {
        std::size_t i = 0;
        while (i < text.size() && !stopped_) {
            const Utf8Char ch = DecodeUtf8(text.substr(i));
            const auto bytes =
                static_cast<std::size_t>(CodePageCharBytes(tables_.AnsiCodePage, ch));
            // Reaching the limit exactly is allowed. The first character that would pass it stops
            // the output for good, so a narrower one later cannot slip into the remaining byte.
            if (used_ + bytes > kMaxFormatBytes) {
                stopped_ = true;
                return;
            }
            used_ += bytes;
            out_ += ch.valid ? std::string(text.substr(i, ch.size)) : std::string("\uFFFD");
            i += ch.size;
        }
    }

    // `digits` is a minimum width: 5 with 2 digits gives "05", while 123 with 1 digit stays "123".
    // The sign is added after the padding and does not count towards the width.
    void PutNumber(long value, int digits) {
        std::string text = std::to_string(value < 0 ? -value : value);
        while (static_cast<int>(text.size()) < digits) {
            text.insert(text.begin(), '0');
        }
        Put((value < 0 ? "-" : "") + text);
    }

    // Changes ASCII letters alone and ignores the C locale, so bytes of 0x80 and above pass
    // through unchanged.
    static char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

    // Compares without regard to case, but `upper` must itself be in capitals. `i` must not exceed
    // text.size(), or the unsigned subtraction would wrap round.
    static bool At(std::string_view text, std::size_t i, std::string_view upper) {
        if (text.size() - i < upper.size()) {
            return false;
        }
        for (std::size_t k = 0; k < upper.size(); ++k) {
            if (Upper(text[i + k]) != upper[k]) {
                return false;
            }
        }
        return true;
    }

    // Depth 0 is the pattern itself and depth 1 a layout it names; anything deeper writes nothing,
    // so a layout that refers to itself still ends. `last` and `twelve` belong to one level: an
    // am/pm marker in the pattern does not change the hours of a layout inside it.
    void Level(std::string_view text, int depth) {
        if (depth >= 2) {
            return;
        }
        const CivilDate date = SplitDate(value_);
        const TimeOfDay time = SplitTime(value_);
        const int weekday = WeekdayNumber(value_);
        // The latest letter token, needed to tell minutes from months. Separators and quoted text
        // leave it alone, so the m in "h:m" still follows an H.
        char last = ' ';
        bool twelve = false;
        std::size_t i = 0;
        while (i < text.size()) {
            const Utf8Char ch = DecodeUtf8(text.substr(i));
            // Outside quotes a character of two code-page bytes is dropped and also breaks the
            // link between h and m: where 年 takes two bytes, the m in "h年m" is the month. Other
            // non-ASCII characters are written and leave `last` as it was.
            if (ch.size > 1 || !ch.valid || ch.code >= 0x80) {
                if (CodePageCharBytes(tables_.AnsiCodePage, ch) == 2) {
                    last = ' ';
                } else {
                    Put(text.substr(i, ch.size));
                }
                i += ch.size;
                continue;
            }
            const char starter = text[i++];
            char token = Upper(starter);
            if (token >= 'A' && token <= 'Z') {
                // An M right after an hour means minutes. It is then remembered as N, so in
                // "h:m:m" the first m is the minute and the second the month.
                if (token == 'M' && last == 'H') {
                    token = 'N';
                }
                last = token;
            }
            std::size_t count = 1;
            // Only these letters form runs, and a run must keep the case of its first letter: "yY"
            // is two fields of one letter each. A is absent because its case matches whole markers
            // itself.
            if (std::string_view("YMNDGEHSZTC").find(token) != std::string_view::npos) {
                while (i < text.size() && text[i] == starter) {
                    ++i;
                    ++count;
                }
            }
            switch (token) {
                case 'Y':
                    // One or two letters give two digits, three or more give four: 2005 is "05"
                    // for "y" and "2005" for "yyy".
                    count <= 2 ? PutNumber(date.year % 100, 2) : PutNumber(date.year, 4);
                    break;
                case 'M':
                    // For one or two letters the count doubles as the minimum width: March is "3"
                    // for "m" and "03" for "mm".
                    if (count <= 2) {
                        PutNumber(date.month, static_cast<int>(count));
                    } else {
                        Put(count == 3 ? tables_.AbbrevMonthNames[date.month]
                                       : tables_.FullMonthNames[date.month]);
                    }
                    break;
                case 'N':
                    // Longer runs stay at two digits. This also holds for an M turned into N, so
                    // "h:mmmm" shows minutes and not a month name.
                    PutNumber(time.minute, count == 1 ? 1 : 2);
                    break;
                case 'D':
                    if (count <= 2) {
                        PutNumber(date.day, static_cast<int>(count));
                    } else if (count == 3) {
                        Put(tables_.ShortWeekdayNames[weekday]);
                    } else if (count == 4) {
                        Put(tables_.LongWeekdayNames[weekday]);
                    } else {
                        // Five letters stand for the short date layout and six or more for the
                        // long one, read as patterns of their own one level down.
                        Level(count == 5 ? tables_.ShortDateLayout : tables_.LongDateLayout,
                              depth + 1);
                    }
                    break;
                case 'G':
                case 'E':
                    Era(token, count, date);
                    break;
                case 'H': {
                    // The hour comes before its am/pm marker, so the rest of the level is searched
                    // for one. Either quote character toggles `quoted`, whichever opened it, and
                    // an H ends the search even inside quotes. At 15:00 "h h am/pm" gives "15 3
                    // pm": the first search stops at the second h, the second finds the marker.
                    if (!twelve) {
                        bool quoted = false;
                        for (std::size_t k = i; k < text.size(); ++k) {
                            if (text[k] == '\'' || text[k] == '"') {
                                quoted = !quoted;
                            } else if (Upper(text[k]) == 'H') {
                                break;
                            } else if (!quoted && Upper(text[k]) == 'A') {
                                // The first unquoted A settles the matter, even when it is no
                                // marker: with "h aaa am/pm" the hour stays on the 24-hour clock.
                                twelve = At(text, k, "AM/PM") || At(text, k, "A/P") ||
                                         At(text, k, "AMPM");
                                break;
                            }
                        }
                    }
                    int hour = time.hour;
                    if (twelve) {
                        // Hours 0 and 12 both become 12, and 15 becomes 3.
                        hour = hour % 12 == 0 ? 12 : hour % 12;
                    }
                    PutNumber(hour, count == 1 ? 1 : 2);
                    break;
                }
                case 'S':
                    PutNumber(time.second, count == 1 ? 1 : 2);
                    break;
                case 'Z':
                    // The count only pads and never cuts: 7 ms is "7", "07" or "007", but 123 ms
                    // is "123" even for a single z.
                    PutNumber(time.millisecond, count >= 3 ? 3 : static_cast<int>(count));
                    break;
                case 'T':
                    Level(count == 1 ? tables_.ShortTimeLayout : tables_.LongTimeLayout, depth + 1);
                    break;
                case 'C':
                    // Inside a layout the whole field is skipped. Without this test the nested
                    // levels would write nothing, yet the space between them would still appear.
                    if (depth + 1 < 2) {
                        Level(tables_.ShortDateLayout, depth + 1);
                        // Milliseconds are not looked at, so half a second past midnight still
                        // shows the date alone.
                        if (time.hour != 0 || time.minute != 0 || time.second != 0) {
                            Put(" ");
                            Level(tables_.LongTimeLayout, depth + 1);
                        }
                    }
                    break;
                case 'A': {
                    // `i` already stands past the A, and the markers are matched from the A
                    // itself. Longer forms come before their own prefixes: testing "AAA" first
                    // would leave the fourth letter of "AAAA" to be written as text.
                    const std::size_t s = i - 1;
                    const bool am = time.hour < 12;
                    if (At(text, s, "AM/PM")) {
                        // The marker is copied from the pattern, so its case is kept: "Am/pm"
                        // gives "Am" or "pm". "AMPM" takes its text from the tables instead.
                        Put(am ? text.substr(s, 2) : text.substr(s + 3, 2));
                        i = s + 5;
                        twelve = true;
                    } else if (At(text, s, "A/P")) {
                        Put(text.substr(am ? s : s + 2, 1));
                        i = s + 3;
                        twelve = true;
                    } else if (At(text, s, "AMPM")) {
                        Put(am ? tables_.AmText : tables_.PmText);
                        i = s + 4;
                        twelve = true;
                    } else if (At(text, s, "AAAA")) {
                        Put(tables_.LongWeekdayNames[weekday]);
                        i = s + 4;
                    } else if (At(text, s, "AAA")) {
                        Put(tables_.ShortWeekdayNames[weekday]);
                        i = s + 3;
                    } else {
                        Put(text.substr(s, 1));
                    }
                    break;
                }
                case '/':
                case ':': {
                    const char separator =
                        token == '/' ? tables_.DateSeparatorChar : tables_.TimeSeparatorChar;
                    // A NUL separator in the tables means that nothing is written for this
                    // character.
                    if (separator != '\0') {
                        Put(std::string_view(&separator, 1));
                    }
                    break;
                }
                case '\'':
                case '"': {
                    // Only the same quote character closes the text, so "'" can stand inside
                    // double quotes. An unclosed quote takes the rest of the level, and an empty
                    // pair writes nothing. Two-byte characters survive here, unlike outside
                    // quotes.
                    const std::size_t close = text.find(starter, i);
                    const std::size_t stop = close == std::string_view::npos ? text.size() : close;
                    Put(text.substr(i, stop - i));
                    i = close == std::string_view::npos ? text.size() : close + 1;
                    break;
                }
                default:
                    // Copies the original byte and not `token`, which would turn a small letter
                    // into a capital.
                    Put(text.substr(i - 1, 1));
                    break;
            }
        }
    }

    // Without an era table, for year 0, or when the lookup finds no era for the day, the field
    // vanishes without any substitute.
    void Era(char token, std::size_t count, const CivilDate& date) {
        if (!tables_.Era || date.year == 0) {
            return;
        }
        if (token == 'G') {
            std::string name;
            if (!tables_.Era->EraName(date.year, date.month, date.day, name)) {
                return;
            }
            // The name is cut into characters, not bytes, because the short forms pick by
            // position: 昭和 shortens to 昭, and a four-character name such as 中華民國 to its last two,
            // 民國. Two or more letters give the full name.
            std::vector<std::string> chars;
            for (std::size_t k = 0; k < name.size();) {
                const std::size_t size = DecodeUtf8(std::string_view(name).substr(k)).size;
                chars.push_back(name.substr(k, size));
                k += size;
            }
            if (count == 1 && tables_.LocaleLanguage == 17 && !chars.empty()) {
                Put(chars[0]);
            } else if (count == 1 && tables_.LocaleLanguage == 4 &&
                       tables_.LocaleSublanguage == 1 && chars.size() == 4) {
                Put(chars[2] + chars[3]);
            } else {
                Put(name);
            }
            return;
        }
        int year = 0;
        if (!tables_.Era->EraYear(date.year, date.month, date.day, year)) {
            return;
        }
        // Three or more letters do not pad: year 6 is "6" for "e", "06" for "ee" and "6" again for
        // "eee". Only the long form can write 元 for year 1.
        if (count >= 3) {
            year == 1 && tables_.LocaleLanguage == 17 ? Put("元") : PutNumber(year, 1);
        } else {
            PutNumber(year, static_cast<int>(count));
        }
    }

    const DateLocaleTables& tables_;
    DateTime value_;
    std::string out_;
    // Counted in code-page bytes, so it generally differs from out_.size().
    std::size_t used_ = 0;
    // Shared by all levels: once set, the remaining fields are still walked but add nothing.
    bool stopped_ = false;
};

// About a quarter of the pieces are single raw bytes, many of them invalid UTF-8 on their own. No
// pieces at all is possible too, which exercises the empty pattern.
std::string RandomPattern(std::mt19937& random) {
    std::string pattern;
    const int pieces = std::uniform_int_distribution<int>(0, 40)(random);
    for (int i = 0; i < pieces; ++i) {
        if (std::uniform_int_distribution<int>(0, 3)(random) == 0) {
            pattern += static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
        } else {
            pattern += kPieces[std::uniform_int_distribution<std::size_t>(
                0, std::size(kPieces) - 1)(random)];
        }
    }
    // Now and then a long one, to reach the limit.
    if (std::uniform_int_distribution<int>(0, 9)(random) == 0) {
        pattern = pattern + pattern + pattern + pattern + pattern + pattern + pattern;
    }
    return pattern;
}

DateTime RandomDateTime(std::mt19937& random) {
    static const double first = MakeDate(1, 1, 1);
    static const double last = MakeDate(9999, 12, 31);
    // The + 1 gives the last day the same chance as the others, since the floor takes any value
    // within a day back to its start. The floor must come before the time is applied, as the sign
    // of the day decides its direction.
    const double day = std::floor(std::uniform_real_distribution<double>(first, last + 1)(random));
    const double time = std::uniform_real_distribution<double>(0.0, 1.0)(random);
    // Before 1899-12-30 the time of day counts away from zero.
    return day < 0 ? day - time : day + time;
}

TEST(PatternFuzz, OutputIsWellFormedAndWithinTheLimit) {
    std::mt19937 random(kSeed);
    DateLocaleTables japanese = testing::JapaneseTables();
    // Set before the copy into tablesList. The layout brings an era, quoted two-byte text and a
    // nested "t", which lies too deep to write anything when the pattern reaches this layout
    // through "dddddd".
    japanese.LongDateLayout = "gg'元年' dddd, mmmm d, yyyy ampm t";
    const DateLocaleTables tablesList[] = {japanese, testing::EnglishTables(),
                                           testing::TraditionalChineseTables()};
    // One buffer serves all iterations, so text left over from an earlier, longer output would
    // show up as a difference.
    FormatBuffer buffer;
    for (int i = 0; i < kIterations; ++i) {
        const DateLocaleTables& tables = tablesList[i % std::size(tablesList)];
        const std::string pattern = RandomPattern(random);
        const DateTime value = RandomDateTime(random);
        WritePattern(CompilePattern(pattern, tables), value, buffer);
        const std::string_view out = buffer.Text();
        ASSERT_TRUE(IsValidUtf8(out)) << "pattern of " << pattern.size() << " bytes, i=" << i;
        ASSERT_LE(buffer.codePageBytes, kMaxFormatBytes);
        ASSERT_LE(buffer.size, kMaxFormatUtf8Bytes);
        // An invalid byte is written as U+FFFD but charged as the invalid byte, so recounting the
        // output need not give the same total. The recount is therefore limited to valid patterns.
        if (IsValidUtf8(pattern)) {
            ASSERT_EQ(CodePageByteCount(tables.AnsiCodePage, out), buffer.codePageBytes) << i;
        }
        ASSERT_EQ(out, ReferenceFormatter(tables, value).Format(pattern))
            << "pattern '" << pattern << "' at " << value;
        // The one-call form is compared on every sixteenth pattern. As 16 and 3 share no factor,
        // all three tables still take their turn.
        if (i % 16 == 0) {
            ASSERT_EQ(FormatDatePattern(tables, pattern, value), out) << i;
        }
    }
}

// A pattern compiled once and written for several date-times, half of them at midnight so
// that "c" both writes and leaves out its time, gives what the reference gives for each.
TEST(PatternFuzz, ACompiledPatternWritesEachDateAsTheReference) {
    std::mt19937 random(kSeed + 1);
    DateLocaleTables japanese = testing::JapaneseTables();
    japanese.LongDateLayout = "gg'元年' dddd, mmmm d, yyyy ampm t";
    const DateLocaleTables tablesList[] = {japanese, testing::EnglishTables(),
                                           testing::TraditionalChineseTables()};
    FormatBuffer compiledBuffer;
    // A quarter of the patterns with four dates each makes as many writes as the other test.
    for (int i = 0; i < kIterations / 4; ++i) {
        const DateLocaleTables& tables = tablesList[i % std::size(tablesList)];
        const std::string pattern = RandomPattern(random);
        // Compiled outside the date loop, so anything one write left behind in the compiled
        // pattern would spoil the next.
        const CompiledPattern compiled = CompilePattern(pattern, tables);
        for (int k = 0; k < 4; ++k) {
            DateTime value = RandomDateTime(random);
            if (k % 2 == 0) {
                // Truncation is right on both sides of day zero, because negative values count
                // their time away from zero: -2.75 is day -2, while a floor would move it to day
                // -3.
                value = std::trunc(value);
            }
            WritePattern(compiled, value, compiledBuffer);
            ASSERT_EQ(compiledBuffer.Text(), ReferenceFormatter(tables, value).Format(pattern))
                << "pattern '" << pattern << "' at " << value;
        }
    }
}

constexpr char kIntegerAlphabet[] = " +-0123456789abcdefABCDEFxX$";

// Each text is parsed with two different defaults. A failure returns each call's own default,
// while a parsed number is the same both times, so even a text that reads as -7777777 is not
// mistaken for a failure.
TEST(IntegerFuzz, ParseIntegerOrGivesTheDefaultOrAConsistentValue) {
    std::mt19937 random(kSeed);
    constexpr std::int32_t kDefault = -7'777'777;
    for (int i = 0; i < kIterations; ++i) {
        std::string text;
        // Covers the empty text and lengths beyond the ten digits of the largest 32-bit value, so
        // overflow is reached as well.
        const int length = std::uniform_int_distribution<int>(0, 14)(random);
        for (int k = 0; k < length; ++k) {
            // One character in ten is a raw byte. The - 2 leaves out the terminating NUL: sizeof
            // is 29, and the last usable index is 27, the "$".
            text += std::uniform_int_distribution<int>(0, 9)(random) == 0
                        ? static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random))
                        : kIntegerAlphabet[std::uniform_int_distribution<std::size_t>(
                              0, sizeof kIntegerAlphabet - 2)(random)];
        }
        const std::int32_t value = ParseIntegerOr(text, kDefault);
        const std::int32_t again = ParseIntegerOr(text, kDefault + 1);
        if (value == kDefault && again == kDefault + 1) {
            continue;  // not a number
        }
        ASSERT_EQ(value, again) << "the default leaked into a parsed value: '" << text << "'";
        // Writing the value out and reading it back must return it, whatever form the random text
        // had.
        ASSERT_EQ(ParseIntegerOr(IntegerText(value), kDefault + 1), value) << text;
        // A number needs at least one decimal or hexadecimal digit; blanks, a sign or a "$" alone
        // must give the default.
        ASSERT_NE(text.find_first_of("0123456789abcdefABCDEF"), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace youbi
