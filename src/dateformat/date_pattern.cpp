#include "date_pattern.h"

#include <array>
#include <cmath>

#include "code_page.h"
#include "date_decode.h"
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

// What a pattern byte starts, looked up once per token instead of upper-casing and testing.
enum class Kind : unsigned char {
    Plain,        // ASCII that is only copied, and not a letter
    PlainLetter,  // a letter that is only copied: it still ends an "h ... m" minute rule
    NonAscii,     // the first byte of a character beyond ASCII, or an invalid byte
    Year,
    Month,  // minutes right after an H token
    Minute,
    Day,
    EraName,
    EraYear,
    Hour,
    Second,
    Millisecond,
    TimeLayout,
    DateAndTime,
    AFamily,
    DateSeparator,
    TimeSeparator,
    Quote,
};

constexpr std::array<Kind, 256> Kinds = [] {
    std::array<Kind, 256> kinds{};
    for (int c = 0; c < 256; ++c) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        kinds[c] = c >= 0x80 ? Kind::NonAscii : letter ? Kind::PlainLetter : Kind::Plain;
    }
    const auto set = [&kinds](char upper, Kind kind) {
        kinds[static_cast<unsigned char>(upper)] = kind;
        kinds[static_cast<unsigned char>(upper - 'A' + 'a')] = kind;
    };
    set('Y', Kind::Year);
    set('M', Kind::Month);
    set('N', Kind::Minute);
    set('D', Kind::Day);
    set('G', Kind::EraName);
    set('E', Kind::EraYear);
    set('H', Kind::Hour);
    set('S', Kind::Second);
    set('Z', Kind::Millisecond);
    set('T', Kind::TimeLayout);
    set('C', Kind::DateAndTime);
    set('A', Kind::AFamily);
    kinds['/'] = Kind::DateSeparator;
    kinds[':'] = Kind::TimeSeparator;
    kinds['\''] = Kind::Quote;
    kinds['"'] = Kind::Quote;
    return kinds;
}();

Kind KindOf(char c) {
    return Kinds[static_cast<unsigned char>(c)];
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

// One formatting call. Every level formats the same date-time, so its fields are decoded
// once for the call, on first need, and shared by the levels.
class Call {
  public:
    Call(const DateLocaleTables& tables, DateTime value, PatternOutput& out)
        : tables(tables), out(out), value_(value) {}

    const CivilDate& Date() { return Fields().date; }
    const TimeOfDay& Time() { return Fields().time; }
    // 1..7, or 0 (an empty name) for a date-time the date layer cannot split.
    unsigned Weekday() { return Fields().weekday; }

    const DateLocaleTables& tables;
    PatternOutput& out;
    int depth = 0;

  private:
    const DecodedDateTime& Fields() {
        if (!decoded_) {
            Decode();
        }
        return fields_;
    }

    void Decode() {
        DayAndMillisecond split;
        if (TrySplitMilliseconds(value_, split)) {
            fields_ = DecodeSplit(split);
        } else if (std::isfinite(value_) && std::fabs(value_) < SplittableDays) {
            fields_ = DecodeDateTime(value_);
        } else {
            fields_ = {{0, 0, 0}, {0, 0, 0, 0}, 0};
        }
        decoded_ = true;
    }

    DateTime value_;
    bool decoded_ = false;
    DecodedDateTime fields_{};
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

    void PutSeparator(char separator) {
        if (separator == '\0') {
            return;
        }
        if (static_cast<unsigned char>(separator) < 0x80) {
            call_.out.PutAscii(separator);
        } else {
            call_.out.PutText({&separator, 1});
        }
    }

    const CivilDate& Date() { return call_.Date(); }
    const TimeOfDay& Time() { return call_.Time(); }
    unsigned Weekday() { return call_.Weekday(); }

    void Nested(std::string_view layout);
    const char* PutNonAscii(const char* p, bool& afterHour);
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
    call_.out.PutSmallNumber(hour, count == 1 ? 1 : 2);
}

const char* Level::PutAFamily(const char* starter) {
    // The forms differ in their second character, and the two starting "AM" in their third,
    // so one look at the second picks the only form that can match.
    const auto left = static_cast<std::size_t>(end_ - starter);
    const auto at = [starter, left](std::size_t i) {
        return i < left ? AsciiUpper(starter[i]) : '\0';
    };
    PatternOutput& out = call_.out;
    switch (at(1)) {
        case 'M':
            if (at(2) == '/' && at(3) == 'P' && at(4) == 'M') {
                const bool morning = Time().hour < 12;
                out.PutAscii(morning ? starter[0] : starter[3]);
                out.PutAscii(morning ? starter[1] : starter[4]);
                twelveHour_ = true;
                return starter + 5;
            }
            if (at(2) == 'P' && at(3) == 'M') {
                out.PutText(Time().hour < 12 ? call_.tables.AmText : call_.tables.PmText);
                twelveHour_ = true;
                return starter + 4;
            }
            break;
        case '/':
            if (at(2) == 'P') {
                out.PutAscii(Time().hour < 12 ? starter[0] : starter[2]);
                twelveHour_ = true;
                return starter + 3;
            }
            break;
        case 'A':
            if (at(2) == 'A') {
                if (at(3) == 'A') {
                    out.PutText(call_.tables.LongWeekdayNames[Weekday()]);
                    return starter + 4;
                }
                out.PutText(call_.tables.ShortWeekdayNames[Weekday()]);
                return starter + 3;
            }
            break;
        default:
            break;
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

const char* Level::PutNonAscii(const char* p, bool& afterHour) {
    const Utf8Char ch = DecodeUtf8(Rest(p));
    if (call_.out.Page().CharBytes(ch) == 2) {
        afterHour = false;
    } else {
        call_.out.PutText({p, ch.size});
    }
    return p + ch.size;
}

void Level::Run() {
    const DateLocaleTables& tables = call_.tables;
    PatternOutput& out = call_.out;
    const char* p = begin_;
    // The minute rule only asks whether the last letter token was H, so that is all the
    // walk keeps of it.
    bool afterHour = false;
    while (p < end_ && !out.Full()) {
        const char starter = *p++;
        switch (KindOf(starter)) {
            case Kind::Year:
                afterHour = false;
                if (RunLength(p, starter) <= 2) {
                    out.PutTwoDigits(Date().year % 100u);
                } else {
                    out.PutNumber(Date().year, 4);
                }
                break;
            case Kind::Month: {
                const std::size_t count = RunLength(p, starter);
                if (afterHour) {
                    afterHour = false;
                    out.PutSmallNumber(Time().minute, count == 1 ? 1 : 2);
                } else if (count <= 2) {
                    out.PutSmallNumber(Date().month, static_cast<int>(count));
                } else if (count == 3) {
                    out.PutText(tables.AbbrevMonthNames[Date().month]);
                } else {
                    out.PutText(tables.FullMonthNames[Date().month]);
                }
                break;
            }
            case Kind::Minute:
                afterHour = false;
                out.PutSmallNumber(Time().minute, RunLength(p, starter) == 1 ? 1 : 2);
                break;
            case Kind::Day: {
                afterHour = false;
                const std::size_t count = RunLength(p, starter);
                if (count <= 2) {
                    out.PutSmallNumber(Date().day, static_cast<int>(count));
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
            case Kind::EraName:
                afterHour = false;
                PutEraName(RunLength(p, starter));
                break;
            case Kind::EraYear:
                afterHour = false;
                PutEraYear(RunLength(p, starter));
                break;
            case Kind::Hour: {
                afterHour = true;
                const std::size_t count = RunLength(p, starter);
                PutHour(p, count);
                break;
            }
            case Kind::Second:
                afterHour = false;
                out.PutSmallNumber(Time().second, RunLength(p, starter) == 1 ? 1 : 2);
                break;
            case Kind::Millisecond: {
                afterHour = false;
                const std::size_t count = RunLength(p, starter);
                out.PutNumber(Time().millisecond, count >= 3 ? 3 : static_cast<int>(count));
                break;
            }
            case Kind::TimeLayout:
                afterHour = false;
                Nested(RunLength(p, starter) == 1 ? tables.ShortTimeLayout : tables.LongTimeLayout);
                break;
            case Kind::DateAndTime: {
                afterHour = false;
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
            case Kind::AFamily:
                afterHour = false;
                p = PutAFamily(p - 1);
                break;
            case Kind::DateSeparator:
                PutSeparator(tables.DateSeparatorChar);
                break;
            case Kind::TimeSeparator:
                PutSeparator(tables.TimeSeparatorChar);
                break;
            case Kind::Quote: {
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
            case Kind::NonAscii:
                p = PutNonAscii(p - 1, afterHour);
                break;
            case Kind::PlainLetter:
            case Kind::Plain: {
                // Characters without meaning often come in stretches; copy the stretch whole.
                // Any letter in it ends the minute rule; none of them is an H.
                bool letter = KindOf(starter) == Kind::PlainLetter;
                const char* q = p;
                for (; q < end_; ++q) {
                    const Kind kind = KindOf(*q);
                    if (kind != Kind::Plain && kind != Kind::PlainLetter) {
                        break;
                    }
                    letter |= kind == Kind::PlainLetter;
                }
                if (letter) {
                    afterHour = false;
                }
                out.PutAsciiRun(p - 1, static_cast<std::size_t>(q - p) + 1);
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
