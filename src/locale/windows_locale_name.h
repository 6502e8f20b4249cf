// How a locale name given to the program names a Windows locale.
#pragma once

#include <string>
#include <string_view>

namespace youbi {

struct WindowsLocaleRequest {
    std::string name;      // the Windows locale name, "ja-JP"
    int calendarType = 0;  // the calendar asked for by a keyword; 0 for the locale's own
    bool operator==(const WindowsLocaleRequest&) const = default;
};

// A POSIX name ("ja_JP.UTF-8", "sr_RS@latin", "ja_JP@calendar=japanese") or a Windows name
// ("ja-JP") as a Windows locale name: the code set is dropped, "_" becomes "-", the script
// modifiers @latin and @cyrillic become scripts ("sr-Latn-RS"), the calendar keyword
// japanese, roc or dangi asks for the Japanese, Taiwan or Korean calendar, and other
// modifiers (@euro) are dropped. "C", "POSIX" and the empty name are US English.
WindowsLocaleRequest WindowsLocaleName(std::string_view localeName);

// A Windows locale name: a language of two or three letters, then optionally a script of four
// letters, then optionally a territory of two letters or three digits, each after "-"
// ("ja-JP", "ja", "sr-Latn-RS", "es-419"). Whether Windows has the locale is not asked here.
bool IsWindowsLocaleName(std::string_view text);

}  // namespace youbi
