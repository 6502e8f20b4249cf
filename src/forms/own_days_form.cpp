/*
 * Turns the user's holiday files into the book the windows use, and problems with them into
 * Japanese text. Loading collects the problems, formats them into one message and then installs
 * the new book, so a message can come back although the book was replaced. Preparing the file for
 * editing is separate and leaves the book alone.
 */
#include "forms/own_days_form.h"

#include <system_error>

#include "forms/window_holidays.h"
#include "platform/files/atomic_file.h"

namespace youbi {
namespace {

// u8string() gives UTF-8 whatever the platform's narrow encoding; its char8_t units are copied
// into a plain std::string.
std::string Utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace

std::string HolidayFilesMessage(const LoadedHolidays& loaded) {
    std::string message;
    for (const HolidayFileProblem& problem : loaded.listProblems) {
        message += "祝日の一覧 " + Utf8(problem.file) + " を読めないため、使いません（" +
                   problem.japanese + "）\n";
    }
    if (!loaded.ownProblems.empty()) {
        // One heading serves all the skipped lines, with the file name taken from the first
        // problem.
        message += "独自の休日 " + Utf8(loaded.ownProblems.front().file) +
                   " の次の行を読めないため、飛ばしました:\n";
        for (const HolidayFileProblem& problem : loaded.ownProblems) {
            message += problem.japanese + "\n";
        }
    }
    if (!message.empty()) {
        // Each part above ends in a newline; the last one is dropped.
        message.pop_back();
    }
    return message;
}

std::string LoadWindowHolidays(const HolidayFilePaths& paths, const EraList& eras) {
    LoadedHolidays loaded =
        LoadHolidays(paths, true, [&](std::string_view text, CivilDate& date, std::string& reason) {
            DateTextProblem problem;
            if (!ParseDateText(text, eras, date, problem)) {
                reason = JapaneseProblemText(problem);
                return false;
            }
            return true;
        });
    std::string message = HolidayFilesMessage(loaded);
    UseWindowHolidays(std::move(loaded.book));
    return message;
}

std::optional<std::string> PrepareOwnDaysFile(const std::filesystem::path& path) {
    std::error_code error;
    // An existing file is left untouched, so the user's entries survive.
    if (std::filesystem::exists(path, error)) {
        return std::nullopt;
    }
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) {
        return Utf8(path.parent_path()) + " を作れません（" + error.message() + "）";
    }
    try {
        WriteFileAtomically(Utf8(path), OwnDaysExampleText());
    } catch (const FileWriteError& failure) {
        return Utf8(path) + " を書けません（" + failure.Reason() + "）";
    }
    return std::nullopt;
}

}  // namespace youbi
