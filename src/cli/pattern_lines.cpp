#include "pattern_lines.h"

#include "date_pattern.h"
#include "default_patterns.h"

namespace youbi {

void UseEnglishShortDayNames(DateLocaleTables& tables) {
    static constexpr const char* English[8] = {"", "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    for (int day = 1; day <= 7; ++day) {
        tables.ShortWeekdayNames[day] = English[day];
    }
}

std::string PatternLines(const DateLocaleTables& tables, const std::vector<std::string>& patterns,
                         DateTime value) {
    std::string text;
    const auto add = [&](std::string_view pattern) {
        text += FormatDatePattern(tables, pattern, value);
        text += '\n';
    };
    if (patterns.empty()) {
        for (const std::string_view pattern : DefaultPatterns) {
            add(pattern);
        }
    } else {
        for (const std::string& pattern : patterns) {
            add(pattern);
        }
    }
    return text;
}

}  // namespace youbi
