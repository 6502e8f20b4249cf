#include "forms/date_text_patterns.h"

namespace youbi {

void DateTextPatterns::SetPattern(int index, std::string_view pattern) {
    const auto i = static_cast<std::size_t>(index);
    if (compiled_[i] && patterns_[i] == pattern) {
        return;
    }
    patterns_[i] = pattern;
    compiled_[i] = CompilePattern(patterns_[i], tables_);
}

std::array<std::string, DateTextPatterns::kCount> DateTextPatterns::Texts(DateTime value) {
    if (!(tables_ == DateLocale())) {
        tables_ = DateLocale();
        for (std::size_t i = 0; i < compiled_.size(); ++i) {
            compiled_[i] = CompilePattern(patterns_[i], tables_);
        }
    }
    std::array<std::string, kCount> texts;
    FormatBuffer buffer;
    for (std::size_t i = 0; i < compiled_.size(); ++i) {
        if (!compiled_[i]) {
            compiled_[i] = CompilePattern(patterns_[i], tables_);
        }
        WritePattern(*compiled_[i], value, buffer);
        texts[i] = buffer.Text();
    }
    return texts;
}

}  // namespace youbi
