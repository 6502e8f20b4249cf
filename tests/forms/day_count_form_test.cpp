// The dialog "日数計算" without a window: what it answers for a date, an offset and a birth
// date, and what it refuses.
#include "forms/day_count_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/support/japanese_locale.h"
#include "locale/japanese_eras.h"

namespace youbi {
namespace {

// Supplies the five pattern texts for a date. The first is built from the date passed, so パターン1
// shows which day CountDays formatted; the other four are fixed and distinct, so rows in the wrong
// order would show.
FiveTexts Texts(CivilDate date) {
    return {std::to_string(date.year) + "/" + std::to_string(date.month) + "/" +
                std::to_string(date.day),
            "2", "3", "4", "5"};
}

// The rows as "label=shown|copy".
std::vector<std::string> Rows(const DayCountAnswer& answer) {
    std::vector<std::string> rows;
    for (const DayCountRow& row : answer.rows) {
        rows.push_back(row.label + "=" + row.shown + "|" + row.copy);
    }
    return rows;
}

class DayCountForm : public testing::JapaneseLocaleTest {
  protected:
    DayCountAnswer Count(std::string_view input, DayCountMode mode = DayCountMode::Count) {
        return CountDays(kSelected, input, mode, kToday, book_, JapaneseEras(), Texts);
    }
    // A Wednesday just before a run of holidays, so that calendar days and business days differ in
    // the expected rows.
    static constexpr CivilDate kSelected{2027, 4, 28};
    static constexpr CivilDate kToday{2027, 1, 15};
    HolidayBook book_;
};

TEST_F(DayCountForm, ASecondDateOrAnOffsetGivesTheSameRows) {
    // Nine days after Wednesday 28 April is Friday 7 May, or ten when the first day counts too.
    // The business days passed are 30 April, 6 May and 7 May: 29 April and 3 to 5 May are
    // holidays, 1 and 2 May a weekend.
    const std::vector<std::string> expected = {
        "日付=2027年5月7日（金）|2027年5月7日（金）",
        "日数（初日不算入）=9日|9",
        "日数（初日算入）=10日|10",
        "週と日=1週と2日|1週と2日",
        "営業日=3日|3",
        "パターン1=2027/5/7|2027/5/7",
        "パターン2=2|2",
        "パターン3=3|3",
        "パターン4=4|4",
        "パターン5=5|5",
    };
    for (const char* input : {"2027-05-07", "令和9年5月7日", "9", "9日後", "3営業日後", "+3bd"}) {
        const DayCountAnswer answer = Count(input);
        EXPECT_EQ(answer.problem, "") << input;
        EXPECT_EQ(Rows(answer), expected) << input;
        // Ends the test before the next line would read an empty optional.
        ASSERT_TRUE(answer.target) << input;
        EXPECT_EQ(answer.target->day, 7) << input;
    }
}

TEST_F(DayCountForm, BackwardsAndByMonths) {
    struct Row {
        const char* input;
        const char* date;
        const char* days;
    };
    // Months and years keep the day number, so the days they span vary: 28 April 2027 to 28 April
    // 2028 takes in 29 February 2028 and makes 366.
    const Row rows[] = {
        {"-7", "日付=2027年4月21日（水）|2027年4月21日（水）", "日数（初日不算入）=-7日|-7"},
        {"1か月後", "日付=2027年5月28日（金）|2027年5月28日（金）", "日数（初日不算入）=30日|30"},
        {"1年後", "日付=2028年4月28日（金）|2028年4月28日（金）", "日数（初日不算入）=366日|366"},
    };
    for (const Row& row : rows) {
        const std::vector<std::string> rows = Rows(Count(row.input));
        ASSERT_GE(rows.size(), 2u) << row.input;
        EXPECT_EQ(rows[0], row.date) << row.input;
        EXPECT_EQ(rows[1], row.days) << row.input;
    }
}

TEST_F(DayCountForm, TheAgeMode) {
    // The birthday falls on the selected day, so 37 years are complete there but only 36 on 15
    // January. The countdown is 16 + 28 + 31 + 28 = 103 days and stays out of the copied text.
    const DayCountAnswer answer = Count("1990-04-28", DayCountMode::Age);
    EXPECT_EQ(Rows(answer), (std::vector<std::string>{
                                "2027年4月28日（水）に=満37歳|37",
                                "今日（2027年1月15日（金））=満36歳|36",
                                "次の誕生日=2027年4月28日（水）（あと103日）|2027年4月28日（水）",
                            }));
    EXPECT_EQ(Count("2024-02-29", DayCountMode::Age).rows.back().shown,
              "2027年3月1日（月）（あと45日）")
        << "a 29 February birth's year completes at the end of 28 February";
    EXPECT_EQ(Count("90", DayCountMode::Age).problem.empty(), false)
        << "an offset is no birth date";
}

TEST_F(DayCountForm, WhatItRefuses) {
    EXPECT_EQ(Count("").rows.size(), 0u);
    EXPECT_EQ(Count("").problem, "") << "nothing typed yet is no error";
    const DayCountAnswer unknown = Count("あした");
    EXPECT_TRUE(unknown.rows.empty());
    EXPECT_FALSE(unknown.target);
    // The refusal quotes a form that would be accepted, so the user sees what to type.
    EXPECT_NE(unknown.problem.find("3営業日後"), std::string::npos) << unknown.problem;
    EXPECT_NE(Count("2027年2月30日").problem.find("2月"), std::string::npos)
        << "a day the month lacks is named as the window names it";
    const DayCountAnswer far = Count("3000000年後");
    EXPECT_FALSE(far.target);
    EXPECT_EQ(far.problem, "西暦1年から9999年までの範囲を超えます");
}

}  // namespace
}  // namespace youbi
