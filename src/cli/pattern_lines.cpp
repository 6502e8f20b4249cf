#include "cli/pattern_lines.h"

#include "dateformat/date_pattern.h"
#include "dateformat/default_patterns.h"

namespace youbi {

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
