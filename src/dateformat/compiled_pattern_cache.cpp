/*
 * Answers repeated requests for a compiled pattern from a small ring of entries. Get compares the
 * request with each entry's stored inputs, and on a miss compiles into the entry whose turn it is.
 * A pattern too long for the ring goes to a slot of its own and leaves the entries alone.
 */
#include "dateformat/internal/compiled_pattern_cache.h"

#include <cstring>

#include "dateformat/date_pattern.h"

namespace youbi {
namespace {

template <std::size_t N>
bool Same(const InlineVector<char, N>& kept, std::string_view text) {
    // The sizes are compared first, so memcmp never reads beyond the shorter text.
    return kept.Size() == text.size() && std::memcmp(kept.Data(), text.data(), text.size()) == 0;
}

template <std::size_t N>
void Keep(InlineVector<char, N>& kept, std::string_view text) {
    // Clear keeps the room already taken, so a text no longer than an earlier one allocates
    // nothing.
    kept.Clear();
    kept.Append(text.data(), text.size());
}

}  // namespace

bool CompiledPatternCache::Entry::Match(std::string_view text, const DateLocaleTables& from) const {
    // An entry not yet filled holds no steps; testing that first also protects the dereference at
    // the end.
    if (!compiled || inputs.tables != &from || !Same(inputs.pattern, text) ||
        inputs.codePage != from.AnsiCodePage || inputs.language != from.LocaleLanguage ||
        inputs.sublanguage != from.LocaleSublanguage ||
        inputs.dateSeparator != from.DateSeparatorChar ||
        inputs.timeSeparator != from.TimeSeparatorChar) {
        return false;
    }
    // The layouts were copied into the steps, if they were read at all.
    const Inputs& in = inputs;
    return !compiled->ReadsLayouts() || (Same(in.shortDateLayout, from.ShortDateLayout) &&
                                         Same(in.longDateLayout, from.LongDateLayout) &&
                                         Same(in.shortTimeLayout, from.ShortTimeLayout) &&
                                         Same(in.longTimeLayout, from.LongTimeLayout));
}

// All four layouts are kept even if compiling read none; Match then ignores them.
void CompiledPatternCache::Inputs::Set(std::string_view text, const DateLocaleTables& from) {
    tables = &from;
    Keep(pattern, text);
    Keep(shortDateLayout, from.ShortDateLayout);
    Keep(longDateLayout, from.LongDateLayout);
    Keep(shortTimeLayout, from.ShortTimeLayout);
    Keep(longTimeLayout, from.LongTimeLayout);
    dateSeparator = from.DateSeparatorChar;
    timeSeparator = from.TimeSeparatorChar;
    language = from.LocaleLanguage;
    sublanguage = from.LocaleSublanguage;
    codePage = from.AnsiCodePage;
}

const CompiledPattern& CompiledPatternCache::Get(std::string_view pattern,
                                                 const DateLocaleTables& tables) {
    // A pattern of exactly kMaxPatternBytes is still kept.
    if (pattern.size() > kMaxPatternBytes) {
        uncached_.emplace(CompilePattern(pattern, tables));
        return *uncached_;
    }
    for (const Entry& entry : entries_) {
        if (entry.Match(pattern, tables)) {
            return *entry.compiled;
        }
    }
    Entry& entry = entries_[next_];
    // The turn goes 0, 1, 2, 3, 0 and moves only on a miss, so the entry compiled longest ago is
    // replaced, even if it was just used.
    next_ = (next_ + 1) % kEntries;
    entry.compiled.emplace(CompilePattern(pattern, tables));
    entry.inputs.Set(pattern, tables);
    return *entry.compiled;
}

}  // namespace youbi
