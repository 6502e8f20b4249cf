#include "locale/internal/era_calendar_icu.h"

#include <unicode/locid.h>
#include <unicode/ures.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <optional>
#include <string_view>
#include <utility>

#include "locale/internal/locale_data_icu.h"

namespace youbi {
namespace {

constexpr std::int32_t DayNumber(std::chrono::year_month_day date) {
    return static_cast<std::int32_t>(std::chrono::sys_days{date}.time_since_epoch().count());
}

constexpr std::int32_t kFirstDay = DayNumber(std::chrono::year{1} / 1 / 1);

// Days since 1970-01-01 of any proleptic Gregorian date, year zero and before included.
std::int64_t AnyDayNumber(int year, int month, int day) {
    const std::chrono::year_month_day date{std::chrono::year{year},
                                           std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    return std::chrono::sys_days{date}.time_since_epoch().count();
}

// As ICU's Japanese calendar decides: ICU_ENABLE_TENTATIVE_ERA=true, in any case.
bool TentativeErasCount() {
    const char* value = std::getenv("ICU_ENABLE_TENTATIVE_ERA");
    if (value == nullptr || std::strlen(value) != 4) {
        return false;
    }
    for (std::size_t i = 0; i < 4; ++i) {
        if (std::tolower(static_cast<unsigned char>(value[i])) != "true"[i]) {
            return false;
        }
    }
    return true;
}

// A date of the rules: year, month 1…12 and day 1…31. ICU compares the three numbers as
// written, so a day that its month does not have (the data names 1278-02-29) falls between
// the month's last day and the next month's first, on which the era then begins.
std::optional<std::array<int, 3>> RuleDate(UResourceBundle* era, const char* key,
                                           UResourceBundlePtr& field) {
    UErrorCode status = U_ZERO_ERROR;
    field.reset(ures_getByKey(era, key, field.release(), &status));
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    std::int32_t length = 0;
    const std::int32_t* values = ures_getIntVector(field.get(), &length, &status);
    if (U_FAILURE(status) || length != 3 || values[0] < -100'000 || values[0] > 100'000 ||
        values[1] < 1 || values[1] > 12 || values[2] < 1 || values[2] > 31) {
        return std::nullopt;
    }
    std::array<int, 3> date{values[0], values[1], values[2]};
    const std::chrono::year_month_day asWritten{std::chrono::year{date[0]},
                                                std::chrono::month{static_cast<unsigned>(date[1])},
                                                std::chrono::day{static_cast<unsigned>(date[2])}};
    if (!asWritten.ok()) {
        date = date[1] == 12 ? std::array<int, 3>{date[0] + 1, 1, 1}
                             : std::array<int, 3>{date[0], date[1] + 1, 1};
    }
    return date;
}

// The eras of calendarData/<type>/eras. Empty when any era is unreadable or an index is
// repeated: a table built from them would be wrong.
std::vector<EraRule> ReadEraRules(const char* calendarType) {
    UErrorCode status = U_ZERO_ERROR;
    const UResourceBundlePtr supplemental(ures_openDirect(nullptr, "supplementalData", &status));
    UResourceBundlePtr eras(ures_getByKey(supplemental.get(), "calendarData", nullptr, &status));
    DescendByKey(eras, calendarType, status);
    DescendByKey(eras, "eras", status);
    if (U_FAILURE(status) || ures_getType(eras.get()) != URES_TABLE) {
        return {};
    }
    const std::int32_t size = ures_getSize(eras.get());
    std::vector<EraRule> rules;
    std::vector<bool> seen(static_cast<std::size_t>(size), false);
    UResourceBundlePtr era;
    UResourceBundlePtr field;
    for (std::int32_t i = 0; i < size; ++i) {
        era.reset(ures_getByIndex(eras.get(), i, era.release(), &status));
        const char* key = U_SUCCESS(status) ? ures_getKey(era.get()) : nullptr;
        char* end = nullptr;
        const long index = key != nullptr ? std::strtol(key, &end, 10) : -1;
        if (key == nullptr || *key == '\0' || *end != '\0' || index < 0 || index >= size ||
            seen[static_cast<std::size_t>(index)]) {
            return {};
        }
        seen[static_cast<std::size_t>(index)] = true;
        UErrorCode namedStatus = U_ZERO_ERROR;
        std::int32_t length = 0;
        const UChar* named = ures_getStringByKey(era.get(), "named", &length, &namedStatus);
        EraRule rule;
        rule.index = static_cast<int>(index);
        rule.tentative = U_SUCCESS(namedStatus) &&
                         std::u16string_view(named, static_cast<std::size_t>(length)) == u"false";
        if (auto start = RuleDate(era.get(), "start", field)) {
            rule.date = *start;
        } else if (auto last = RuleDate(era.get(), "end", field)) {
            rule.date = *last;
            rule.countsBack = true;
        } else {
            return {};
        }
        rules.push_back(rule);
    }
    return rules;
}

std::string CalendarTypeOf(const icu::Locale& locale) {
    std::array<char, 64> value{};
    UErrorCode status = U_ZERO_ERROR;
    const auto length = locale.getKeywordValue("calendar", value.data(),
                                               static_cast<std::int32_t>(value.size()), status);
    if (U_FAILURE(status) || length <= 0 || static_cast<std::size_t>(length) >= value.size()) {
        return "gregorian";
    }
    return std::string(value.data(), static_cast<std::size_t>(length));
}

// The abbreviated era names of the calendar in the locale's language; a calendar that the
// locale's data does not name takes root's names, as ICU's symbols do.
std::vector<std::string> EraNames(const icu::Locale& locale, const std::string& calendarType) {
    const IcuLocaleData data(locale.getBaseName());
    auto names = data.Strings({"calendar", calendarType.c_str(), "eras", "abbreviated"});
    return names ? std::move(*names) : std::vector<std::string>{};
}

class LazyIcuEraCalendar final : public EraCalendar {
  public:
    explicit LazyIcuEraCalendar(std::string icuLocaleId) : icuLocaleId_(std::move(icuLocaleId)) {}

    bool EraName(int year, int month, int day, std::string& out) const override {
        const EraTableCalendar* table = Table();
        return table != nullptr && table->EraName(year, month, day, out);
    }

    bool EraYear(int year, int month, int day, int& out) const override {
        const EraTableCalendar* table = Table();
        return table != nullptr && table->EraYear(year, month, day, out);
    }

  private:
    const EraTableCalendar* Table() const {
        std::call_once(read_, [this] { table_ = CreateIcuEraCalendar(icuLocaleId_); });
        return table_.get();
    }

    std::string icuLocaleId_;
    mutable std::once_flag read_;
    mutable std::shared_ptr<const EraTableCalendar> table_;
};

}  // namespace

std::vector<EraSpan> EraSpansFromRules(std::vector<EraRule> rules,
                                       const std::vector<std::string>& names, bool withTentative) {
    std::sort(rules.begin(), rules.end(),
              [](const EraRule& a, const EraRule& b) { return a.index < b.index; });
    // Without them, the eras end before the first tentative one, as in ICU's era rules.
    if (!withTentative) {
        rules.erase(std::find_if(rules.begin(), rules.end(),
                                 [](const EraRule& rule) { return rule.tentative; }),
                    rules.end());
    }
    std::vector<std::int64_t> days;
    for (const EraRule& rule : rules) {
        days.push_back(AnyDayNumber(rule.date[0], rule.date[1], rule.date[2]));
    }
    // Only the first era may be counted backwards, up to the day before the next begins; the
    // others begin one after the other.
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const bool fits = rules[i].countsBack
                              ? i == 0 && (rules.size() == 1 || days[1] == days[0] + 1)
                              : i == 0 || days[i] > days[i - 1];
        if (!fits) {
            return {};
        }
    }

    std::vector<EraSpan> spans;
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const EraRule& rule = rules[i];
        const std::int64_t nextBegins =
            i + 1 < rules.size() ? days[i + 1] : std::numeric_limits<std::int64_t>::max();
        // An era that is over before our first day leaves no span; the earliest era that
        // reaches into the range covers everything before it too, as in ICU's calendars.
        if (nextBegins <= kFirstDay) {
            continue;
        }
        EraSpan span;
        span.firstDay =
            spans.empty() || rule.countsBack ? kFirstDay : static_cast<std::int32_t>(days[i]);
        const std::chrono::year_month_day first{
            std::chrono::sys_days{std::chrono::days{span.firstDay}}};
        span.firstCivilYear = static_cast<int>(first.year());
        if (rule.countsBack) {
            span.eraYearAtStart = rule.date[0] - span.firstCivilYear + 1;
            span.yearStep = -1;
        } else {
            span.eraYearAtStart = span.firstCivilYear - rule.date[0] + 1;
            span.yearStep = 1;
        }
        if (rule.index >= 0 && static_cast<std::size_t>(rule.index) < names.size()) {
            span.name = names[static_cast<std::size_t>(rule.index)];
        }
        spans.push_back(std::move(span));
    }
    return spans;
}

std::shared_ptr<const EraTableCalendar> CreateIcuEraCalendar(const std::string& icuLocaleId) {
    const icu::Locale locale = icu::Locale::createFromName(icuLocaleId.c_str());
    if (locale.isBogus()) {
        return nullptr;
    }
    const std::string calendarType = CalendarTypeOf(locale);
    std::vector<EraRule> rules = ReadEraRules(calendarType.c_str());
    if (rules.empty()) {
        return nullptr;
    }
    std::vector<EraSpan> spans =
        EraSpansFromRules(std::move(rules), EraNames(locale, calendarType), TentativeErasCount());
    if (spans.empty()) {
        return nullptr;
    }
    return std::make_shared<const EraTableCalendar>(std::move(spans));
}

std::shared_ptr<const EraCalendar> CreateLazyIcuEraCalendar(std::string icuLocaleId) {
    return std::make_shared<const LazyIcuEraCalendar>(std::move(icuLocaleId));
}

}  // namespace youbi
