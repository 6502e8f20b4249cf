// WritePattern: follows the steps of a compiled pattern for one date-time. It decides
// nothing about the pattern: it decodes the date-time, asks the era calendar and writes
// within the limit. The output cursor stays in locals of the one loop; every piece is written
// by a small function of pattern_output.h that takes the cursor and returns it advanced.
#include <cmath>
#include <string>

#include "calendar/date_decode.h"
#include "dateformat/compiled_pattern.h"
#include "dateformat/date_pattern.h"
#include "dateformat/internal/pattern_output.h"

namespace youbi {
namespace {

// Beyond this many days the millisecond count of the date layer leaves the 64-bit range.
constexpr double kSplittableDays = 1e11;

constexpr std::string_view kJapaneseFirstYear = "元";

constexpr unsigned kMillisecondsPerHour = 3'600'000;
constexpr unsigned kMillisecondsPerMinute = 60'000;
constexpr unsigned kMillisecondsPerSecond = 1'000;

unsigned HourOf(unsigned millisecond) {
    return millisecond / kMillisecondsPerHour;
}

// The era name for count 1 on a Traditional Chinese locale: the last two of exactly four
// characters ("中華民國" gives "民國"); any other name whole.
std::string_view LastTwoOfFourChars(std::string_view name) {
    std::size_t starts[4];
    std::size_t chars = 0;
    for (std::size_t i = 0; i < name.size(); i += DecodeUtf8(name.substr(i)).size) {
        if (chars == 4) {
            return name;
        }
        starts[chars++] = i;
    }
    return chars == 4 ? name.substr(starts[2]) : name;
}

OutputCursor PutEraName(OutputCursor out, StepKind kind, const CompiledPattern& compiled,
                        const CivilDate& date, std::size_t& lost) {
    const EraCalendar* era = compiled.Tables().Era.get();
    // Short era names fit the string's own storage, so asking costs no allocation here.
    std::string name;
    if (era == nullptr || date.year == 0 || !era->EraName(date.year, date.month, date.day, name)) {
        return out;
    }
    std::string_view shown = name;
    if (kind == StepKind::EraNameFirstChar && !shown.empty()) {
        shown = shown.substr(0, DecodeUtf8(shown).size);
    } else if (kind == StepKind::EraNameLastTwoOfFour) {
        shown = LastTwoOfFourChars(shown);
    }
    return PutText(out, shown, compiled.Page(), lost);
}

OutputCursor PutEraYear(OutputCursor out, StepKind kind, int digits,
                        const CompiledPattern& compiled, const CivilDate& date, std::size_t& lost) {
    const EraCalendar* era = compiled.Tables().Era.get();
    int year = 0;
    if (era == nullptr || date.year == 0 || !era->EraYear(date.year, date.month, date.day, year)) {
        return out;
    }
    if (kind == StepKind::EraYearJapaneseLong && year == 1) {
        return PutText(out, kJapaneseFirstYear, compiled.Page(), lost);
    }
    return PutSignedNumber(out, year, digits);
}

}  // namespace

std::size_t WritePattern(const CompiledPattern& compiled, const PatternFields& fields,
                         FormatBuffer& buffer) {
    const DateLocaleTables& tables = compiled.Tables();
    const CodePage& page = compiled.Page();
    const CivilDate& date = fields.date;
    const unsigned ms = fields.millisecond;
    const char* const text = compiled.Text();
    OutputCursor out{buffer.data.data(), kMaxFormatBytes};
    std::size_t lost = 0;
    // Every piece copes with a full output itself, so the walk does not ask.
    const PatternStep* const last = compiled.Steps().data() + compiled.Steps().size();
    for (const PatternStep* step = compiled.Steps().data(); step < last; ++step) {
        if (step->size - 1u < sizeof step->text) {
            out = PutShortLiteral(out, step->text, step->size, step->codePageBytes, step->charBytes,
                                  step->charWidth, lost);
        }
        switch (step->kind) {
            case StepKind::Literal:
                if (step->size > sizeof step->text) {
                    out = PutLiteral(out, text + step->offset, step->size, step->codePageBytes,
                                     step->charBytes, step->charWidth, lost);
                }
                break;
            case StepKind::HalfDayLetters: {
                // The morning form, then the afternoon form, `digits` letters each.
                const char* letters = text + step->offset + (HourOf(ms) < 12 ? 0 : step->digits);
                out = PutLiteral(out, letters, step->digits, step->digits, 1, 1, lost);
                break;
            }
            case StepKind::SkipUnlessTimeOfDay:
                // Hour, minute and second all zero.
                if (ms < kMillisecondsPerSecond) {
                    step += step->skip;
                }
                break;
            case StepKind::TwoDigitYear:
                out = PutSmallNumber(out, date.year % 100u, 2);
                break;
            case StepKind::Year:
                out = PutYear(out, date.year);  // four digits at least
                break;
            case StepKind::Month:
                out = PutSmallNumber(out, date.month, step->digits);
                break;
            case StepKind::Day:
                out = PutSmallNumber(out, date.day, step->digits);
                break;
            case StepKind::Hour:
                out = PutSmallNumber(out, HourOf(ms), step->digits);
                break;
            case StepKind::TwelveHour: {
                const unsigned hour = HourOf(ms) % 12;
                out = PutSmallNumber(out, hour == 0 ? 12 : hour, step->digits);
                break;
            }
            case StepKind::Minute:
                out = PutSmallNumber(out, ms / kMillisecondsPerMinute % 60, step->digits);
                break;
            case StepKind::Second:
                out = PutSmallNumber(out, ms % kMillisecondsPerMinute / kMillisecondsPerSecond,
                                     step->digits);
                break;
            case StepKind::Millisecond:
                out = PutNumber(out, ms % kMillisecondsPerSecond, step->digits);
                break;
            case StepKind::ShortDayName:
                out = PutText(out, tables.ShortWeekdayNames[fields.weekday], page, lost);
                break;
            case StepKind::LongDayName:
                out = PutText(out, tables.LongWeekdayNames[fields.weekday], page, lost);
                break;
            case StepKind::AbbrevMonthName:
                out = PutText(out, tables.AbbrevMonthNames[date.month], page, lost);
                break;
            case StepKind::FullMonthName:
                out = PutText(out, tables.FullMonthNames[date.month], page, lost);
                break;
            case StepKind::HalfDayText:
                out = PutText(out, HourOf(ms) < 12 ? tables.AmText : tables.PmText, page, lost);
                break;
            case StepKind::EraName:
            case StepKind::EraNameFirstChar:
            case StepKind::EraNameLastTwoOfFour:
                out = PutEraName(out, step->kind, compiled, date, lost);
                break;
            case StepKind::EraYear:
            case StepKind::EraYearJapaneseLong:
                out = PutEraYear(out, step->kind, step->digits, compiled, date, lost);
                break;
        }
    }
    *out.at = u8'\0';
    buffer.size = static_cast<std::size_t>(out.at - buffer.data.data());
    buffer.codePageBytes = kMaxFormatBytes - out.room - lost;
    return buffer.size;
}

PatternFields FieldsOfDateTime(DateTime value) {
    DayAndMillisecond split;
    if (!TrySplitMilliseconds(value, split)) {
        if (!std::isfinite(value) || !(std::fabs(value) < kSplittableDays)) {
            return {{0, 0, 0}, 0, 0};
        }
        split = SplitMilliseconds(value);
    }
    return {DateOfDayNumber(split.dayNumber), WeekdayOfDayNumber(split.dayNumber),
            static_cast<unsigned>(split.millisecond)};
}

PatternFields FieldsOfDate(const CivilDate& date, const TimeOfDay& time) {
    // Day number 0 is a Sunday, and a valid date's day number is positive and below 2^32.
    const auto dayNumber = static_cast<std::uint32_t>(DayNumberOfDate(date));
    return {date, dayNumber % 7 + 1,
            time.hour * kMillisecondsPerHour + time.minute * kMillisecondsPerMinute +
                time.second * kMillisecondsPerSecond + time.millisecond};
}

std::size_t WritePattern(const CompiledPattern& compiled, DateTime value, FormatBuffer& buffer) {
    return WritePattern(compiled, FieldsOfDateTime(value), buffer);
}

std::string WritePattern(const CompiledPattern& compiled, DateTime value) {
    FormatBuffer buffer;
    WritePattern(compiled, value, buffer);
    return std::string(buffer.Text());
}

}  // namespace youbi
