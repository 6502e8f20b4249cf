// Japanese locale tables built by hand for the benchmarks, so that the figures do not
// depend on the machine's ICU data; the English day-name option is on, as it is by default.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "locale_tables.h"

namespace youbi::bench {

// The Shōwa and Heisei eras are enough for the benchmark dates.
class TwoEraCalendar final : public EraCalendar {
  public:
    bool EraName(int year, int month, int day, std::string& out) const override {
        out = IsHeisei(year, month, day) ? "平成" : "昭和";
        return year >= 1927;
    }
    bool EraYear(int year, int month, int day, int& out) const override {
        out = IsHeisei(year, month, day) ? year - 1988 : year - 1925;
        return year >= 1927;
    }

  private:
    static bool IsHeisei(int year, int month, int day) {
        return std::array{year, month, day} >= std::array{1989, 1, 8};
    }
};

inline DateLocaleTables HandBuiltJapaneseTables() {
    DateLocaleTables t;
    t.ShortWeekdayNames = {"", "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    t.LongWeekdayNames = {"", "日曜日", "月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日"};
    t.AbbrevMonthNames = {"", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
    t.FullMonthNames = {"",    "1月", "2月", "3月",  "4月",  "5月", "6月",
                        "7月", "8月", "9月", "10月", "11月", "12月"};
    t.ShortDateLayout = "yyyy/MM/dd";
    t.LongDateLayout = "yyyy'年'M'月'd'日'";
    t.ShortTimeLayout = "H:mm";
    t.LongTimeLayout = "H:mm:ss";
    t.AmText = "午前";
    t.PmText = "午後";
    t.LocaleLanguage = 17;
    t.AnsiCodePage = 932;
    t.Era = std::make_shared<TwoEraCalendar>();
    return t;
}

}  // namespace youbi::bench
