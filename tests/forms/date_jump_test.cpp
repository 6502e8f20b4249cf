// Where a typed or pasted date takes the window, decided without a window.
#include <gtest/gtest.h>

#include <vector>

#include "forms/date_jump.h"

namespace youbi {
namespace {

class Reiwa final : public EraList {
  public:
    std::span<const NamedEra> Eras() const override { return eras_; }

  private:
    std::vector<NamedEra> eras_ = {{"令和", "R", 2019}};
};

TEST(DecideDateJump, OnlyDaysOfTheYearGridAreShown) {
    struct Row {
        const char* text;
        bool fromClipboard;
        bool ok;
        const char* message;
    };
    const Reiwa eras;
    for (const Row& row :
         {Row{"1980-01-01", false, true, ""}, Row{"2039/12/31", true, true, ""},
          Row{"R21.12.31", false, true, ""},
          Row{"R22.1.1", false, false,
              "2040年1月1日は選べません（1980年から2039年までの日付を指定してください）"},
          Row{"1979-12-31", true, false,
              "1979年12月31日は選べません（1980年から2039年までの日付を指定してください）"},
          Row{" \r\n", true, false, "クリップボードに日付の文字列がありません"},
          Row{"", false, false,
              "日付として読めません（2024/5/6、令和6年5月6日 のように書いてください）"},
          Row{"2024/5/7(月)", true, false, "2024/5/7 は火曜日です"}}) {
        SCOPED_TRACE(row.text);
        const DateJump jump = DecideDateJump(row.text, eras, row.fromClipboard);
        EXPECT_EQ(jump.ok, row.ok);
        EXPECT_EQ(jump.message, row.message);
    }
}

TEST(CalendarCellOfDay, EveryDayOfEveryMonthLayout) {
    // firstCellDay is 1 when the month begins in column 0, down to -5 when it begins in
    // column 6; the day then sits row by row from there.
    for (int first = -5; first <= 1; ++first) {
        for (int day = 1; day <= 31; ++day) {
            int column = -1;
            int row = -1;
            CalendarCellOfDay(first, day, column, row);
            EXPECT_EQ(first + column + (row - 1) * 7, day) << first << " " << day;
            EXPECT_GE(column, 0);
            EXPECT_LE(column, 6);
            EXPECT_GE(row, 1);
            EXPECT_LE(row, 6);
        }
    }
}

}  // namespace
}  // namespace youbi
