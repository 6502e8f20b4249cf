/*
 * Takes both paths from one folder under APPDATA, read as wide text to keep any characters;
 * without it the paths stay empty and LoadHolidays finds no files.
 */
#include <cstdlib>

#include "calendar/holiday_files.h"

namespace youbi {

HolidayFilePaths UserHolidayFilePaths() {
    HolidayFilePaths paths;
    const wchar_t* appData = _wgetenv(L"APPDATA");
    if (appData == nullptr || *appData == L'\0') {
        return paths;
    }
    const std::filesystem::path folder = std::filesystem::path(appData) / L"youbi";
    paths.lists.push_back(folder / L"syukujitsu.csv");
    paths.ownDays = folder / L"holidays.txt";
    return paths;
}

}  // namespace youbi
