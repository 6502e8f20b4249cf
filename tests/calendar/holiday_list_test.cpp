// The government's holiday list: reading it, its generic names, and the holiday law checked
// against every day it covers.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/holiday_list.h"
#include "calendar/japanese_holidays.h"

namespace youbi {

// The shipped file's bytes, built into this test (cmake/EmbedText.cmake).
std::string_view BuiltInHolidayListText();

namespace {

std::string Text(CivilDate date) {
    char text[32];
    std::snprintf(text, sizeof text, "%04u-%02u-%02u", date.year, date.month, date.day);
    return text;
}

TEST(HolidayList, TheBuiltInListCoversItsYears) {
    const HolidayList& list = BuiltInHolidayList();
    EXPECT_EQ(list.firstYear, 1955);
    EXPECT_EQ(list.lastYear, 2027);
    ASSERT_FALSE(list.days.empty());
    EXPECT_EQ(Text(list.days.front().date), "1955-01-01");
    EXPECT_EQ(list.days.front().name, "元日");
    EXPECT_EQ(Text(list.days.back().date), "2027-11-23");
}

// The program carries the list as a table generated from the file at build time; it must hold
// every day and name that the reader finds in the file itself, in the same order.
TEST(HolidayList, TheBuiltInTableIsWhatTheFileReads) {
    HolidayListProblem problem;
    const std::optional<HolidayList> read = ReadHolidayList(BuiltInHolidayListText(), problem);
    ASSERT_TRUE(read) << problem.line << ": " << problem.reason;
    const HolidayList& built = BuiltInHolidayList();
    EXPECT_EQ(built.firstYear, read->firstYear);
    EXPECT_EQ(built.lastYear, read->lastYear);
    const auto lines = [](const HolidayList& list) {
        std::vector<std::string> days;
        for (const ListedDay& day : list.days) {
            days.push_back(Text(day.date) + " " + day.name);
        }
        return days;
    };
    EXPECT_EQ(lines(built), lines(*read));
}

// The list is the truth for its years; the law must give exactly its days and, after the
// generic names are read, exactly its names. A difference here is a fault of the law's rules,
// except for the names the list writes its own way, listed here.
TEST(HolidayList, TheLawGivesEveryDayOfTheList) {
    const HolidayList& list = BuiltInHolidayList();
    const std::vector<std::string> namedOtherwise = {
        // The last 体育の日, published with the name it took from 2020.
        "2019-10-14 list '体育の日（スポーツの日）' law '体育の日'",
    };
    std::vector<std::string> differences;
    for (std::uint16_t year = 1955; year <= 2027; ++year) {
        for (std::uint16_t month = 1; month <= 12; ++month) {
            for (std::uint16_t day = 1; day <= MonthLength(year, month); ++day) {
                const CivilDate date{year, month, day};
                const std::string* listed = list.NameOf(date);
                const std::string law(HolidayName(date));
                if ((listed ? *listed : std::string()) != law) {
                    differences.push_back(Text(date) + " list '" + (listed ? *listed : "") +
                                          "' law '" + law + "'");
                }
            }
        }
    }
    EXPECT_EQ(differences, namedOtherwise);
}

TEST(HolidayList, GenericNamesBecomeTheDaysOwn) {
    struct Row {
        const char* why;
        CivilDate date;
        const char* name;
    };
    const Row rows[] = {
        {"the first substitute holiday, for 天皇誕生日 on a Sunday", {1973, 4, 30}, "振替休日"},
        {"the first day between two holidays", {1988, 5, 4}, "国民の休日"},
        {"between 昭和の日 and the accession day", {2019, 4, 30}, "国民の休日"},
        {"the accession day, 休日（祝日扱い） in the list", {2019, 5, 1}, "天皇の即位の日"},
        {"between the accession day and 憲法記念日", {2019, 5, 2}, "国民の休日"},
        {"after a run of holidays that held a Sunday", {2019, 5, 6}, "振替休日"},
        {"the enthronement ceremony, 休日（祝日扱い） in the list",
         {2019, 10, 22},
         "即位礼正殿の儀"},
        {"between 敬老の日 and 秋分の日", {2009, 9, 22}, "国民の休日"},
        {"a substitute from 2007 on, two days after the Sunday", {2008, 5, 6}, "振替休日"},
    };
    for (const Row& row : rows) {
        const std::string* name = BuiltInHolidayList().NameOf(row.date);
        ASSERT_NE(name, nullptr) << row.why;
        EXPECT_EQ(*name, row.name) << row.why;
    }
}

TEST(HolidayList, ReadsTheFormsOfTheFile) {
    struct Row {
        const char* why;
        std::string text;
    };
    const Row rows[] = {
        {"as published, CRLF",
         "国民の祝日・休日月日,国民の祝日・休日名称\r\n2028/1/1,元日\r\n"
         "2028/1/10,成人の日\r\n"},
        {"LF, no header, a blank line, no last line end", "2028/1/1,元日\n\n2028/01/10,成人の日"},
        {"a byte-order mark and quoted names",
         "\xEF\xBB\xBF\"x\",\"y\"\n2028-01-01,\"元日\"\n"
         "2028-01-10,成人の日\n"},
    };
    for (const Row& row : rows) {
        HolidayListProblem problem;
        const std::optional<HolidayList> list = ReadHolidayList(row.text, problem);
        ASSERT_TRUE(list) << row.why << ": " << problem.line << " " << problem.reason;
        EXPECT_EQ(list->firstYear, 2028) << row.why;
        EXPECT_EQ(list->lastYear, 2028) << row.why;
        ASSERT_EQ(list->days.size(), 2u) << row.why;
        EXPECT_EQ(list->days[0].name, "元日") << row.why;
        EXPECT_EQ(Text(list->days[1].date), "2028-01-10") << row.why;
    }
}

TEST(HolidayList, ABadFileIsNamedWithItsLine) {
    struct Row {
        const char* why;
        std::string text;
        std::size_t line;
        const char* reason;
    };
    const Row rows[] = {
        {"no comma", "h,h\n2028/1/1 元日\n", 2, "expected DATE,NAME"},
        {"a day the month lacks", "h,h\n2028/1/1,元日\n2027/2/29,x\n", 3,
         "not a date of the form YYYY/M/D"},
        {"a date that is no date", "h,h\n2028/1/1,元日\n2028/x/1,x\n", 3,
         "not a date of the form YYYY/M/D"},
        {"no name", "h,h\n2028/1/1,\n", 2, "the holiday has no name"},
        {"out of order", "h,h\n2028/1/10,成人の日\n2028/1/1,元日\n", 3,
         "the dates are not in order"},
        {"the same day twice", "2028/1/1,元日\n2028/1/1,元日\n", 2, "the dates are not in order"},
        {"the header alone", "国民の祝日・休日月日,国民の祝日・休日名称\r\n", 0,
         "no holidays in the list"},
        {"neither UTF-8 nor Shift_JIS", "2028/1/1,\x81\n", 0, "neither UTF-8 nor Shift_JIS"},
    };
    for (const Row& row : rows) {
        HolidayListProblem problem;
        EXPECT_FALSE(ReadHolidayList(row.text, problem)) << row.why;
        EXPECT_EQ(problem.line, row.line) << row.why;
        EXPECT_EQ(problem.reason, row.reason) << row.why;
        EXPECT_FALSE(problem.japanese.empty()) << row.why;
    }
}

}  // namespace
}  // namespace youbi
