/*
 * Compiles the patterns once in the constructor, then writes them in order for each value passed
 * to Lines. An empty pattern list selects kDefaultPatterns.
 */
#include "cli/pattern_lines.h"

#include "dateformat/default_patterns.h"

namespace youbi {

CompiledPatternLines::CompiledPatternLines(const DateLocaleTables& tables,
                                           const std::vector<std::string>& patterns) {
    if (patterns.empty()) {
        for (const std::string_view pattern : kDefaultPatterns) {
            compiled_.push_back(CompilePattern(pattern, tables));
        }
    } else {
        for (const std::string& pattern : patterns) {
            compiled_.push_back(CompilePattern(pattern, tables));
        }
    }
}

std::string CompiledPatternLines::Lines(DateTime value) const {
    std::string text;
    // One buffer serves all the patterns, so each line depends on WritePattern starting it afresh.
    FormatBuffer buffer;
    for (const CompiledPattern& compiled : compiled_) {
        WritePattern(compiled, value, buffer);
        text += buffer.Text();
        text += '\n';
    }
    return text;
}

std::string PatternLines(const DateLocaleTables& tables, const std::vector<std::string>& patterns,
                         DateTime value) {
    // Compiles anew at each call; for many values keep a CompiledPatternLines instead.
    return CompiledPatternLines(tables, patterns).Lines(value);
}

}  // namespace youbi
