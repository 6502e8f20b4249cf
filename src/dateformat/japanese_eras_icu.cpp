#include "dateformat/japanese_eras_icu.h"

#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>

#include <chrono>
#include <map>
#include <string>

#include "dateformat/era_calendar_icu.h"

namespace youbi {
namespace {

constexpr const char* kJapaneseCalendar = "ja_JP@calendar=japanese";

// The narrow era names of the Japanese locale, by era name: a Latin letter for the eras
// since Meiji, the name itself for the older ones.
std::map<std::string, std::string> NarrowNames() {
    UErrorCode status = U_ZERO_ERROR;
    const icu::SimpleDateFormat format(icu::UnicodeString(u"G"),
                                       icu::Locale::createFromName(kJapaneseCalendar), status);
    std::map<std::string, std::string> narrow;
    if (U_FAILURE(status)) {
        return narrow;
    }
    std::int32_t count = 0;
    std::int32_t narrowCount = 0;
    const icu::DateFormatSymbols* symbols = format.getDateFormatSymbols();
    const icu::UnicodeString* names = symbols->getEras(count);
    const icu::UnicodeString* letters = symbols->getNarrowEras(narrowCount);
    for (std::int32_t i = 0; i < count && i < narrowCount; ++i) {
        std::string name;
        std::string letter;
        names[i].toUTF8String(name);
        letters[i].toUTF8String(letter);
        narrow[name] = letter;
    }
    return narrow;
}

bool IsLatinInitial(const std::string& text) {
    return text.size() == 1 &&
           ((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z'));
}

class LazyJapaneseEras final : public EraList {
  public:
    std::span<const NamedEra> Eras() const override {
        // A function-local static: built once, safely, on whichever thread asks first.
        static const std::vector<NamedEra> eras = ReadJapaneseEras();
        return eras;
    }
};

}  // namespace

std::vector<NamedEra> ReadJapaneseEras() {
    std::vector<NamedEra> eras;
    const auto calendar = CreateIcuEraCalendar(kJapaneseCalendar);
    if (calendar == nullptr) {
        return eras;
    }
    const std::map<std::string, std::string> narrow = NarrowNames();
    for (const EraSpan& span : calendar->Spans()) {
        if (span.name.empty()) {
            continue;
        }
        NamedEra era;
        era.name = span.name;
        // The era year counts with the Gregorian year from the span's first day on; the
        // first span also covers the years before its era began.
        era.firstYear = span.firstCivilYear - (span.eraYearAtStart - 1) * span.yearStep;
        if (const auto found = narrow.find(span.name);
            found != narrow.end() && IsLatinInitial(found->second)) {
            era.initial = found->second;
        }
        eras.push_back(std::move(era));
    }
    return eras;
}

const EraList& JapaneseEras() {
    static const LazyJapaneseEras eras;
    return eras;
}

}  // namespace youbi
