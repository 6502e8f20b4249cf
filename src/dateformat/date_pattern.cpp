#include "dateformat/date_pattern.h"

#include "dateformat/code_page.h"
#include "dateformat/pattern_compiler.h"
#include "dateformat/pattern_writer.h"

namespace youbi {

// A pattern used once is written as the compiler reads it: each step goes straight to the
// writer instead of into a CompiledPattern.
std::size_t FormatDatePatternInto(const DateLocaleTables& tables, std::string_view pattern,
                                  DateTime value, FormatBuffer& out) {
    const CodePage page(tables.AnsiCodePage);
    DirectSink sink(tables, page, value, out);
    CompilePatternInto(pattern, tables, page, sink);
    sink.Finish();
    return out.size;
}

std::string FormatDatePattern(const DateLocaleTables& tables, std::string_view pattern,
                              DateTime value) {
    FormatBuffer buffer;
    FormatDatePatternInto(tables, pattern, value, buffer);
    return std::string(buffer.Text());
}

std::string FormatDatePattern(std::string_view pattern, DateTime value) {
    return FormatDatePattern(DateLocale(), pattern, value);
}

}  // namespace youbi
