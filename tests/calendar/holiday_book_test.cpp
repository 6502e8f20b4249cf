// Which list answers for which year, how sure each answer is, the own days beside the
// national ones, and the files that feed the book.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "calendar/day_counting.h"
#include "calendar/holiday_book.h"
#include "calendar/holiday_files.h"
#include "calendar/support/iso_date_reader.h"

namespace youbi {
namespace {

// A text that fails to read marks the test as failed but gives back an empty list, so the caller
// carries on without touching an empty optional.
HolidayList ListOf(const std::string& text) {
    HolidayListProblem problem;
    std::optional<HolidayList> list = ReadHolidayList(text, problem);
    EXPECT_TRUE(list) << problem.reason;
    return list.value_or(HolidayList{});
}

// Expects the text to read without problems. A line that can't be read fails the test here, while
// the days that were read still go back to the caller.
OwnDays OwnOf(const std::string& text) {
    std::vector<OwnDaysProblem> problems;
    OwnDays own = ReadOwnDays(text, testing::ReadIsoDate, problems);
    EXPECT_TRUE(problems.empty());
    return own;
}

// One date and the answer the book should give for it. For a row with an empty name only the
// absence of a holiday is checked, so its source has no effect.
struct Expected {
    const char* why;
    CivilDate date;
    const char* name;  // "" for no holiday
    HolidaySource source;
};

void ExpectHolidays(const HolidayBook& book, const std::vector<Expected>& rows) {
    for (const Expected& row : rows) {
        const std::optional<DayOff> day = book.Holiday(row.date);
        if (*row.name == '\0') {
            // The message after the check is evaluated only when the check fails, which means a
            // day was found. That is why reading its name here never touches an empty optional.
            EXPECT_FALSE(day) << row.why << ": " << day->name;
            continue;
        }
        // A fatal check leaves only this helper: the remaining rows are skipped, but the calling
        // test goes on. It has to come first because the next two checks dereference the day.
        ASSERT_TRUE(day) << row.why;
        EXPECT_EQ(day->name, row.name) << row.why;
        EXPECT_EQ(HolidaySourceText(day->source), HolidaySourceText(row.source)) << row.why;
    }
}

// The built-in list runs to 2027, so the same kind of day changes its source at the turn of the
// year. 2027-03-21 is a Sunday, which is why 3/22 is on the list as its substitute. 1950 lies
// before the list's first year, 1955, and is answered by the law as well.
TEST(HolidayBook, TheBuiltInListIsOfficialAndTheLawProjects) {
    const HolidayBook book;
    EXPECT_EQ(book.LastOfficialYear(), 2027);
    ExpectHolidays(
        book,
        {
            {"on the list", {2027, 3, 21}, "春分の日", HolidaySource::Official},
            {"a substitute on the list", {2027, 3, 22}, "振替休日", HolidaySource::Official},
            {"the first year after the list", {2028, 1, 1}, "元日", HolidaySource::Projected},
            {"an equinox after the list", {2028, 3, 20}, "春分の日", HolidaySource::Projected},
            {"before the list, by the law", {1950, 1, 15}, "成人の日", HolidaySource::Projected},
            {"an ordinary day", {2027, 6, 1}, "", HolidaySource::Official},
        });
}

TEST(HolidayBook, ANewerListOverridesOnlyTheYearsItCovers) {
    // A list for 2027-2028 only, in which the government moved 2027's 春分の日 (made up).
    const HolidayList newer =
        ListOf("h,h\n2027/1/1,元日\n2027/3/20,春分の日\n2028/1/1,元日\n2028/3/21,春分の日\n");
    // Both lists cover 2027, and the one placed later answers for it. A covered year is taken
    // whole: the law would put the 2028 equinox on 3/20, but the newer list has 3/21, so 3/20 must
    // come back as no holiday at all.
    const HolidayBook book({BuiltInHolidayList(), newer}, OwnDays{});
    EXPECT_EQ(book.LastOfficialYear(), 2028);
    ExpectHolidays(book,
                   {
                       {"the newer list's day", {2027, 3, 20}, "春分の日", HolidaySource::Official},
                       {"the built-in day it replaced", {2027, 3, 21}, "", HolidaySource::Official},
                       {"a year the newer list covers, no projection",
                        {2028, 3, 20},
                        "",
                        HolidaySource::Official},
                       {"a year only the built-in list covers",
                        {2026, 5, 6},
                        "振替休日",
                        HolidaySource::Official},
                       {"after both lists", {2029, 1, 1}, "元日", HolidaySource::Projected},
                   });
}

TEST(HolidayBook, OwnDaysBesideTheNationalOnes) {
    // A leading minus marks a day that is worked although it would be off: 11/23 is a national
    // holiday and 11/27 a Saturday. The range without a year recurs and runs across the year's
    // end, so it reaches into January 2028 below.
    const HolidayBook book({BuiltInHolidayList()},
                           OwnOf("2027-04-01 創立記念日\n12-29..01-03 年末年始\n-2027-11-23\n"
                                 "-2027-11-27\n"));
    ExpectHolidays(book,
                   {
                       {"an own day", {2027, 4, 1}, "創立記念日", HolidaySource::Own},
                       {"a national holiday inside an own range keeps its name",
                        {2028, 1, 1},
                        "元日",
                        HolidaySource::Projected},
                       {"an own day next to it", {2028, 1, 2}, "年末年始", HolidaySource::Own},
                   });
    struct Row {
        const char* why;
        CivilDate date;
        bool dayOff;
    };
    // 4/1 and 4/8 are both Thursdays, so the differing answers come from the own day alone. The
    // last two rows show a worked day overruling first a national holiday and then a weekend.
    const Row rows[] = {
        {"an own day", {2027, 4, 1}, true},
        {"a Saturday", {2027, 4, 3}, true},
        {"a Sunday", {2027, 4, 4}, true},
        {"a national holiday", {2027, 5, 3}, true},
        {"a Thursday", {2027, 4, 8}, false},
        {"a worked national holiday", {2027, 11, 23}, false},
        {"a worked Saturday", {2027, 11, 27}, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(book.IsDayOff(row.date), row.dayOff) << row.why;
    }
    // The last argument chooses whether own days are included. In 2027, 1/2 and 1/3 are a Saturday
    // and a Sunday, yet they count as listed own days. The sum has no term for the worked 11/23,
    // so that mark must not change the difference between the two lists.
    const std::vector<DatedDayOff> withOwn = book.DaysOff(2027, 2027, true);
    const std::vector<DatedDayOff> national = book.DaysOff(2027, 2027, false);
    // 4/1 and the five days of 12/29..12/31 and 1/2, 1/3 (1/1 is 元日).
    EXPECT_EQ(withOwn.size(), national.size() + 1 + 3 + 2);
}

// The book counts business days by whole weeks and the holidays among them; it must give what
// asking every day gives, with the list, the law and own days, forwards and backwards.
TEST(HolidayBook, BusinessDaysByWeeksAreThoseDayByDay) {
    const HolidayBook plain;
    const HolidayBook own({BuiltInHolidayList()},
                          OwnOf("2027-04-30 創立記念日\n12-29..01-03 年末年始\n-2027-11-23\n"));
    struct Range {
        CivilDate from;
        CivilDate to;
    };
    // The ranges cross the places where counting by weeks could slip: the first and last year of
    // the list, the recurring range at the year's end, a run of holidays in spring, swapped ends,
    // and ranges that hold nothing but a weekend.
    const Range ranges[] = {
        {{1948, 1, 1}, {2099, 12, 31}}, {{2027, 4, 28}, {2027, 5, 7}},
        {{2027, 5, 7}, {2027, 4, 28}},  {{2026, 12, 25}, {2028, 1, 10}},
        {{2027, 4, 3}, {2027, 4, 3}},   {{2027, 4, 4}, {2027, 4, 3}},
        {{1954, 12, 1}, {1955, 2, 1}},  {{2099, 12, 31}, {1999, 2, 28}},
    };
    for (const HolidayBook* book : {&plain, &own}) {
        // The predicate asks the same book day by day, so this test compares the two ways of
        // counting. Whether a single day is rightly off is left to the tests above.
        const auto isDayOff = [&](CivilDate date) { return book->IsDayOff(date); };
        for (const Range& range : ranges) {
            EXPECT_EQ(book->BusinessDaysBetween(range.from, range.to),
                      youbi::BusinessDaysBetween(range.from, range.to, isDayOff))
                << range.from.year << "-" << range.from.month << "-" << range.from.day << " → "
                << range.to.year << "-" << range.to.month << "-" << range.to.day;
        }
    }
}

TEST(HolidayFiles, XdgFolders) {
    struct Row {
        const char* why;
        // The whole environment the row pretends to have. A name that is missing here counts as
        // unset, whatever the machine running the test has set.
        std::vector<std::pair<const char*, const char*>> variables;
        std::vector<std::string> lists;
        std::string ownDays;
    };
    // In the second row "/a:rel::/b/" leaves two folders: the relative "rel" and the empty entry
    // drop out, and the slash after /b isn't doubled. In the third the relative data home is
    // dropped too, and without HOME the own days have no path.
    const std::vector<Row> rows = {
        {"defaults from HOME",
         {{"HOME", "/home/u"}},
         {"/home/u/.local/share/youbi/syukujitsu.csv", "/usr/local/share/youbi/syukujitsu.csv",
          "/usr/share/youbi/syukujitsu.csv"},
         "/home/u/.config/youbi/holidays.txt"},
        {"the variables win; relative folders are ignored",
         {{"HOME", "/home/u"},
          {"XDG_DATA_HOME", "/d"},
          {"XDG_DATA_DIRS", "/a:rel::/b/"},
          {"XDG_CONFIG_HOME", "/c"}},
         {"/d/youbi/syukujitsu.csv", "/a/youbi/syukujitsu.csv", "/b/youbi/syukujitsu.csv"},
         "/c/youbi/holidays.txt"},
        {"no home, a relative data home",
         {{"XDG_DATA_HOME", "data"}},
         {"/usr/local/share/youbi/syukujitsu.csv", "/usr/share/youbi/syukujitsu.csv"},
         ""},
    };
    for (const Row& row : rows) {
        const HolidayFilePaths paths =
            XdgHolidayFilePaths([&](const char* name) -> std::optional<std::string> {
                for (const auto& [key, value] : row.variables) {
                    // The key is wrapped in a string_view so that characters are compared; two
                    // plain char pointers would be compared by address.
                    if (std::string_view(key) == name) {
                        return std::string(value);
                    }
                }
                return std::nullopt;
            });
        std::vector<std::string> lists;
        for (const auto& path : paths.lists) {
            lists.push_back(path.generic_string());
        }
        EXPECT_EQ(lists, row.lists) << row.why;
        EXPECT_EQ(paths.ownDays.generic_string(), row.ownDays) << row.why;
    }
}

// Gives each test a real folder, made before it and removed with its contents after it. The
// process id in the name keeps test processes that run at the same time out of each other's files.
class HolidayFilesOnDisk : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("youbi-holiday-files-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::filesystem::path Write(const char* name, const std::string& text) {
        const std::filesystem::path path = folder_ / name;
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the path is returned. Binary mode keeps the line ends as given.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    std::filesystem::path folder_;
};

TEST_F(HolidayFilesOnDisk, ABadListIsNamedAndTheNextGoodOneUsed) {
    HolidayFilePaths paths;
    // The files are tried in order. The missing one is passed over without a report, the bad one
    // is reported because February 2028 has no 30th, and the third is used.
    paths.lists = {folder_ / "missing.csv", Write("bad.csv", "h,h\n2028/1/1,元日\n2028/2/30,x\n"),
                   Write("good.csv", "h,h\n2028/1/1,元日\n")};
    paths.ownDays = Write("holidays.txt", "2027-04-01 創立記念日\nnonsense\n");
    const LoadedHolidays loaded = LoadHolidays(paths, true, testing::ReadIsoDate);
    ASSERT_EQ(loaded.listProblems.size(), 1u);
    EXPECT_EQ(loaded.listProblems[0].file, folder_ / "bad.csv");
    EXPECT_EQ(loaded.listProblems[0].english, "line 3: not a date of the form YYYY/M/D");
    EXPECT_EQ(loaded.listProblems[0].japanese, "3行目: 日付が YYYY/M/D の形ではありません");
    EXPECT_EQ(loaded.listFile, folder_ / "good.csv");
    EXPECT_EQ(loaded.book.LastOfficialYear(), 2028);
    // The good list covers 2028 with 元日 alone, so the equinox the law would project must not
    // appear.
    EXPECT_FALSE(loaded.book.Holiday({2028, 3, 20}));
    ASSERT_EQ(loaded.ownProblems.size(), 1u);
    EXPECT_EQ(loaded.ownProblems[0].english, "line 2: \"nonsense\" is not a date");
    ASSERT_TRUE(loaded.book.OwnDayOff({2027, 4, 1}));

    // With the flag off the own days are left out altogether, so even the unreadable line in their
    // file raises no problem.
    const LoadedHolidays withoutOwn = LoadHolidays(paths, false, testing::ReadIsoDate);
    EXPECT_FALSE(withoutOwn.book.OwnDayOff({2027, 4, 1}));
    EXPECT_TRUE(withoutOwn.ownProblems.empty());
}

TEST_F(HolidayFilesOnDisk, NoFilesGiveTheBuiltInList) {
    HolidayFilePaths paths;
    paths.lists = {folder_ / "missing.csv"};
    paths.ownDays = folder_ / "missing.txt";
    const LoadedHolidays loaded = LoadHolidays(paths, true, testing::ReadIsoDate);
    EXPECT_TRUE(loaded.listProblems.empty());
    EXPECT_TRUE(loaded.ownProblems.empty());
    // An empty path is how the result says that no list file was used.
    EXPECT_TRUE(loaded.listFile.empty());
    EXPECT_EQ(loaded.book.LastOfficialYear(), 2027);
}

}  // namespace
}  // namespace youbi
