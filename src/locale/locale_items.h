// The Windows locale items that the date pattern language is loaded from, and the abstract
// source that answers them. The ICU source serves them on Linux; tests answer them from a
// table.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "dateformat/locale_tables.h"

namespace youbi {

// The values are those of the Windows constants, so that a source over the Windows locale
// API can pass an item straight through as an LCTYPE. Include this header before
// <windows.h>: the system header defines the same names as macros.
enum class LocaleItem : unsigned {
    LOCALE_SDATE = 0x1D,
    LOCALE_STIME = 0x1E,
    LOCALE_SSHORTDATE = 0x1F,
    LOCALE_SLONGDATE = 0x20,
    LOCALE_ITIME = 0x23,
    LOCALE_ITLZERO = 0x25,
    LOCALE_S1159 = 0x28,
    LOCALE_S2359 = 0x29,
    // Day names are numbered from Monday: 1 = Monday .. 7 = Sunday.
    LOCALE_SDAYNAME1 = 0x2A,
    LOCALE_SDAYNAME2,
    LOCALE_SDAYNAME3,
    LOCALE_SDAYNAME4,
    LOCALE_SDAYNAME5,
    LOCALE_SDAYNAME6,
    LOCALE_SDAYNAME7,
    LOCALE_SABBREVDAYNAME1 = 0x31,
    LOCALE_SABBREVDAYNAME2,
    LOCALE_SABBREVDAYNAME3,
    LOCALE_SABBREVDAYNAME4,
    LOCALE_SABBREVDAYNAME5,
    LOCALE_SABBREVDAYNAME6,
    LOCALE_SABBREVDAYNAME7,
    LOCALE_SMONTHNAME1 = 0x38,
    LOCALE_SMONTHNAME2,
    LOCALE_SMONTHNAME3,
    LOCALE_SMONTHNAME4,
    LOCALE_SMONTHNAME5,
    LOCALE_SMONTHNAME6,
    LOCALE_SMONTHNAME7,
    LOCALE_SMONTHNAME8,
    LOCALE_SMONTHNAME9,
    LOCALE_SMONTHNAME10,
    LOCALE_SMONTHNAME11,
    LOCALE_SMONTHNAME12,
    LOCALE_SABBREVMONTHNAME1 = 0x44,
    LOCALE_SABBREVMONTHNAME2,
    LOCALE_SABBREVMONTHNAME3,
    LOCALE_SABBREVMONTHNAME4,
    LOCALE_SABBREVMONTHNAME5,
    LOCALE_SABBREVMONTHNAME6,
    LOCALE_SABBREVMONTHNAME7,
    LOCALE_SABBREVMONTHNAME8,
    LOCALE_SABBREVMONTHNAME9,
    LOCALE_SABBREVMONTHNAME10,
    LOCALE_SABBREVMONTHNAME11,
    LOCALE_SABBREVMONTHNAME12,
    LOCALE_IDEFAULTANSICODEPAGE = 0x1004,
    LOCALE_ITIMEMARKPOSN = 0x1005,
    LOCALE_ICALENDARTYPE = 0x1009,
};

// mondayBased: 1 = Monday .. 7 = Sunday, as the items number the days.
constexpr LocaleItem DayNameItem(int mondayBased) {
    return static_cast<LocaleItem>(static_cast<unsigned>(LocaleItem::LOCALE_SDAYNAME1) +
                                   static_cast<unsigned>(mondayBased - 1));
}
constexpr LocaleItem AbbrevDayNameItem(int mondayBased) {
    return static_cast<LocaleItem>(static_cast<unsigned>(LocaleItem::LOCALE_SABBREVDAYNAME1) +
                                   static_cast<unsigned>(mondayBased - 1));
}
// month: 1 = January .. 12 = December.
constexpr LocaleItem MonthNameItem(int month) {
    return static_cast<LocaleItem>(static_cast<unsigned>(LocaleItem::LOCALE_SMONTHNAME1) +
                                   static_cast<unsigned>(month - 1));
}
constexpr LocaleItem AbbrevMonthNameItem(int month) {
    return static_cast<LocaleItem>(static_cast<unsigned>(LocaleItem::LOCALE_SABBREVMONTHNAME1) +
                                   static_cast<unsigned>(month - 1));
}

// The Windows calendar identifiers that LOCALE_ICALENDARTYPE can name and that matter here.
inline constexpr int kCalendarGregorian = 1;
inline constexpr int kCalendarJapan = 3;
inline constexpr int kCalendarTaiwan = 4;
inline constexpr int kCalendarKorea = 5;

// One locale as the Windows locale database describes it. Texts are UTF-8.
class LocaleItemSource {
  public:
    virtual ~LocaleItemSource() = default;

    // nullopt when the locale cannot supply the item; an empty text when it supplies it as
    // empty. Numeric items are decimal texts, as Windows hands them out.
    virtual std::optional<std::string> Item(LocaleItem item) const = 0;

    // The Windows language identifier (LANGID) of the locale: primary language in the low 10
    // bits, sublanguage above. 0 when the locale has none.
    virtual int LanguageId() const = 0;

    // The calendar that the era tokens ask; null when the locale has none.
    virtual std::shared_ptr<const youbi::EraCalendar> EraCalendar() const = 0;

    // The code page to use when LOCALE_IDEFAULTANSICODEPAGE cannot be read or names none (0,
    // a Unicode-only locale). Linux has no system ANSI code page; Western European is the
    // neutral choice.
    virtual int SystemAnsiCodePage() const { return 1252; }
};

}  // namespace youbi
