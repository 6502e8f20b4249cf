/*
 * Fits the box into the 140 pixels before the gap, giving up left margin before width.
 */
#include "forms/config_page_layout.h"

#include <algorithm>

namespace youbi {

HorizontalSpan HolidayCheckBoxSpan(int neededWidth) {
    const int room = kVersionButtonLeft - kGapBeforeVersionButton;
    const int width = std::clamp(neededWidth, 0, room);
    // Needing 136 of the 140 pixels gives left 4 instead of 8.
    return {std::min(kCheckBoxLeft, room - width), width};
}

}  // namespace youbi
