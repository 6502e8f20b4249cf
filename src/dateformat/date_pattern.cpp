/*
 * Joins compiling and writing; the compiled temporary lives until the text is built.
 */
#include "dateformat/date_pattern.h"

namespace youbi {

std::string FormatDatePattern(const DateLocaleTables& tables, std::string_view pattern,
                              DateTime value) {
    return WritePattern(CompilePattern(pattern, tables), value);
}

}  // namespace youbi
