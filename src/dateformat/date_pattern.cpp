#include "dateformat/date_pattern.h"

#include <memory>

#include "dateformat/internal/compiled_pattern_cache.h"

namespace youbi {

// The one-call operations compile through the thread's cache of recent patterns, so that a
// pattern formatted again and again (a grid of cells, a loop over dates) is compiled once.
// The cache is made on the heap at a thread's first call: as a thread_local object itself it
// would add its 6.4 KB to the start-up memory of every thread of the program.
std::size_t FormatDatePatternInto(const DateLocaleTables& tables, std::string_view pattern,
                                  DateTime value, FormatBuffer& out) {
    thread_local std::unique_ptr<CompiledPatternCache> cache;
    if (!cache) {
        cache = std::make_unique<CompiledPatternCache>();
    }
    return WritePattern(cache->Get(pattern, tables), value, out);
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
