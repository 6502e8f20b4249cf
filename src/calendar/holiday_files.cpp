/*
 * Works out where the holiday files may lie and turns what is found there into one HolidayBook.
 * XdgHolidayFilePaths only builds candidate paths, in order of preference, without touching the
 * disk. LoadHolidays then tries them in that order, stops at the first list that parses, and
 * collects problems as texts instead of failing, so a book always results.
 */
#include "calendar/holiday_files.h"

#include <fstream>
#include <sstream>

namespace youbi {
namespace {

constexpr const char* kListName = "syukujitsu.csv";
constexpr const char* kOwnDaysName = "holidays.txt";
constexpr const char* kFolderName = "youbi";

// Going through u8string makes the path read the bytes as UTF-8 rather than in the platform's
// narrow encoding.
std::filesystem::path Utf8Path(const std::string& text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

}  // namespace

HolidayFilePaths XdgHolidayFilePaths(const EnvironmentLookup& variable) {
    HolidayFilePaths paths;
    const std::optional<std::string> home = variable("HOME");
    // Relative folders in these variables are to be ignored, as the XDG rules say.
    const auto absolute = [](const std::optional<std::string>& folder) {
        return folder && !folder->empty() && folder->front() == '/';
    };
    // A relative XDG_DATA_HOME counts as unset and falls back to HOME; without a usable HOME the
    // user's own folder is left out.
    if (const std::optional<std::string> dataHome = variable("XDG_DATA_HOME"); absolute(dataHome)) {
        paths.lists.push_back(Utf8Path(*dataHome) / kFolderName / kListName);
    } else if (absolute(home)) {
        paths.lists.push_back(Utf8Path(*home) / ".local/share" / kFolderName / kListName);
    }
    std::string dataDirs = variable("XDG_DATA_DIRS").value_or("");
    if (dataDirs.empty()) {
        dataDirs = "/usr/local/share/:/usr/share/";
    }
    std::size_t start = 0;
    // Splits at the colons: "/a:/b" gives "/a" with start moving to 3, then "/b" with start moving
    // to 6, past the size of 5. Empty pieces are dropped by the absolute test.
    while (start <= dataDirs.size()) {
        const std::size_t end = std::min(dataDirs.find(':', start), dataDirs.size());
        const std::optional<std::string> folder = dataDirs.substr(start, end - start);
        if (absolute(folder)) {
            paths.lists.push_back(Utf8Path(*folder) / kFolderName / kListName);
        }
        start = end + 1;
    }
    if (const std::optional<std::string> configHome = variable("XDG_CONFIG_HOME");
        absolute(configHome)) {
        paths.ownDays = Utf8Path(*configHome) / kFolderName / kOwnDaysName;
    } else if (absolute(home)) {
        paths.ownDays = Utf8Path(*home) / ".config" / kFolderName / kOwnDaysName;
    }
    return paths;
}

// An empty file gives an empty string, not nullopt, so callers can tell it from one that does not
// open.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    if (file.bad()) {
        return std::nullopt;
    }
    return std::move(bytes).str();
}

LoadedHolidays LoadHolidays(const HolidayFilePaths& paths, bool ownDays,
                            const DateReader& readDate) {
    LoadedHolidays loaded;
    std::optional<HolidayList> newer;
    for (const std::filesystem::path& path : paths.lists) {
        const std::optional<std::string> bytes = ReadWholeFile(path);
        if (!bytes) {
            // A file that cannot be read is passed over without a problem entry; only one that
            // reads but does not parse is reported.
            continue;
        }
        HolidayListProblem problem;
        if (std::optional<HolidayList> list = ReadHolidayList(*bytes, problem)) {
            newer = std::move(*list);
            loaded.listFile = path;
            break;
        }
        const std::string line = problem.line == 0 ? "" : std::to_string(problem.line);
        loaded.listProblems.push_back(
            {path, line.empty() ? problem.reason : "line " + line + ": " + problem.reason,
             line.empty() ? problem.japanese : line + "行目: " + problem.japanese});
    }
    OwnDays own;
    if (ownDays && !paths.ownDays.empty()) {
        if (const std::optional<std::string> text = ReadWholeFile(paths.ownDays)) {
            std::vector<OwnDaysProblem> problems;
            // The days that ReadOwnDays returns are used even when it also reports problems.
            own = ReadOwnDays(*text, readDate, problems);
            for (const OwnDaysProblem& problem : problems) {
                loaded.ownProblems.push_back({paths.ownDays, EnglishOwnDaysProblem(problem),
                                              JapaneseOwnDaysProblem(problem)});
            }
        }
    }
    // With no good list file `newer` is empty, and the built-in list stands alone.
    loaded.book = HolidayBook::OverBuiltIn(std::move(newer), std::move(own));
    return loaded;
}

}  // namespace youbi
