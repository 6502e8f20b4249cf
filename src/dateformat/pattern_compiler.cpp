// The rules of the pattern language. Each token family has one function here that holds
// all of its rules; the level loop only finds the tokens.
#include <string_view>
#include <vector>

#include "dateformat/compiled_pattern.h"
#include "dateformat/date_pattern.h"
#include "dateformat/locale_tables.h"
#include "text/code_page.h"

namespace youbi {

namespace {

// The pattern itself is level 1 and a layout it expands level 2; a layout token inside a
// layout would be level 3 and gives nothing, which also ends any self-reference.
constexpr int kMaxDepth = 2;

constexpr char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD, written for an invalid byte

char AsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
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

// The forms of the a-family, in the order the rules try them.
enum class AForm { AmPmLetters, APLetter, AmPmText, LongDay, ShortDay, Starter };

// The forms differ in their second character, and the two starting "AM" in their third, so
// one look at the second picks the only form that can match.
AForm ReadAForm(std::string_view text) {
    const auto at = [text](std::size_t i) { return i < text.size() ? AsciiUpper(text[i]) : '\0'; };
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

// The count of a run whose starter is just before `p`: the starter and the bytes equal to it
// after it. Moves `p` past them.
std::size_t Run(const char*& p, const char* end, char starter) {
    const char* q = p;
    while (q < end && *q == starter) {
        ++q;
    }
    const auto count = static_cast<std::size_t>(q - p) + 1;
    p = q;
    return count;
}

// What the a-family token took from the pattern.
struct AFamilyRead {
    std::size_t size;  // bytes, the starter included
    bool marker;       // one of the three forms that put the level on the twelve-hour clock
};

}  // namespace

// Stores the steps that the compiler finds in a CompiledPattern. It also keeps count of the
// code-page bytes that the steps so far write whatever the date: once they fill the output, nothing
// after them can appear, which bounds the text a compiled pattern holds.
class StepBuilder {
  public:
    // Room for an everyday pattern, so that it is built without growing.
    explicit StepBuilder(CompiledPattern& out)
        : steps_(out.steps_), text_(out.text_), readsLayouts_(out.readsLayouts_) {
        steps_.reserve(16);
        text_.reserve(64);
    }

    bool Done() const { return certain_ >= kMaxFormatBytes; }

    void Literal(const char* text, std::size_t count, std::size_t charBytes,
                 std::size_t charWidth) {
        // The characters that start beyond the limit can never be written.
        if (certain_ + count * charWidth > kMaxFormatBytes) {
            count = (kMaxFormatBytes - certain_ + charWidth - 1) / charWidth;
        }
        // Characters of the same shape join the literal before, so that one step writes
        // them and the cut stays a division.
        const bool joins = steps_.size() > joinFrom_ && steps_.back().kind == StepKind::Literal &&
                           steps_.back().charBytes == charBytes &&
                           steps_.back().charWidth == charWidth;
        if (!joins) {
            PatternStep step{StepKind::Literal};
            step.charBytes = static_cast<std::uint8_t>(charBytes);
            step.charWidth = static_cast<std::uint8_t>(charWidth);
            step.offset = static_cast<std::uint32_t>(text_.size());
            steps_.push_back(step);
        }
        PatternStep& literal = steps_.back();
        literal.size = static_cast<std::uint16_t>(literal.size + count * charBytes);
        literal.codePageBytes =
            static_cast<std::uint16_t>(literal.codePageBytes + count * charWidth);
        const std::size_t size = count * charBytes;
        // The step keeps a copy of a short text, which the writer copies as one word.
        for (std::size_t i = 0, at = literal.size - size; i < size && at + i < sizeof literal.text;
             ++i) {
            literal.text[at + i] = text[i];
        }
        text_.insert(text_.end(), text, text + size);
        certain_ += count * charWidth;
    }

    void Field(StepKind kind, int digits) {
        AddStep(kind).digits = static_cast<std::uint8_t>(digits);
        // Numbers write at least their digits, except an era year, which the era calendar
        // may not give; names may be empty.
        if (kind >= StepKind::TwoDigitYear && kind <= StepKind::Millisecond) {
            certain_ += static_cast<std::size_t>(digits);
        }
    }

    void HalfDayLetters(const char* morning, const char* afternoon, std::size_t size) {
        PatternStep& step = AddStep(StepKind::HalfDayLetters);
        step.digits = static_cast<std::uint8_t>(size);
        step.offset = static_cast<std::uint32_t>(text_.size());
        text_.insert(text_.end(), morning, morning + size);
        text_.insert(text_.end(), afternoon, afternoon + size);
        certain_ += size;
    }

    // What the skip may leave out is not certain, so it counts only while it lasts, and no
    // literal after it joins one of its own.
    void BeginUnlessTimeOfDay() {
        skip_ = steps_.size();
        steps_.push_back(PatternStep{StepKind::SkipUnlessTimeOfDay});
        certainBeforeSkip_ = certain_;
    }
    void EndUnlessTimeOfDay() {
        steps_[skip_].skip = static_cast<std::uint32_t>(steps_.size() - skip_ - 1);
        certain_ = certainBeforeSkip_;
        joinFrom_ = steps_.size();
    }

    void LayoutRead() { readsLayouts_ = true; }

  private:
    // A new step, or the short literal just before, which then writes the step after its
    // text with the word copy of short literals (PutShortLiteral; bench/README.md has what
    // the two save).
    PatternStep& AddStep(StepKind kind) {
        if (steps_.size() > joinFrom_ && steps_.back().kind == StepKind::Literal &&
            steps_.back().size <= sizeof steps_.back().text) {
            steps_.back().kind = kind;
        } else {
            steps_.push_back(PatternStep{kind});
        }
        return steps_.back();
    }

    std::vector<PatternStep>& steps_;
    std::vector<char>& text_;
    bool& readsLayouts_;
    std::size_t certain_ = 0;
    std::size_t certainBeforeSkip_ = 0;
    std::size_t skip_ = 0;
    std::size_t joinFrom_ = 0;  // the first step that a new literal may join
};

namespace {

class PatternCompiler {
  public:
    PatternCompiler(const DateLocaleTables& tables, const CodePage& page, StepBuilder& out)
        : tables_(tables), page_(page), out_(out) {}

    void Compile(std::string_view pattern) {
        CompileLevel(pattern.empty() ? std::string_view("C") : pattern, 1);
    }

  private:
    void CompileLevel(std::string_view text, int depth);

    // One function per token family.
    void Year(std::size_t count);
    void MonthOrMinute(std::size_t count, bool afterHour);
    void Minute(std::size_t count);
    void Day(std::size_t count, int depth);
    void EraName(std::size_t count);
    void EraYear(std::size_t count);
    bool Hour(std::size_t count, std::string_view rest, bool twelveHour);
    void Second(std::size_t count);
    void Millisecond(std::size_t count);
    void TimeLayout(std::size_t count, int depth);
    void DateAndTime(int depth);
    AFamilyRead AFamily(std::string_view text);
    void Separator(const char& separator);
    std::size_t Quoted(std::string_view rest, char quote);
    std::size_t NonAscii(std::string_view text, bool& dropped);

    // A layout of the tables as a nested level, when the nesting allows another. Every
    // layout that the compiler reads comes through here.
    void Layout(std::string_view layout, int depth) {
        out_.LayoutRead();
        if (depth < kMaxDepth) {
            CompileLevel(layout, depth + 1);
        }
    }

    // Text to copy, converted: ASCII as it is, other characters measured in the code page
    // and invalid bytes as U+FFFD.
    void LiteralText(std::string_view text);

    const DateLocaleTables& tables_;
    const CodePage& page_;
    StepBuilder& out_;
};

void PatternCompiler::CompileLevel(std::string_view text, int depth) {
    const char* p = text.data();
    const char* const end = p + text.size();
    // Set by an a-family marker or by the look-ahead of an H, for the rest of the level.
    bool twelveHour = false;
    // The last letter was an H, so that an M now is the minute.
    bool afterHour = false;
    while (p < end && !out_.Done()) {
        const char starter = *p++;
        const auto rest = [&p, end] {
            return std::string_view(p, static_cast<std::size_t>(end - p));
        };
        // The minute rule looks at the letter before this one. Every letter counts, also one
        // that is only copied; other characters leave the rule as it is.
        const bool hourBefore = afterHour;
        const auto lower = static_cast<unsigned char>(starter | 0x20);  // a letter in lower case
        if (lower >= 'a' && lower <= 'z') {
            afterHour = lower == 'h';
        }
        switch (starter) {
            case 'Y':
            case 'y':
                Year(Run(p, end, starter));
                break;
            case 'M':
            case 'm':
                MonthOrMinute(Run(p, end, starter), hourBefore);
                break;
            case 'N':
            case 'n':
                Minute(Run(p, end, starter));
                break;
            case 'D':
            case 'd':
                Day(Run(p, end, starter), depth);
                break;
            case 'G':
            case 'g':
                EraName(Run(p, end, starter));
                break;
            case 'E':
            case 'e':
                EraYear(Run(p, end, starter));
                break;
            case 'H':
            case 'h': {
                const std::size_t count = Run(p, end, starter);
                twelveHour = Hour(count, rest(), twelveHour);
                break;
            }
            case 'S':
            case 's':
                Second(Run(p, end, starter));
                break;
            case 'Z':
            case 'z':
                Millisecond(Run(p, end, starter));
                break;
            case 'T':
            case 't':
                TimeLayout(Run(p, end, starter), depth);
                break;
            case 'C':
            case 'c':
                Run(p, end, starter);
                DateAndTime(depth);
                break;
            case 'A':
            case 'a': {
                --p;
                const AFamilyRead read = AFamily(rest());
                twelveHour |= read.marker;
                p += read.size;
                break;
            }
            case '/':
                Separator(tables_.DateSeparatorChar);
                break;
            case ':':
                Separator(tables_.TimeSeparatorChar);
                break;
            case '\'':
            case '"':
                p += Quoted(rest(), starter);
                break;
            default:
                if (static_cast<unsigned char>(starter) >= 0x80) {
                    --p;
                    bool dropped = false;
                    p += NonAscii(rest(), dropped);
                    if (dropped) {
                        afterHour = false;
                    }
                } else {
                    // Any other ASCII character is copied, in the case it was written.
                    out_.Literal(&starter, 1, 1, 1);
                }
                break;
        }
    }
}

void PatternCompiler::Year(std::size_t count) {
    if (count <= 2) {
        out_.Field(StepKind::TwoDigitYear, 2);
    } else {
        out_.Field(StepKind::Year, 4);
    }
}

// M right after an H (only non-letters between) is the minute, whatever its count.
void PatternCompiler::MonthOrMinute(std::size_t count, bool afterHour) {
    if (afterHour) {
        Minute(count);
    } else if (count <= 2) {
        out_.Field(StepKind::Month, static_cast<int>(count));
    } else {
        out_.Field(count == 3 ? StepKind::AbbrevMonthName : StepKind::FullMonthName, 0);
    }
}

void PatternCompiler::Minute(std::size_t count) {
    out_.Field(StepKind::Minute, count == 1 ? 1 : 2);
}

void PatternCompiler::Day(std::size_t count, int depth) {
    if (count <= 2) {
        out_.Field(StepKind::Day, static_cast<int>(count));
    } else if (count == 3) {
        out_.Field(StepKind::ShortDayName, 0);
    } else if (count == 4) {
        out_.Field(StepKind::LongDayName, 0);
    } else {
        Layout(count == 5 ? tables_.ShortDateLayout : tables_.LongDateLayout, depth);
    }
}

void PatternCompiler::EraName(std::size_t count) {
    StepKind kind = StepKind::EraName;
    if (count == 1 && tables_.LocaleLanguage == kLanguageJapanese) {
        kind = StepKind::EraNameFirstChar;
    } else if (count == 1 && tables_.LocaleLanguage == kLanguageChinese &&
               tables_.LocaleSublanguage == kSublanguageChineseTraditional) {
        kind = StepKind::EraNameLastTwoOfFour;
    }
    out_.Field(kind, 0);
}

// Era years are numbers like any other and never cut: "e" gives at least one digit, "ee" at
// least two, so that a Republic year 113 or a Western era year 2024 stays whole; "eee" and
// longer give the year unpadded, and 元 for the first year of an era when the locale's
// language is Japanese.
void PatternCompiler::EraYear(std::size_t count) {
    const bool japaneseLong = count >= 3 && tables_.LocaleLanguage == kLanguageJapanese;
    out_.Field(japaneseLong ? StepKind::EraYearJapaneseLong : StepKind::EraYear,
               count == 2 ? 2 : 1);
}

// An H is on the twelve-hour clock once an a-family marker has been seen in the level, or
// when one follows it before the next H, outside quotes. Returns whether the level is on the
// twelve-hour clock from here on.
bool PatternCompiler::Hour(std::size_t count, std::string_view rest, bool twelveHour) {
    if (!twelveHour) {
        bool inQuotes = false;
        for (std::size_t i = 0; i < rest.size(); ++i) {
            const char c = rest[i];
            if (c == '\'' || c == '"') {
                inQuotes = !inQuotes;
            } else if (c == 'h' || c == 'H') {
                break;
            } else if (!inQuotes && (c == 'a' || c == 'A')) {
                twelveHour = StartsTwelveHourMarker(rest.substr(i));
                break;
            }
        }
    }
    out_.Field(twelveHour ? StepKind::TwelveHour : StepKind::Hour, count == 1 ? 1 : 2);
    return twelveHour;
}

void PatternCompiler::Second(std::size_t count) {
    out_.Field(StepKind::Second, count == 1 ? 1 : 2);
}

void PatternCompiler::Millisecond(std::size_t count) {
    out_.Field(StepKind::Millisecond, count >= 3 ? 3 : static_cast<int>(count));
}

void PatternCompiler::TimeLayout(std::size_t count, int depth) {
    Layout(count == 1 ? tables_.ShortTimeLayout : tables_.LongTimeLayout, depth);
}

// The short date, then, unless hour, minute and second are all zero, a blank and the long
// time. Milliseconds do not count.
void PatternCompiler::DateAndTime(int depth) {
    // Inside a layout the whole token gives nothing, its blank included.
    if (depth >= kMaxDepth) {
        return;
    }
    Layout(tables_.ShortDateLayout, depth);
    if (out_.Done()) {
        return;
    }
    out_.BeginUnlessTimeOfDay();
    out_.Literal(" ", 1, 1, 1);
    Layout(tables_.LongTimeLayout, depth);
    out_.EndUnlessTimeOfDay();
}

// `text` starts with the starter.
AFamilyRead PatternCompiler::AFamily(std::string_view text) {
    const char* const a = text.data();
    switch (ReadAForm(text)) {
        case AForm::AmPmLetters:
            // The pattern's own letters in the case written: its first two in the morning,
            // its fourth and fifth in the afternoon.
            out_.HalfDayLetters(a, a + 3, 2);
            return {5, true};
        case AForm::APLetter:
            out_.HalfDayLetters(a, a + 2, 1);
            return {3, true};
        case AForm::AmPmText:
            out_.Field(StepKind::HalfDayText, 0);
            return {4, true};
        case AForm::LongDay:
            out_.Field(StepKind::LongDayName, 0);
            return {4, false};
        case AForm::ShortDay:
            out_.Field(StepKind::ShortDayName, 0);
            return {3, false};
        case AForm::Starter:
            break;
    }
    out_.Literal(a, 1, 1, 1);
    return {1, false};
}

// The locale's separator byte; the zero byte writes nothing.
void PatternCompiler::Separator(const char& separator) {
    if (static_cast<unsigned char>(separator) >= 0x80) {
        LiteralText({&separator, 1});  // a byte that is no character: U+FFFD
    } else if (separator != '\0') {
        out_.Literal(&separator, 1, 1, 1);
    }
}

// Everything up to the same quote again, or to the end of the level, copied; the closing
// quote is consumed. Quoting keeps double-byte characters. Returns the bytes consumed.
std::size_t PatternCompiler::Quoted(std::string_view rest, char quote) {
    // One quoted ASCII character, as in '/' or '(', is the common literal.
    if (rest.size() >= 2 && rest[1] == quote && rest[0] != quote &&
        static_cast<unsigned char>(rest[0]) < 0x80) {
        out_.Literal(rest.data(), 1, 1, 1);
        return 2;
    }
    std::size_t close = 0;
    unsigned char seen = 0;
    while (close < rest.size() && rest[close] != quote) {
        seen |= static_cast<unsigned char>(rest[close]);
        ++close;
    }
    if (seen < 0x80) {
        if (close != 0) {
            out_.Literal(rest.data(), close, 1, 1);
        }
    } else {
        LiteralText(rest.substr(0, close));
    }
    return close < rest.size() ? close + 1 : close;
}

// A character beyond ASCII outside quotes, at the start of `text`: a double-byte one is
// dropped, which also ends the minute rule; any other is copied. Returns its size.
std::size_t PatternCompiler::NonAscii(std::string_view text, bool& dropped) {
    const Utf8Char ch = DecodeUtf8(text);
    dropped = page_.CharBytes(ch) == 2;
    if (!dropped) {
        LiteralText(text.substr(0, ch.size));
    }
    return ch.size;
}

void PatternCompiler::LiteralText(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && !out_.Done()) {
        const std::size_t ascii = i;
        while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
        }
        if (i > ascii) {
            out_.Literal(text.data() + ascii, i - ascii, 1, 1);
            continue;
        }
        const Utf8Char ch = DecodeUtf8(text.substr(i));
        const auto width = static_cast<std::size_t>(page_.CharBytes(ch));
        if (ch.valid) {
            out_.Literal(text.data() + i, 1, ch.size, width);
        } else {
            out_.Literal(kReplacement, 1, 3, width);
        }
        i += ch.size;
    }
}

}  // namespace

CompiledPattern CompilePattern(std::string_view pattern, const DateLocaleTables& tables) {
    CompiledPattern compiled(tables);
    StepBuilder out(compiled);
    PatternCompiler(tables, compiled.Page(), out).Compile(pattern);
    return compiled;
}

}  // namespace youbi
