// The holiday check box keeps its caption whole and the Version button free.
#include "forms/config_page_layout.h"

#include <gtest/gtest.h>

namespace youbi {
namespace {

// A span is a left edge and a width, and its right end may not pass 140. A caption of 137 starting
// at 8 would end at 145, so it starts 5 further left, at 3.
TEST(HolidayCheckBoxSpan, FitsItsCaptionLeftOfTheVersionButton) {
    struct Row {
        const char* why;
        int needed;
        HorizontalSpan span;
    };
    for (const Row& row : {
             Row{"a short caption stays in line with the other boxes", 100, {8, 100}},
             Row{"exactly up to the gap before the button", 132, {8, 132}},
             Row{"IPAGothic's caption moves left by what it lacks", 137, {3, 137}},
             Row{"the row's whole room from the page's edge", 140, {0, 140}},
             Row{"longer still is cut rather than covering the button", 200, {0, 140}},
         }) {
        EXPECT_EQ(HolidayCheckBoxSpan(row.needed), row.span) << row.why;
        // This ties the spans to the button's constants, so moving the button without the spans
        // fails here.
        EXPECT_LE(HolidayCheckBoxSpan(row.needed).Right(),
                  kVersionButtonLeft - kGapBeforeVersionButton)
            << row.why;
    }
}

}  // namespace
}  // namespace youbi
