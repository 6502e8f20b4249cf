// The windows and the user's holiday files: reading them into WindowHolidays() with the one
// message a bad file or line is worth, and making holidays.txt ready for the user's editor.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "calendar/date_text.h"
#include "calendar/holiday_files.h"

namespace youbi {

// The message about the files' problems (a list that is not used, each own-days line that is
// skipped), in Japanese; empty when there are none.
std::string HolidayFilesMessage(const LoadedHolidays& loaded);

// Reads the files (dates in any form the window reads, with `eras`) and makes them the
// window's holidays; returns HolidayFilesMessage.
std::string LoadWindowHolidays(const HolidayFilePaths& paths, const EraList& eras);

// holidays.txt made ready for editing: created with a commented example (and its folder) when
// missing, written atomically. The reason it could not be made, or nothing.
std::optional<std::string> PrepareOwnDaysFile(const std::filesystem::path& path);

}  // namespace youbi
