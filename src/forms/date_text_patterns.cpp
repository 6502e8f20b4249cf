/*
 * Keeps compiled patterns in step with a private copy of the locale tables. A stale mark costs
 * nothing until Texts or an era getter calls Refresh, which copies the tables and recompiles all
 * seven patterns. SetPattern does not refresh: while stale it just stores the text, since the next
 * Refresh compiles it.
 */
#include "forms/date_text_patterns.h"

#include "dateformat/date_pattern.h"

namespace youbi {

namespace {

constexpr std::string_view kEraYearCell = "ge";
constexpr std::string_view kEraYearSpeech = "gge'年'";

}  // namespace

DateTextPatterns::DateTextPatterns(const DateLocaleTables& source) : source_(source) {}

void DateTextPatterns::Refresh() {
    if (!stale_) {
        return;
    }
    stale_ = false;
    // This must come before the compiling below, which reads the fresh copy.
    tables_ = source_;
    for (std::size_t i = 0; i < compiled_.size(); ++i) {
        compiled_[i] = CompilePattern(patterns_[i], tables_);
    }
    eraYearCell_ = CompilePattern(kEraYearCell, tables_);
    eraYearSpeech_ = CompilePattern(kEraYearSpeech, tables_);
}

void DateTextPatterns::SetPattern(int index, std::string_view pattern) {
    const auto i = static_cast<std::size_t>(index);
    if (patterns_[i] == pattern) {
        return;
    }
    patterns_[i] = pattern;
    if (!stale_) {
        compiled_[i] = CompilePattern(patterns_[i], tables_);
    }
}

std::array<std::string, DateTextPatterns::kCount> DateTextPatterns::Texts(DateTime value) {
    Refresh();
    std::array<std::string, kCount> texts;
    FormatBuffer buffer;
    for (std::size_t i = 0; i < compiled_.size(); ++i) {
        WritePattern(*compiled_[i], value, buffer);
        texts[i] = buffer.Text();
    }
    return texts;
}

const CompiledPattern& DateTextPatterns::EraYearCell() {
    Refresh();
    // The optional is filled here because stale_ starts out true.
    return *eraYearCell_;
}

const CompiledPattern& DateTextPatterns::EraYearSpeech() {
    Refresh();
    return *eraYearSpeech_;
}

}  // namespace youbi
