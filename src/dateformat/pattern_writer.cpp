// WritePattern: follows the steps of a compiled pattern for one date-time. It decides
// nothing about the pattern: it decodes the fields, asks the era calendar and writes within
// the limit.
#include "dateformat/pattern_writer.h"

#include <cmath>
#include <string>

namespace youbi {
namespace {

// Beyond this many days the millisecond count of the date layer leaves the 64-bit range.
constexpr double kSplittableDays = 1e11;

constexpr std::string_view kJapaneseFirstYear = "元";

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

}  // namespace

void DateTimeFields::Split() {
    if (TrySplitMilliseconds(value_, split_)) {
        splittable_ = true;
    } else if (std::isfinite(value_) && std::fabs(value_) < kSplittableDays) {
        split_ = SplitMilliseconds(value_);
        splittable_ = true;
    }
    haveSplit_ = true;
}

void DateTimeFields::DecodeDate() {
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

void DateTimeFields::DecodeTime() {
    if (!haveSplit_) {
        Split();
    }
    time_ = splittable_ ? TimeOfMillisecond(split_.millisecond) : TimeOfDay{0, 0, 0, 0};
    haveTime_ = true;
}

void StepWriter::EraName(StepKind kind) {
    const EraCalendar* era = tables_.Era.get();
    const CivilDate& date = fields_.Date();
    // Short era names fit the string's own storage, so asking costs no allocation here.
    std::string name;
    if (era == nullptr || date.year == 0 || !era->EraName(date.year, date.month, date.day, name)) {
        return;
    }
    std::string_view shown = name;
    if (kind == StepKind::EraNameFirstChar && !shown.empty()) {
        shown = shown.substr(0, DecodeUtf8(shown).size);
    } else if (kind == StepKind::EraNameLastTwoOfFour) {
        shown = LastTwoOfFourChars(shown);
    }
    out_.PutText(shown);
}

void StepWriter::EraYear(StepKind kind, int digits) {
    const EraCalendar* era = tables_.Era.get();
    const CivilDate& date = fields_.Date();
    int year = 0;
    if (era == nullptr || date.year == 0 || !era->EraYear(date.year, date.month, date.day, year)) {
        return;
    }
    if (kind == StepKind::EraYearJapaneseLong && year == 1) {
        out_.PutText(kJapaneseFirstYear);
        return;
    }
    out_.PutSignedNumber(year, digits);
}

std::size_t WritePattern(const CompiledPattern& compiled, DateTime value, FormatBuffer& out) {
    StepWriter writer(compiled.Tables(), compiled.Page(), value, out);
    const char* const text = compiled.Text();
    // Every step copes with a full output itself, so the walk does not ask.
    const PatternStep* const end = compiled.Steps().end();
    for (const PatternStep* step = compiled.Steps().begin(); step < end; ++step) {
        step += writer.Write(*step, text);
    }
    writer.Finish();
    return out.size;
}

std::string WritePattern(const CompiledPattern& compiled, DateTime value) {
    FormatBuffer buffer;
    WritePattern(compiled, value, buffer);
    return std::string(buffer.Text());
}

}  // namespace youbi
