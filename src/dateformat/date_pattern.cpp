#include "date_pattern.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

#include "code_page.h"
#include "pattern_output.h"

namespace youbi {
namespace {

// The pattern itself is level 1 and a layout it expands level 2; a layout token inside a
// layout would be level 3 and gives nothing, which also ends any self-reference.
constexpr int MaxDepth = 2;

// Beyond this many days the millisecond count of the date layer leaves the 64-bit range.
constexpr double SplittableDays = 1e11;

constexpr char JapaneseFirstYear[] = "元";

char AsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// An ASCII character that the walk only copies: no token starts with it.
constexpr std::array<bool, 128> PlainCharacters = [] {
    std::array<bool, 128> plain{};
    for (int c = 0; c < 128; ++c) {
        plain[c] = true;
    }
    for (const char c : std::string_view("YMNDGEHSZTCA/:'\"")) {
        plain[static_cast<unsigned char>(c)] = false;
        if (c >= 'A' && c <= 'Z') {
            plain[static_cast<unsigned char>(c - 'A' + 'a')] = false;
        }
    }
    return plain;
}();

bool IsPlain(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x80 && PlainCharacters[byte];
}

bool StartsWithNoCase(std::string_view text, std::string_view upperPrefix) {
    if (text.size() < upperPrefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < upperPrefix.size(); ++i) {
        if (AsciiUpper(text[i]) != upperPrefix[i]) {
            return false;
        }
    }
    return true;
}

bool StartsTwelveHourMarker(std::string_view text) {
    return StartsWithNoCase(text, "AM/PM") || StartsWithNoCase(text, "A/P") ||
           StartsWithNoCase(text, "AMPM");
}

// The bytes of the first `count` characters of `text`.
std::size_t PrefixBytes(std::string_view text, std::size_t count) {
    std::size_t bytes = 0;
    while (count > 0 && bytes < text.size()) {
        bytes += DecodeUtf8(text.substr(bytes)).size;
        --count;
    }
    return bytes;
}

std::size_t CharCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t bytes = 0; bytes < text.size(); ++count) {
        bytes += DecodeUtf8(text.substr(bytes)).size;
    }
    return count;
}

// One formatting call. Every level formats the same date-time, so the fields are decoded
// once for the call, on first need, and shared by the levels.
class Call {
  public:
    Call(const DateLocaleTables& tables, DateTime value, PatternOutput& out)
        : tables(tables),
          out(out),
          value_(value),
          splittable_(std::isfinite(value) && std::fabs(value) < SplittableDays) {}

    const CivilDate& Date() {
        if (!haveDate_) {
            date_ = splittable_ ? SplitDate(value_) : CivilDate{0, 0, 0};
            haveDate_ = true;
        }
        return date_;
    }

    const TimeOfDay& Time() {
        if (!haveTime_) {
            time_ = splittable_ ? SplitTime(value_) : TimeOfDay{0, 0, 0, 0};
            haveTime_ = true;
        }
        return time_;
    }

    // 1..7, or 0 (an empty name) for a date-time the date layer cannot split.
    unsigned Weekday() {
        if (weekday_ < 0) {
            if (haveDate_ && date_.year != 0) {
                // The date is at hand: its weekday costs less than decoding the value again.
                using namespace std::chrono;
                const sys_days day{year{date_.year} / month{date_.month} / date_.day};
                weekday_ = static_cast<int>(weekday{day}.c_encoding()) + 1;
            } else {
                weekday_ = splittable_ ? WeekdayNumber(value_) : 0;
            }
        }
        return static_cast<unsigned>(weekday_);
    }

    const DateLocaleTables& tables;
    PatternOutput& out;
    int depth = 0;

  private:
    DateTime value_;
    bool splittable_;
    bool haveDate_ = false;
    bool haveTime_ = false;
    int weekday_ = -1;
    CivilDate date_{};
    TimeOfDay time_{};
};

// One pattern level: the pattern itself, or a locale layout that one of its tokens expands.
// The walk keeps its position and last letter token in locals; helpers take the position
// after the token's starter and return the position after everything they consumed.
class Level {
  public:
    Level(Call& call, std::string_view text)
        : call_(call), begin_(text.data()), end_(text.data() + text.size()) {}

    void Run();

  private:
    // The run of bytes equal to the starter, which is just behind `p`.
    std::size_t RunLength(const char*& p, char starter) const {
        const char* q = p;
        while (q < end_ && *q == starter) {
            ++q;
        }
        const auto count = static_cast<std::size_t>(q - p) + 1;
        p = q;
        return count;
    }

    std::string_view Rest(const char* p) const { return {p, static_cast<std::size_t>(end_ - p)}; }

    const CivilDate& Date() { return call_.Date(); }
    const TimeOfDay& Time() { return call_.Time(); }
    unsigned Weekday() { return call_.Weekday(); }

    void Nested(std::string_view layout);
    void PutHour(const char* p, std::size_t count);
    const char* PutAFamily(const char* starter);
    void PutEraName(std::size_t count);
    void PutEraYear(std::size_t count);

    Call& call_;
    const char* const begin_;
    const char* const end_;
    bool twelveHour_ = false;
};

void Level::Nested(std::string_view layout) {
    if (call_.depth >= MaxDepth) {
        return;
    }
    ++call_.depth;
    Level(call_, layout).Run();
    --call_.depth;
}

void Level::PutHour(const char* p, std::size_t count) {
    if (!twelveHour_) {
        bool inQuotes = false;
        for (; p < end_; ++p) {
            const char c = *p;
            if (c == '\'' || c == '"') {
                inQuotes = !inQuotes;
            } else if (c == 'h' || c == 'H') {
                break;
            } else if (!inQuotes && (c == 'a' || c == 'A')) {
                twelveHour_ = StartsTwelveHourMarker(Rest(p));
                break;
            }
        }
    }
    unsigned hour = Time().hour;
    if (twelveHour_) {
        hour %= 12;
        if (hour == 0) {
            hour = 12;
        }
    }
    call_.out.PutNumber(hour, count == 1 ? 1 : 2);
}

const char* Level::PutAFamily(const char* starter) {
    // The four letters after the starter, upper-cased once; '\0' past the end of the level.
    char next[4] = {};
    for (std::size_t i = 0; i < 4 && starter + 1 + i < end_; ++i) {
        next[i] = AsciiUpper(starter[1 + i]);
    }
    PatternOutput& out = call_.out;
    if (next[0] == 'M' && next[1] == '/' && next[2] == 'P' && next[3] == 'M') {
        const bool morning = Time().hour < 12;
        out.PutAscii(morning ? starter[0] : starter[3]);
        out.PutAscii(morning ? starter[1] : starter[4]);
        twelveHour_ = true;
        return starter + 5;
    }
    if (next[0] == '/' && next[1] == 'P') {
        out.PutAscii(Time().hour < 12 ? starter[0] : starter[2]);
        twelveHour_ = true;
        return starter + 3;
    }
    if (next[0] == 'M' && next[1] == 'P' && next[2] == 'M') {
        out.PutText(Time().hour < 12 ? call_.tables.AmText : call_.tables.PmText);
        twelveHour_ = true;
        return starter + 4;
    }
    if (next[0] == 'A' && next[1] == 'A') {
        if (next[2] == 'A') {
            out.PutText(call_.tables.LongWeekdayNames[Weekday()]);
            return starter + 4;
        }
        out.PutText(call_.tables.ShortWeekdayNames[Weekday()]);
        return starter + 3;
    }
    out.PutAscii(starter[0]);
    return starter + 1;
}

void Level::PutEraName(std::size_t count) {
    const EraCalendar* era = call_.tables.Era.get();
    const CivilDate& date = Date();
    // Short era names fit the string's own storage, so asking costs no allocation here.
    std::string name;
    if (era == nullptr || date.year == 0 || !era->EraName(date.year, date.month, date.day, name)) {
        return;
    }
    std::string_view shown = name;
    if (count == 1) {
        const DateLocaleTables& tables = call_.tables;
        if (tables.LocaleLanguage == 17) {
            shown = shown.substr(0, PrefixBytes(shown, 1));
        } else if (tables.LocaleLanguage == 4 && tables.LocaleSublanguage == 1 &&
                   CharCount(shown) == 4) {
            shown.remove_prefix(PrefixBytes(shown, 2));
        }
    }
    call_.out.PutText(shown);
}

void Level::PutEraYear(std::size_t count) {
    const EraCalendar* era = call_.tables.Era.get();
    const CivilDate& date = Date();
    int year = 0;
    if (era == nullptr || date.year == 0 || !era->EraYear(date.year, date.month, date.day, year)) {
        return;
    }
    if (count >= 3) {
        if (year == 1 && call_.tables.LocaleLanguage == 17) {
            call_.out.PutText(JapaneseFirstYear);
        } else {
            call_.out.PutSignedNumber(year, 1);
        }
        return;
    }
    // An era year of three or more digits (a Gregorian or Buddhist era) is written whole:
    // cutting it to two digits would name another year.
    call_.out.PutSignedNumber(year, count == 1 ? 1 : 2);
}

void Level::Run() {
    const DateLocaleTables& tables = call_.tables;
    PatternOutput& out = call_.out;
    const char* p = begin_;
    char lastLetter = ' ';
    while (p < end_ && !out.Full()) {
        if (static_cast<unsigned char>(*p) >= 0x80) {
            const Utf8Char ch = DecodeUtf8(Rest(p));
            if (out.Page().CharBytes(ch) == 2) {
                lastLetter = ' ';
            } else {
                out.PutText({p, ch.size});
            }
            p += ch.size;
            continue;
        }
        const char starter = *p++;
        char token = AsciiUpper(starter);
        if (token >= 'A' && token <= 'Z') {
            if (token == 'M' && lastLetter == 'H') {
                token = 'N';
            }
            lastLetter = token;
        }
        switch (token) {
            case 'Y':
                if (RunLength(p, starter) <= 2) {
                    out.PutNumber(Date().year % 100u, 2);
                } else {
                    out.PutNumber(Date().year, 4);
                }
                break;
            case 'M': {
                const std::size_t count = RunLength(p, starter);
                if (count <= 2) {
                    out.PutNumber(Date().month, static_cast<int>(count));
                } else if (count == 3) {
                    out.PutText(tables.AbbrevMonthNames[Date().month]);
                } else {
                    out.PutText(tables.FullMonthNames[Date().month]);
                }
                break;
            }
            case 'N':
                out.PutNumber(Time().minute, RunLength(p, starter) == 1 ? 1 : 2);
                break;
            case 'D': {
                const std::size_t count = RunLength(p, starter);
                if (count <= 2) {
                    out.PutNumber(Date().day, static_cast<int>(count));
                } else if (count == 3) {
                    out.PutText(tables.ShortWeekdayNames[Weekday()]);
                } else if (count == 4) {
                    out.PutText(tables.LongWeekdayNames[Weekday()]);
                } else if (count == 5) {
                    Nested(tables.ShortDateLayout);
                } else {
                    Nested(tables.LongDateLayout);
                }
                break;
            }
            case 'G':
                PutEraName(RunLength(p, starter));
                break;
            case 'E':
                PutEraYear(RunLength(p, starter));
                break;
            case 'H': {
                const std::size_t count = RunLength(p, starter);
                PutHour(p, count);
                break;
            }
            case 'S':
                out.PutNumber(Time().second, RunLength(p, starter) == 1 ? 1 : 2);
                break;
            case 'Z': {
                const std::size_t count = RunLength(p, starter);
                out.PutNumber(Time().millisecond, count >= 3 ? 3 : static_cast<int>(count));
                break;
            }
            case 'T':
                Nested(RunLength(p, starter) == 1 ? tables.ShortTimeLayout : tables.LongTimeLayout);
                break;
            case 'C': {
                RunLength(p, starter);
                // Inside a layout the whole token gives nothing, its blank included.
                if (call_.depth >= MaxDepth) {
                    break;
                }
                Nested(tables.ShortDateLayout);
                const TimeOfDay& time = Time();
                if (time.hour != 0 || time.minute != 0 || time.second != 0) {
                    out.PutAscii(' ');
                    Nested(tables.LongTimeLayout);
                }
                break;
            }
            case 'A':
                p = PutAFamily(p - 1);
                break;
            case '/':
                if (tables.DateSeparatorChar != '\0') {
                    out.PutText({&tables.DateSeparatorChar, 1});
                }
                break;
            case ':':
                if (tables.TimeSeparatorChar != '\0') {
                    out.PutText({&tables.TimeSeparatorChar, 1});
                }
                break;
            case '\'':
            case '"': {
                // One quoted ASCII character, as in '/' or '(', is the common literal.
                if (end_ - p >= 2 && p[1] == starter && p[0] != starter &&
                    static_cast<unsigned char>(p[0]) < 0x80) {
                    out.PutAscii(*p);
                    p += 2;
                    break;
                }
                // The closing quote, when there is one, is consumed with the literal.
                p += out.PutLiteral(Rest(p), starter);
                if (p < end_) {
                    ++p;
                }
                break;
            }
            default: {
                // Characters without meaning often come in stretches; copy the stretch whole.
                const char* q = p;
                while (q < end_ && IsPlain(*q)) {
                    ++q;
                }
                for (const char* r = q; r > p;) {
                    --r;
                    if (IsAsciiLetter(*r)) {
                        lastLetter = AsciiUpper(*r);
                        break;
                    }
                }
                out.PutText({p - 1, static_cast<std::size_t>(q - p) + 1});
                p = q;
                break;
            }
        }
    }
}

}  // namespace

std::size_t FormatDatePatternInto(const DateLocaleTables& tables, std::string_view pattern,
                                  DateTime value, FormatBuffer& out) {
    {
        PatternOutput output(out, tables.AnsiCodePage);
        Call call(tables, value, output);
        call.depth = 1;
        Level(call, pattern.empty() ? std::string_view("C") : pattern).Run();
    }
    return out.size;
}

std::string FormatDatePattern(const DateLocaleTables& tables, std::string_view pattern,
                              DateTime value) {
    FormatBuffer buffer;
    FormatDatePatternInto(tables, pattern, value, buffer);
    return std::string(buffer.Text());
}

std::string FormatDatePattern(std::string_view pattern, DateTime value) {
    return FormatDatePattern(DateLocale(), pattern, value);
}

}  // namespace youbi
