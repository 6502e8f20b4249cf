// The Windows locale items of a locale, answered from ICU's locale data.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "locale/locale_items.h"

namespace youbi {

// The ICU locale id of a POSIX locale name: the code set is dropped ("ja_JP.UTF-8" →
// "ja_JP"), the script modifiers @latin and @cyrillic become scripts ("sr_RS@latin" →
// "sr_Latn_RS"), ICU keywords are kept ("ja_JP@calendar=japanese") and other modifiers
// (@euro) dropped. "C", "POSIX" and the empty name are US English.
std::string IcuLocaleId(std::string_view posixName);

// The ANSI code page that Windows assigns to a language identifier (932 Japanese, 936 and
// 950 Simplified and Traditional Chinese, 949 Korean, 1250…1258 the European and Middle
// Eastern scripts, 874 Thai); 0 for the languages that Windows serves in Unicode only.
int WindowsAnsiCodePage(int languageId);

// Reads every item once, when constructed; ICU's own data decides the texts, so they can
// change with the ICU version.
//
// - Names: the format-context abbreviated and wide day and month names; AM/PM texts.
// - LOCALE_SSHORTDATE, LOCALE_SLONGDATE: ICU's short and long date patterns, converted.
// - LOCALE_SDATE, LOCALE_STIME: the text after the first year, month or day field of the
//   short date pattern, and after the first hour or minute field of the short time pattern.
// - LOCALE_ITIME, LOCALE_ITLZERO, LOCALE_ITIMEMARKPOSN: the hour field of the short time
//   pattern (12- or 24-hour letter, its width, a day period before it).
// - LOCALE_ICALENDARTYPE: 3, 4 or 5 when the name asks for the Japanese, ROC or Korean
//   (dangi) calendar, else 1. The layouts then come from that calendar's patterns; for
//   every other request they are the Gregorian ones, the only years our patterns write.
// - LOCALE_IDEFAULTANSICODEPAGE: WindowsAnsiCodePage of the language identifier.
// - Era calendar: Japanese for Japanese, ROC for Chinese in Taiwan, or what the name asks
//   (japanese, roc, buddhist); Gregorian otherwise, Korean included — ICU's dangi calendar
//   counts lunisolar years in sixty-year cycles, not the Tangun era that Windows offers.
//   Its table is read when a pattern first asks for an era.
//
// A locale that ICU has no data for (it would fall back to its root or the process default)
// supplies no items, so the tables take their fallbacks; its language identifier is 0.
class IcuLocaleSource final : public LocaleItemSource {
  public:
    explicit IcuLocaleSource(std::string_view localeName);

    std::optional<std::string> Item(LocaleItem item) const override;
    int LanguageId() const override { return languageId_; }
    std::shared_ptr<const youbi::EraCalendar> EraCalendar() const override { return era_; }

    const std::string& IcuId() const { return icuId_; }
    // Whether ICU has data for the locale.
    bool Known() const { return known_; }

  private:
    void ReadLocaleData(const std::string& baseName, const std::string& calendar);

    std::string icuId_;
    bool known_ = false;
    int languageId_ = 0;
    std::map<LocaleItem, std::string> items_;
    std::shared_ptr<const youbi::EraCalendar> era_;
};

}  // namespace youbi
