// The era search that asks ICU's calendar: the halving over the whole range and the era rules with
// their proofs, kept as the reference for the table that is read from ICU's data.
#include "locale/support/era_search_icu.h"

#include <unicode/calendar.h>
#include <unicode/dtfmtsym.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "locale/internal/era_table.h"

namespace youbi {
namespace {

constexpr double MillisecondsPerDay = 86'400'000.0;

int CivilYearOf(std::int32_t day) {
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{day}}};
    return static_cast<int>(date.year());
}

// An ICU calendar fixed on UTC midnights, so that a day number is all it needs.
class IcuDayReader {
  public:
    explicit IcuDayReader(const icu::Locale& locale) {
        UErrorCode status = U_ZERO_ERROR;
        calendar_.reset(icu::Calendar::createInstance(*icu::TimeZone::getGMT(), locale, status));
        if (U_FAILURE(status)) {
            calendar_.reset();
            return;
        }
        // Julian dates before 1582 would shift the era boundaries of older eras against the
        // proleptic Gregorian dates that we are asked for.
        if (auto* gregorian = dynamic_cast<icu::GregorianCalendar*>(calendar_.get())) {
            gregorian->setGregorianChange(
                static_cast<double>(std::numeric_limits<std::int64_t>::min()), status);
        }
    }

    bool Ok() const { return calendar_ != nullptr; }

    int Field(std::int32_t day, UCalendarDateFields field) {
        UErrorCode status = U_ZERO_ERROR;
        // Asking for several fields of one day computes the day's fields once.
        if (!dayIsSet_ || day != day_) {
            calendar_->setTime(day * MillisecondsPerDay, status);
            day_ = day;
            dayIsSet_ = U_SUCCESS(status);
        }
        const int value = calendar_->get(field, status);
        return U_SUCCESS(status) ? value : -1;
    }

    // The day that the calendar's own era rules make the first of the era: year 1 of an era
    // with neither month nor day resolves to the era's first day in ICU's calendars. Only a
    // claim, which the caller checks against the era field.
    std::optional<std::int32_t> EraStartClaim(int era) {
        UErrorCode status = U_ZERO_ERROR;
        dayIsSet_ = false;
        calendar_->clear();
        calendar_->set(UCAL_ERA, era);
        calendar_->set(UCAL_YEAR, 1);
        const double day = std::floor(calendar_->getTime(status) / MillisecondsPerDay);
        if (U_FAILURE(status) || !(day >= std::numeric_limits<std::int32_t>::min() &&
                                   day <= std::numeric_limits<std::int32_t>::max())) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(day);
    }

  private:
    std::unique_ptr<icu::Calendar> calendar_;
    std::int32_t day_ = 0;
    bool dayIsSet_ = false;
};

constexpr std::int32_t DayNumber(std::chrono::year_month_day date) {
    return static_cast<std::int32_t>(std::chrono::sys_days{date}.time_since_epoch().count());
}

constexpr std::int32_t kFirstDay = DayNumber(std::chrono::year{1} / 1 / 1);
constexpr std::int32_t kLastDay = DayNumber(std::chrono::year{9999} / 12 / 31);

// Era indices never decrease with time, so an equal era at both ends means no boundary
// between them; halving finds each boundary in about twenty looks.
void FindEraStarts(IcuDayReader& reader, std::int32_t low, int lowEra, std::int32_t high,
                   int highEra, std::vector<std::int32_t>& starts) {
    if (lowEra == highEra) {
        return;
    }
    if (high - low == 1) {
        starts.push_back(high);
        return;
    }
    const std::int32_t middle = low + (high - low) / 2;
    const int middleEra = reader.Field(middle, UCAL_ERA);
    FindEraStarts(reader, low, lowEra, middle, middleEra, starts);
    FindEraStarts(reader, middle, middleEra, high, highEra, starts);
}

std::vector<std::int32_t> StartsByHalving(IcuDayReader& reader, int firstEra, int lastEra) {
    std::vector<std::int32_t> starts{kFirstDay};
    FindEraStarts(reader, kFirstDay, firstEra, kLastDay, lastEra, starts);
    return starts;
}

// Halving asks ICU about twenty days for each of the more than two hundred Japanese eras;
// the era rules name each first day at once, and two looks at the era field prove it: the
// era has begun on that day and not on the day before. As the indices never decrease, a
// proven first day for every index between the two ends leaves no boundary unfound.
// Empty when any claim fails its proof.
std::vector<std::int32_t> StartsByEraRules(IcuDayReader& reader, int firstEra, int lastEra) {
    if (lastEra < firstEra) {
        return {};
    }
    std::vector<std::int32_t> starts{kFirstDay};
    for (int era = firstEra + 1; era <= lastEra; ++era) {
        const auto start = reader.EraStartClaim(era);
        if (!start || *start <= starts.back() || *start > kLastDay ||
            reader.Field(*start - 1, UCAL_ERA) != era - 1 ||
            reader.Field(*start, UCAL_ERA) != era) {
            return {};
        }
        starts.push_back(*start);
    }
    return starts;
}

std::vector<std::string> EraNames(const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    // The symbols of a formatter follow the calendar keyword of the locale; those built
    // from the locale alone are always the Gregorian ones.
    const icu::SimpleDateFormat format(icu::UnicodeString(u"G"), locale, status);
    std::vector<std::string> names;
    if (U_FAILURE(status)) {
        return names;
    }
    std::int32_t count = 0;
    const icu::UnicodeString* eras = format.getDateFormatSymbols()->getEras(count);
    for (std::int32_t i = 0; i < count; ++i) {
        std::string name;
        eras[i].toUTF8String(name);
        names.push_back(std::move(name));
    }
    return names;
}

}  // namespace

std::vector<std::int32_t> IcuEraStarts(const std::string& icuLocaleId, EraSearch search) {
    const icu::Locale locale = icu::Locale::createFromName(icuLocaleId.c_str());
    if (locale.isBogus()) {
        return {};
    }
    IcuDayReader reader(locale);
    if (!reader.Ok()) {
        return {};
    }
    const int firstEra = reader.Field(kFirstDay, UCAL_ERA);
    const int lastEra = reader.Field(kLastDay, UCAL_ERA);
    if (firstEra < 0 || lastEra < 0) {
        return {};
    }
    return search == EraSearch::EraRules ? StartsByEraRules(reader, firstEra, lastEra)
                                         : StartsByHalving(reader, firstEra, lastEra);
}

std::shared_ptr<const EraTableCalendar> SearchIcuEraCalendar(const std::string& icuLocaleId) {
    const icu::Locale locale = icu::Locale::createFromName(icuLocaleId.c_str());
    if (locale.isBogus()) {
        return nullptr;
    }
    IcuDayReader reader(locale);
    if (!reader.Ok()) {
        return nullptr;
    }
    const int firstEra = reader.Field(kFirstDay, UCAL_ERA);
    const int lastEra = reader.Field(kLastDay, UCAL_ERA);
    if (firstEra < 0 || lastEra < 0) {
        return nullptr;
    }
    std::vector<std::int32_t> starts = StartsByEraRules(reader, firstEra, lastEra);
    if (starts.empty()) {
        starts = StartsByHalving(reader, firstEra, lastEra);
    }

    const std::vector<std::string> names = EraNames(locale);
    std::vector<EraSpan> spans;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::int32_t start = starts[i];
        const std::int32_t end = i + 1 < starts.size() ? starts[i + 1] - 1 : kLastDay;
        EraSpan span;
        span.firstDay = start;
        span.firstCivilYear = CivilYearOf(start);
        const int era = reader.Field(start, UCAL_ERA);
        span.eraYearAtStart = reader.Field(start, UCAL_YEAR);
        if (span.firstCivilYear < 9999) {
            const std::int32_t nextNewYear = *EraTableDay(span.firstCivilYear + 1, 1, 1);
            if (nextNewYear <= end) {
                span.yearStep = reader.Field(nextNewYear, UCAL_YEAR) - span.eraYearAtStart;
            }
        }
        if (era >= 0 && static_cast<std::size_t>(era) < names.size()) {
            span.name = names[static_cast<std::size_t>(era)];
        }
        spans.push_back(std::move(span));
    }
    return std::make_shared<const EraTableCalendar>(std::move(spans));
}

}  // namespace youbi
