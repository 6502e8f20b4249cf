/*
 * Checks the tab-separated month grid that MonthGridText builds: one month is compared in full,
 * and months at the edges of the range are checked for shape only.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/month_text.h"

namespace youbi {
namespace {

// Cells outside the month carry a minus sign. 44562 is 1 January 2022, so 44592 is the 31st, and
// 44593 to 44597 belong to February.
TEST(MonthGridText, JanuaryStartingOnSaturday) {
    const std::string expected =
        "SUN\tMON\tTUE\tWED\tTHU\tFRI\tSAT\n"
        "-44556\t-44557\t-44558\t-44559\t-44560\t-44561\t44562\n"
        "44563\t44564\t44565\t44566\t44567\t44568\t44569\n"
        "44570\t44571\t44572\t44573\t44574\t44575\t44576\n"
        "44577\t44578\t44579\t44580\t44581\t44582\t44583\n"
        "44584\t44585\t44586\t44587\t44588\t44589\t44590\n"
        "44591\t44592\t-44593\t-44594\t-44595\t-44596\t-44597\n";
    EXPECT_EQ(MonthGridText({2022, 1}), expected);
}

TEST(MonthGridText, EdgeMonthsOfTheRangeHaveSevenRowsOfSevenCells) {
    // Seven rows are the header and six weeks, whatever the month's length, and six tabs separate
    // seven cells.
    for (const YearMonth month : {YearMonth{1, 1}, YearMonth{9999, 12}, YearMonth{1899, 12}}) {
        SCOPED_TRACE(month.year);
        std::istringstream lines(MonthGridText(month));
        std::string line;
        int rows = 0;
        while (std::getline(lines, line)) {
            ++rows;
            int tabs = 0;
            for (const char c : line) {
                tabs += c == '\t';
            }
            EXPECT_EQ(tabs, 6) << line;
        }
        EXPECT_EQ(rows, 7);
    }
}

}  // namespace
}  // namespace youbi
