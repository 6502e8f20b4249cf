// Hand-built locale tables for the formatter tests: no global state, no ICU locale data.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "calendar/date_time.h"
#include "dateformat/locale_tables.h"

namespace youbi::testing {

// The date is the era's first day. Its year also serves as the base for counting era years, so it
// must be the civil year of that day.
struct EraStart {
    std::string name;
    int year, month, day;
};

// Eras from a list of start dates; a date before the first start has no era.
class FakeEraCalendar : public EraCalendar {
  public:
    // The list must be in ascending date order; nothing here sorts or checks it, and Find relies
    // on it.
    explicit FakeEraCalendar(std::vector<EraStart> starts) : starts_(std::move(starts)) {}

    bool EraName(int year, int month, int day, std::string& out) const override {
        const EraStart* era = Find(year, month, day);
        // For a date before the first start, the method returns false and leaves out as the caller
        // had it.
        if (era == nullptr) {
            return false;
        }
        out = era->name;
        return true;
    }

    bool EraYear(int year, int month, int day, int& out) const override {
        const EraStart* era = Find(year, month, day);
        if (era == nullptr) {
            return false;
        }
        // The start year itself counts as year 1, and the number goes up on 1 January, not on the
        // anniversary. With the eras below, 1926-12-25 gives 1926 - 1926 + 1 = 1, 1927-01-01 gives
        // 2, and 2019-04-30 gives 2019 - 1989 + 1 = 31.
        out = year - era->year + 1;
        return true;
    }

  private:
    // The latest era that has started by the date; the starts are in order.
    const EraStart* Find(int year, int month, int day) const {
        // Walking from the newest start backwards makes the first match the latest era that has
        // begun.
        for (auto era = starts_.rbegin(); era != starts_.rend(); ++era) {
            // Arrays compare element by element: year, then month, then day. 1912-07-29 is below
            // {1912, 7, 30} only in the day, so it falls through to 明治.
            if (std::array{year, month, day} >= std::array{era->year, era->month, era->day}) {
                return &*era;
            }
        }
        return nullptr;
    }

    std::vector<EraStart> starts_;
};

// An era calendar that can never render a date.
class SilentEraCalendar : public EraCalendar {
  public:
    bool EraName(int, int, int, std::string&) const override { return false; }
    bool EraYear(int, int, int, int&) const override { return false; }
};

// Meiji starts on 8 September 1868 here, so earlier days of 1868 have no era with these tables.
inline std::shared_ptr<const EraCalendar> JapaneseEras() {
    return std::make_shared<FakeEraCalendar>(std::vector<EraStart>{
        {"明治", 1868, 9, 8},
        {"大正", 1912, 7, 30},
        {"昭和", 1926, 12, 25},
        {"平成", 1989, 1, 8},
        {"令和", 2019, 5, 1},
    });
}

inline DateLocaleTables JapaneseTables() {
    DateLocaleTables t;
    // The empty entry at index 0 makes the names one-based: Sunday is 1 and Saturday 7. The month
    // lists do the same, with January at 1.
    t.ShortWeekdayNames = {"", "日", "月", "火", "水", "木", "金", "土"};
    t.LongWeekdayNames = {"", "日曜日", "月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日"};
    t.AbbrevMonthNames = {"", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
    t.FullMonthNames = {"",    "1月", "2月", "3月",  "4月",  "5月", "6月",
                        "7月", "8月", "9月", "10月", "11月", "12月"};
    t.ShortDateLayout = "yyyy/MM/dd";
    t.LongDateLayout = "yyyy'年'M'月'd'日'";
    t.ShortTimeLayout = "H:mm";
    t.LongTimeLayout = "H:mm:ss";
    t.DateSeparatorChar = '/';
    t.TimeSeparatorChar = ':';
    t.AmText = "午前";
    t.PmText = "午後";
    t.LocaleLanguage = 17;
    t.LocaleSublanguage = 1;
    t.AnsiCodePage = 932;
    t.Era = JapaneseEras();
    return t;
}

inline DateLocaleTables EnglishTables() {
    DateLocaleTables t;
    t.ShortWeekdayNames = {"", "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    t.LongWeekdayNames = {"",          "Sunday",   "Monday", "Tuesday",
                          "Wednesday", "Thursday", "Friday", "Saturday"};
    t.AbbrevMonthNames = {"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    t.FullMonthNames = {"",     "January", "February",  "March",   "April",    "May",     "June",
                        "July", "August",  "September", "October", "November", "December"};
    t.ShortDateLayout = "M/d/yyyy";
    t.LongDateLayout = "dddd, MMMM d, yyyy";
    t.ShortTimeLayout = "h:mm AMPM";
    t.LongTimeLayout = "h:mm:ss AMPM";
    t.DateSeparatorChar = '/';
    t.TimeSeparatorChar = ':';
    t.AmText = "AM";
    t.PmText = "PM";
    t.LocaleLanguage = 9;
    t.LocaleSublanguage = 1;
    t.AnsiCodePage = 1252;
    return t;
}

// Taiwan: the Republic era, counted from 1912.
inline DateLocaleTables TraditionalChineseTables() {
    // Starting from the English tables keeps their names, layouts, separators and AM/PM texts.
    // Only the language numbers, the code page and the era differ, so a change to EnglishTables
    // shows here too.
    DateLocaleTables t = EnglishTables();
    t.LocaleLanguage = 4;
    t.LocaleSublanguage = 1;
    t.AnsiCodePage = 950;
    t.Era = std::make_shared<FakeEraCalendar>(std::vector<EraStart>{{"中華民國", 1912, 1, 1}});
    return t;
}

inline DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                   int millisecond = 0) {
    // The casts narrow without a range check: a negative argument would wrap to a large number, -1
    // to 65535.
    return MakeDate(static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
                    static_cast<std::uint16_t>(day)) +
           MakeTime(static_cast<std::uint16_t>(hour), static_cast<std::uint16_t>(minute),
                    static_cast<std::uint16_t>(second), static_cast<std::uint16_t>(millisecond));
}

}  // namespace youbi::testing
