// What the configuration page's five default patterns give for Tuesday 1980-01-01 on a
// Japanese locale with the English day-name option on.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string_view>

#include "calendar/date_time.h"
#include "dateformat/date_pattern.h"
#include "dateformat/default_patterns.h"
#include "dateformat/locale_tables.h"

namespace youbi::testing {

inline constexpr std::array<std::string_view, 5> kDefaultPatternTextsOn19800101 = {
    "1980/01/01(Tue)", "<p id=\"d19800101\">1980/01/01(Tue)<ul>", "1980年1月1日",
    "昭和55年1月1日(火曜日)", "昭55.1.1(Tue)"};

inline void ExpectDefaultPatternTextsOn19800101(const DateLocaleTables& tables) {
    const DateTime day = MakeDate(1980, 1, 1);
    for (std::size_t i = 0; i < kDefaultPatternTextsOn19800101.size(); ++i) {
        EXPECT_EQ(FormatDatePattern(tables, kDefaultPatterns[i], day),
                  kDefaultPatternTextsOn19800101[i])
            << "default pattern " << i + 1 << ": " << kDefaultPatterns[i];
    }
}

}  // namespace youbi::testing
