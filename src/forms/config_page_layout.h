// Where the holiday check box stands on the CONFIG page: on the Version button's row, left of
// the button, as wide as its caption with the check mark and the gap before it.
#pragma once

namespace youbi {

struct HorizontalSpan {
    int left = 0;
    int width = 0;
    int Right() const { return left + width; }
    bool operator==(const HorizontalSpan&) const = default;
};

// The page's x of the check boxes, and of the Version button that shares the last row.
inline constexpr int kCheckBoxLeft = 8;
inline constexpr int kVersionButtonLeft = 144;
// The room kept free between the box and the button.
inline constexpr int kGapBeforeVersionButton = 4;

// The span of a check box that needs `neededWidth` pixels (check mark, gap and caption): at
// the check boxes' x where it fits before the button, otherwise moved left as far as it must,
// and never past the page's left edge, where a caption too long for the row is cut.
HorizontalSpan HolidayCheckBoxSpan(int neededWidth);

}  // namespace youbi
