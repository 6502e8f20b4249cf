// What the five default patterns give for Tuesday 1980-01-01 from the system's own ja-JP
// data. Only the third, "dddddd", depends on the data: it is the locale's long date layout.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "dateformat/support/default_pattern_texts.h"

namespace youbi::testing {

// The long date layouts of ja-JP as the systems ship them, and their text for 1980-01-01.
// Windows quotes the kanji; Wine 8 does not, and the pattern language drops a double-byte
// character outside quotes, so Wine's layout shows the numbers and the day name alone.
struct LongDateOfSystem {
    const char* layout;
    const char* text;
};
inline constexpr LongDateOfSystem kJapaneseLongDates[] = {
    {"yyyy'年'M'月'd'日'", "1980年1月1日"},  // Windows
    {"yyyy年M月d日dddd", "198011火曜日"},    // Wine 8
};

inline std::string JapaneseLongDateLayout() {
    wchar_t layout[128] = {};
    GetLocaleInfoEx(L"ja-JP", LOCALE_SLONGDATE, layout, 128);
    char text[256] = {};
    WideCharToMultiByte(CP_UTF8, 0, layout, -1, text, sizeof text, nullptr, nullptr);
    return text;
}

inline std::array<std::string, 5> SystemDefaultPatternTextsOn19800101() {
    std::array<std::string, 5> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i] = kDefaultPatternTextsOn19800101[i];
    }
    const std::string layout = JapaneseLongDateLayout();
    bool known = false;
    for (const LongDateOfSystem& system : kJapaneseLongDates) {
        if (layout == system.layout) {
            texts[2] = system.text;
            known = true;
        }
    }
    EXPECT_TRUE(known) << "a long date layout of ja-JP that no known system ships: " << layout;
    return texts;
}

}  // namespace youbi::testing
