// The locale tables that the date pattern language reads: names, layouts, separators and
// the era calendar of the user's locale. One process-wide set is loaded at start-up and on
// every settings change; the formatter can also be handed a set of its own.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace youbi {

// Primary language identifiers (the low 10 bits of a Windows language identifier) and the
// one sublanguage that the date rules tell apart.
inline constexpr int kLanguageChinese = 4;
inline constexpr int kLanguageJapanese = 17;
inline constexpr int kLanguageKorean = 18;
inline constexpr int kSublanguageChineseTraditional = 1;

// The alternate (era) calendar of a locale, asked at formatting time.
class EraCalendar {
  public:
    virtual ~EraCalendar() = default;
    // The era name of the given civil date as the locale writes it ("昭和", "平成"), in
    // UTF-8. False when the date cannot be rendered.
    virtual bool EraName(int year, int month, int day, std::string& out) const = 0;
    // The year within the era (1 for the first year), or false when the date cannot be
    // rendered.
    virtual bool EraYear(int year, int month, int day, int& out) const = 0;
};

struct DateLocaleTables {
    // Index 1 = Sunday .. 7 = Saturday; index 0 unused.
    std::array<std::string, 8> ShortWeekdayNames;
    std::array<std::string, 8> LongWeekdayNames;
    // Index 1 = January .. 12 = December; index 0 unused.
    std::array<std::string, 13> AbbrevMonthNames;
    std::array<std::string, 13> FullMonthNames;

    std::string ShortDateLayout;
    std::string LongDateLayout;
    std::string ShortTimeLayout;
    std::string LongTimeLayout;

    char DateSeparatorChar = '/';  // '\0' outputs nothing
    char TimeSeparatorChar = ':';

    std::string AmText;
    std::string PmText;

    int LocaleLanguage = 9;     // low 10 bits of the language identifier
    int LocaleSublanguage = 1;  // identifier >> 10

    // The Windows ANSI code page of the locale (932 for Japanese). Text is UTF-8; a
    // "double-byte character" is one that takes two bytes in this code page, and the output
    // limit counts bytes as this code page would.
    int AnsiCodePage = 1252;

    // The locale's alternate calendar; null when it has none.
    std::shared_ptr<const EraCalendar> Era;

    // The same texts and numbers, and the same era calendar object.
    bool operator==(const DateLocaleTables&) const = default;
};

}  // namespace youbi
