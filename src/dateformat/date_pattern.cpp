#include "dateformat/date_pattern.h"

#include <array>
#include <cmath>

#include "calendar/date_decode.h"
#include "dateformat/code_page.h"
#include "dateformat/pattern_output.h"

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

// What a pattern byte is to a stretch of characters without meaning, looked up once per
// byte instead of testing it against every token letter.
enum class Kind : unsigned char {
    Plain,        // ASCII that is only copied, and not a letter
    PlainLetter,  // a letter that is only copied: it still ends an "h ... m" minute rule
    Other,        // a token, a separator, a quote, or a byte beyond ASCII
};

constexpr std::array<Kind, 256> Kinds = [] {
    std::array<Kind, 256> kinds{};
    for (int c = 0; c < 256; ++c) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        kinds[c] = c >= 0x80 ? Kind::Other : letter ? Kind::PlainLetter : Kind::Plain;
    }
    for (const char c : std::string_view("YMNDGEHSZTCA")) {
        kinds[static_cast<unsigned char>(c)] = Kind::Other;
        kinds[static_cast<unsigned char>(c - 'A' + 'a')] = Kind::Other;
    }
    for (const char c : std::string_view("/:'\"")) {
        kinds[static_cast<unsigned char>(c)] = Kind::Other;
    }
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
// once for the call, on first need, and shared by the levels; the time of day is decoded
// apart from the date, since most patterns never ask for it.
//
// A level's walk keeps its position, the output cursor and the little state of the level in
// locals. Helpers that write take the cursor and hand it back, so that it stays in
// registers across the walk instead of going through memory at every byte.
class Call {
  public:
    Call(const DateLocaleTables& tables, DateTime value, PatternOutput& out)
        : tables_(tables), out_(out), value_(value) {}

    // Formats one level, `text`, when the nesting allows another.
    [[gnu::noinline]] OutputCursor Level(OutputCursor cursor, std::string_view text);

  private:
    const CivilDate& Date() {
        if (!haveDate_) {
            DecodeDate();
        }
        return date_;
    }

    // 1..7, or 0 (an empty name) for a date-time the date layer cannot split.
    unsigned Weekday() {
        if (!haveDate_) {
            DecodeDate();
        }
        return weekday_;
    }

    const TimeOfDay& Time() {
        if (!haveTime_) {
            DecodeTime();
        }
        return time_;
    }

    void Split();
    void DecodeDate();
    void DecodeTime();

    OutputCursor Walk(OutputCursor cursor, const char* p, const char* end);
    OutputCursor Nested(OutputCursor cursor, std::string_view layout) {
        return depth_ < MaxDepth ? Level(cursor, layout) : cursor;
    }
    OutputCursor PutText(OutputCursor cursor, std::string_view text) {
        return out_.PutText(cursor, text);
    }
    void PutSeparator(CursorView cursor, char separator) {
        if (static_cast<unsigned char>(separator) < 0x80) {
            if (separator != '\0') {
                cursor.PutAscii(separator);
            }
            return;
        }
        cursor.Set(out_.PutText(cursor.Value(), {&separator, 1}));
    }
    // The rarer tokens stay out of the walk, so that its hot state keeps to registers.
    struct Step {
        OutputCursor cursor;
        const char* p;         // after everything the token consumed
        bool dropped = false;  // a double-byte character outside quotes: no output
    };
    [[gnu::noinline]] Step PutNonAscii(OutputCursor cursor, const char* p, const char* end);
    Step PutLiteral(OutputCursor cursor, const char* p, const char* end, char quote);
    [[gnu::noinline]] OutputCursor PutDateAndTime(OutputCursor cursor);
    [[gnu::noinline]] OutputCursor PutEraName(OutputCursor cursor, std::size_t count);
    [[gnu::noinline]] OutputCursor PutEraYear(OutputCursor cursor, std::size_t count);

    const DateLocaleTables& tables_;
    PatternOutput& out_;
    DateTime value_;
    int depth_ = 0;
    bool haveSplit_ = false;
    bool splittable_ = false;
    bool haveDate_ = false;
    bool haveTime_ = false;
    // Set by the decoding, before anything reads them.
    unsigned weekday_;
    DayAndMillisecond split_;
    CivilDate date_;
    TimeOfDay time_;
};

void Call::Split() {
    if (TrySplitMilliseconds(value_, split_)) {
        splittable_ = true;
    } else if (std::isfinite(value_) && std::fabs(value_) < SplittableDays) {
        split_ = SplitMilliseconds(value_);
        splittable_ = true;
    }
    haveSplit_ = true;
}

void Call::DecodeDate() {
    if (!haveSplit_) {
        Split();
    }
    if (splittable_) {
        date_ = DateOfDayNumber(split_.dayNumber);
        weekday_ = WeekdayOfDayNumber(split_.dayNumber);
    } else {
        date_ = {0, 0, 0};
        weekday_ = 0;
    }
    haveDate_ = true;
}

void Call::DecodeTime() {
    if (!haveSplit_) {
        Split();
    }
    time_ = splittable_ ? TimeOfMillisecond(split_.millisecond) : TimeOfDay{0, 0, 0, 0};
    haveTime_ = true;
}

OutputCursor Call::Level(OutputCursor cursor, std::string_view text) {
    ++depth_;
    cursor = Walk(cursor, text.data(), text.data() + text.size());
    --depth_;
    return cursor;
}

// The run of bytes equal to the starter, which is just behind `p`; moves `p` past it.
std::size_t RunLength(const char*& p, const char* end, char starter) {
    const char* q = p;
    while (q < end && *q == starter) {
        ++q;
    }
    const auto count = static_cast<std::size_t>(q - p) + 1;
    p = q;
    return count;
}

// Whether an H token at `p` (just after its run) is on the twelve-hour clock by what follows
// it in the level: an a-family marker before the next H and outside quotes.
bool TwelveHourAhead(const char* p, const char* end) {
    bool inQuotes = false;
    for (; p < end; ++p) {
        const char c = *p;
        if (c == '\'' || c == '"') {
            inQuotes = !inQuotes;
        } else if (c == 'h' || c == 'H') {
            return false;
        } else if (!inQuotes && (c == 'a' || c == 'A')) {
            return StartsTwelveHourMarker({p, static_cast<std::size_t>(end - p)});
        }
    }
    return false;
}

// The forms of the a-family, in the order the rules try them.
enum class AForm { AmPmLetters, APLetter, AmPmText, LongDay, ShortDay, Starter };

// The forms differ in their second character, and the two starting "AM" in their third, so
// one look at the second picks the only form that can match.
AForm ReadAForm(const char* starter, const char* end) {
    const auto left = static_cast<std::size_t>(end - starter);
    const auto at = [starter, left](std::size_t i) {
        return i < left ? AsciiUpper(starter[i]) : '\0';
    };
    switch (at(1)) {
        case 'M':
            if (at(2) == '/' && at(3) == 'P' && at(4) == 'M') {
                return AForm::AmPmLetters;
            }
            if (at(2) == 'P' && at(3) == 'M') {
                return AForm::AmPmText;
            }
            break;
        case '/':
            if (at(2) == 'P') {
                return AForm::APLetter;
            }
            break;
        case 'A':
            if (at(2) == 'A') {
                return at(3) == 'A' ? AForm::LongDay : AForm::ShortDay;
            }
            break;
        default:
            break;
    }
    return AForm::Starter;
}

Call::Step Call::PutNonAscii(OutputCursor cursor, const char* p, const char* end) {
    const Utf8Char ch = DecodeUtf8({p, static_cast<std::size_t>(end - p)});
    if (out_.Page().CharBytes(ch) == 2) {
        return {cursor, p + ch.size, true};
    }
    return {out_.PutText(cursor, {p, ch.size}), p + ch.size};
}

// `p` is just after the opening quote.
Call::Step Call::PutLiteral(OutputCursor cursor, const char* p, const char* end, char quote) {
    std::size_t consumed = 0;
    cursor = out_.PutLiteral(cursor, {p, static_cast<std::size_t>(end - p)}, quote, consumed);
    p += consumed;
    // The closing quote, when there is one, is consumed with the literal.
    return {cursor, p < end ? p + 1 : p};
}

OutputCursor Call::PutDateAndTime(OutputCursor cursor) {
    // Inside a layout the whole token gives nothing, its blank included.
    if (depth_ >= MaxDepth) {
        return cursor;
    }
    cursor = Nested(cursor, tables_.ShortDateLayout);
    const TimeOfDay& time = Time();
    if (time.hour != 0 || time.minute != 0 || time.second != 0) {
        cursor.View().PutAscii(' ');
        cursor = Nested(cursor, tables_.LongTimeLayout);
    }
    return cursor;
}

OutputCursor Call::PutEraName(OutputCursor cursor, std::size_t count) {
    const EraCalendar* era = tables_.Era.get();
    const CivilDate& date = Date();
    // Short era names fit the string's own storage, so asking costs no allocation here.
    std::string name;
    if (era == nullptr || date.year == 0 || !era->EraName(date.year, date.month, date.day, name)) {
        return cursor;
    }
    std::string_view shown = name;
    if (count == 1) {
        if (tables_.LocaleLanguage == 17) {
            shown = shown.substr(0, PrefixBytes(shown, 1));
        } else if (tables_.LocaleLanguage == 4 && tables_.LocaleSublanguage == 1 &&
                   CharCount(shown) == 4) {
            shown.remove_prefix(PrefixBytes(shown, 2));
        }
    }
    return PutText(cursor, shown);
}

OutputCursor Call::PutEraYear(OutputCursor cursor, std::size_t count) {
    const EraCalendar* era = tables_.Era.get();
    const CivilDate& date = Date();
    int year = 0;
    if (era == nullptr || date.year == 0 || !era->EraYear(date.year, date.month, date.day, year)) {
        return cursor;
    }
    if (count >= 3) {
        if (year == 1 && tables_.LocaleLanguage == 17) {
            return PutText(cursor, JapaneseFirstYear);
        }
        cursor.View().PutSignedNumber(year, 1);
        return cursor;
    }
    // An era year of three or more digits (a Gregorian or Buddhist era) is written whole:
    // cutting it to two digits would name another year.
    cursor.View().PutSignedNumber(year, count == 1 ? 1 : 2);
    return cursor;
}

OutputCursor Call::Walk(OutputCursor start, const char* p, const char* const end) {
    char8_t* at = start.at;
    std::size_t room = start.room;
    const CursorView cursor{at, room};
    const DateLocaleTables& tables = tables_;
    // Set by the look-ahead of an H token or by an a-family marker, for the rest of the level.
    bool twelveHour = false;
    // The minute rule only asks whether the last letter token was H, so that is all the
    // walk keeps of it.
    bool afterHour = false;
    while (p < end && !cursor.Full()) {
        const char starter = *p++;
        // A switch on the byte itself: one jump table, no table of kinds in between.
        switch (static_cast<unsigned char>(starter)) {
            case 'Y':
            case 'y':
                afterHour = false;
                if (RunLength(p, end, starter) <= 2) {
                    cursor.PutTwoDigits(Date().year % 100u);
                } else {
                    cursor.PutNumber(Date().year, 4);
                }
                break;
            case 'M':
            case 'm': {
                const std::size_t count = RunLength(p, end, starter);
                if (afterHour) {
                    afterHour = false;
                    cursor.PutSmallNumber(Time().minute, count == 1 ? 1 : 2);
                } else if (count <= 2) {
                    cursor.PutSmallNumber(Date().month, static_cast<int>(count));
                } else {
                    cursor.Set(PutText(cursor.Value(), count == 3
                                                           ? tables.AbbrevMonthNames[Date().month]
                                                           : tables.FullMonthNames[Date().month]));
                }
                break;
            }
            case 'N':
            case 'n':
                afterHour = false;
                cursor.PutSmallNumber(Time().minute, RunLength(p, end, starter) == 1 ? 1 : 2);
                break;
            case 'D':
            case 'd': {
                afterHour = false;
                const std::size_t count = RunLength(p, end, starter);
                if (count <= 2) {
                    cursor.PutSmallNumber(Date().day, static_cast<int>(count));
                } else if (count == 3) {
                    cursor.Set(PutText(cursor.Value(), tables.ShortWeekdayNames[Weekday()]));
                } else if (count == 4) {
                    cursor.Set(PutText(cursor.Value(), tables.LongWeekdayNames[Weekday()]));
                } else {
                    cursor.Set(Nested(cursor.Value(),
                                      count == 5 ? tables.ShortDateLayout : tables.LongDateLayout));
                }
                break;
            }
            case 'G':
            case 'g':
                afterHour = false;
                cursor.Set(PutEraName(cursor.Value(), RunLength(p, end, starter)));
                break;
            case 'E':
            case 'e':
                afterHour = false;
                cursor.Set(PutEraYear(cursor.Value(), RunLength(p, end, starter)));
                break;
            case 'H':
            case 'h': {
                afterHour = true;
                const std::size_t count = RunLength(p, end, starter);
                if (!twelveHour) {
                    twelveHour = TwelveHourAhead(p, end);
                }
                unsigned hour = Time().hour;
                if (twelveHour) {
                    hour %= 12;
                    if (hour == 0) {
                        hour = 12;
                    }
                }
                cursor.PutSmallNumber(hour, count == 1 ? 1 : 2);
                break;
            }
            case 'S':
            case 's':
                afterHour = false;
                cursor.PutSmallNumber(Time().second, RunLength(p, end, starter) == 1 ? 1 : 2);
                break;
            case 'Z':
            case 'z': {
                afterHour = false;
                const std::size_t count = RunLength(p, end, starter);
                cursor.PutNumber(Time().millisecond, count >= 3 ? 3 : static_cast<int>(count));
                break;
            }
            case 'T':
            case 't':
                afterHour = false;
                cursor.Set(Nested(cursor.Value(), RunLength(p, end, starter) == 1
                                                      ? tables.ShortTimeLayout
                                                      : tables.LongTimeLayout));
                break;
            case 'C':
            case 'c':
                afterHour = false;
                RunLength(p, end, starter);
                cursor.Set(PutDateAndTime(cursor.Value()));
                break;
            case 'A':
            case 'a': {
                afterHour = false;
                const char* const a = p - 1;
                switch (ReadAForm(a, end)) {
                    case AForm::AmPmLetters: {
                        const bool morning = Time().hour < 12;
                        cursor.PutAscii(morning ? a[0] : a[3]);
                        cursor.PutAscii(morning ? a[1] : a[4]);
                        twelveHour = true;
                        p = a + 5;
                        break;
                    }
                    case AForm::APLetter:
                        cursor.PutAscii(Time().hour < 12 ? a[0] : a[2]);
                        twelveHour = true;
                        p = a + 3;
                        break;
                    case AForm::AmPmText:
                        cursor.Set(PutText(cursor.Value(),
                                           Time().hour < 12 ? tables.AmText : tables.PmText));
                        twelveHour = true;
                        p = a + 4;
                        break;
                    case AForm::LongDay:
                        cursor.Set(PutText(cursor.Value(), tables.LongWeekdayNames[Weekday()]));
                        p = a + 4;
                        break;
                    case AForm::ShortDay:
                        cursor.Set(PutText(cursor.Value(), tables.ShortWeekdayNames[Weekday()]));
                        p = a + 3;
                        break;
                    case AForm::Starter:
                        cursor.PutAscii(a[0]);
                        break;
                }
                break;
            }
            case '/':
                PutSeparator(cursor, tables.DateSeparatorChar);
                break;
            case ':':
                PutSeparator(cursor, tables.TimeSeparatorChar);
                break;
            case '\'':
            case '"': {
                // One quoted ASCII character, as in '/' or '(', is the common literal.
                if (end - p >= 2 && p[1] == starter && p[0] != starter &&
                    static_cast<unsigned char>(p[0]) < 0x80) {
                    cursor.PutAscii(*p);
                    p += 2;
                    break;
                }
                const Step step = PutLiteral(cursor.Value(), p, end, starter);
                cursor.Set(step.cursor);
                p = step.p;
                break;
            }
            default: {
                if (static_cast<unsigned char>(starter) >= 0x80) {
                    const Step step = PutNonAscii(cursor.Value(), p - 1, end);
                    cursor.Set(step.cursor);
                    p = step.p;
                    if (step.dropped) {
                        afterHour = false;
                    }
                    break;
                }
                // Characters without meaning often come in stretches; copy the stretch whole.
                // Any letter in it ends the minute rule; none of them is an H.
                bool letter = KindOf(starter) == Kind::PlainLetter;
                const char* q = p;
                for (; q < end; ++q) {
                    const Kind kind = KindOf(*q);
                    if (kind != Kind::Plain && kind != Kind::PlainLetter) {
                        break;
                    }
                    letter |= kind == Kind::PlainLetter;
                }
                if (letter) {
                    afterHour = false;
                }
                cursor.PutAsciiRun(p - 1, static_cast<std::size_t>(q - p) + 1);
                p = q;
                break;
            }
        }
    }
    return cursor.Value();
}

}  // namespace

std::size_t FormatDatePatternInto(const DateLocaleTables& tables, std::string_view pattern,
                                  DateTime value, FormatBuffer& out) {
    PatternOutput output(out, tables.AnsiCodePage);
    Call call(tables, value, output);
    output.Finish(call.Level(output.Start(), pattern.empty() ? std::string_view("C") : pattern));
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
