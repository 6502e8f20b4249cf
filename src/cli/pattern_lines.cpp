/*
 * Compiles patterns and writes a date-time through each of them, in the order given. The
 * constructor does the compiling and Lines only formats, so one CompiledPatternLines can serve
 * many date-times without repeating that work.
 */
#include "cli/pattern_lines.h"

#include "dateformat/default_patterns.h"

namespace youbi {

std::vector<CompiledPattern> CompileToolPatterns(const DateLocaleTables& tables,
                                                 const std::vector<std::string>& patterns) {
    std::vector<CompiledPattern> compiled;
    if (patterns.empty()) {
        for (const std::string_view pattern : kDefaultPatterns) {
            compiled.push_back(CompilePattern(pattern, tables));
        }
    } else {
        for (const std::string& pattern : patterns) {
            compiled.push_back(CompilePattern(pattern, tables));
        }
    }
    return compiled;
}

CompiledPatternLines::CompiledPatternLines(const DateLocaleTables& tables,
                                           const std::vector<std::string>& patterns)
    : compiled_(CompileToolPatterns(tables, patterns)) {}

// One buffer serves all the patterns, so its text is copied out before the next pattern is
// written. A pattern that yields no text still adds its newline.
std::string CompiledPatternLines::Lines(DateTime value) const {
    std::string text;
    FormatBuffer buffer;
    for (const CompiledPattern& compiled : compiled_) {
        WritePattern(compiled, value, buffer);
        text += buffer.Text();
        text += '\n';
    }
    return text;
}

// Compiles the patterns afresh on each call.
std::string PatternLines(const DateLocaleTables& tables, const std::vector<std::string>& patterns,
                         DateTime value) {
    return CompiledPatternLines(tables, patterns).Lines(value);
}

}  // namespace youbi
