#include "locale/japanese_eras.h"

#include <chrono>
#include <map>
#include <string>

#include "locale/internal/era_calendar_icu.h"
#include "locale/internal/locale_data_icu.h"

namespace youbi {
namespace {

constexpr const char* kJapaneseCalendar = "ja_JP@calendar=japanese";
constexpr const char* kJapaneseLocale = "ja_JP";

// The narrow era names of the Japanese locale, by era name: a Latin letter for the eras
// since Meiji, the name itself for the older ones. Read from the locale's calendar data, as
// ICU's date symbols read them.
std::map<std::string, std::string> NarrowNames() {
    const IcuLocaleData data(kJapaneseLocale);
    const auto names = data.Strings({"calendar", "japanese", "eras", "abbreviated"});
    const auto letters = data.Strings({"calendar", "japanese", "eras", "narrow"});
    std::map<std::string, std::string> narrow;
    if (!names || !letters) {
        return narrow;
    }
    for (std::size_t i = 0; i < names->size() && i < letters->size(); ++i) {
        narrow[(*names)[i]] = (*letters)[i];
    }
    return narrow;
}

bool IsLatinInitial(const std::string& text) {
    return text.size() == 1 &&
           ((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z'));
}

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

}  // namespace youbi
