// The Windows locale items of a locale, answered by the Windows locale API.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "locale/locale_items.h"

namespace youbi {

// Reads every item once, when constructed, with GetLocaleInfoEx: the texts are the system's
// own, so the layouts are Windows pictures, which the pattern language reads as they are.
//
// - The name is a POSIX or Windows locale name (see WindowsLocaleName); a locale that
//   Windows does not know supplies no items, and its language identifier is 0.
// - LOCALE_ICALENDARTYPE: the calendar that the name's keyword asks for, else the locale's.
//   The layouts of the Japanese, Taiwan and Korean calendars are read for that calendar.
// - Era calendar: the Japanese eras for Japanese, the Taiwan calendar for Chinese in Taiwan,
//   or what the keyword asks (japanese, roc); the Gregorian era otherwise, Korean included,
//   as on Linux.
// - SystemAnsiCodePage: the system's ANSI code page (GetACP), for Unicode-only locales.
class WindowsLocaleSource final : public LocaleItemSource {
  public:
    explicit WindowsLocaleSource(std::string_view localeName);

    std::optional<std::string> Item(LocaleItem item) const override;
    int LanguageId() const override { return languageId_; }
    std::shared_ptr<const youbi::EraCalendar> EraCalendar() const override { return era_; }
    int SystemAnsiCodePage() const override;

    // The Windows name the items were read for ("ja-JP").
    const std::string& WindowsName() const { return name_; }
    bool Known() const { return known_; }

  private:
    std::string name_;
    bool known_ = false;
    int languageId_ = 0;
    std::map<LocaleItem, std::string> items_;
    std::shared_ptr<const youbi::EraCalendar> era_;
};

}  // namespace youbi
