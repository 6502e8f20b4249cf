// Colours of youbi's window as the tests read them from the screen.
#pragma once

#include "x_client.h"

namespace youbi::e2e {

// The selected cell.
inline constexpr Rgb kSkyBlue{166, 202, 240};
// The calendar's header row.
inline constexpr Rgb kHeaderGray{128, 128, 128};
// Grid border and lines.
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kSilver{192, 192, 192};

// Sundays and holidays, and Saturdays, anti-aliased text included.
inline bool Reddish(Rgb c) {
    return c.r >= 180 && c.g <= 90 && c.b <= 90;
}
inline bool Bluish(Rgb c) {
    return c.b >= 180 && c.r <= 90 && c.g <= 90;
}

inline int CentreX(const Box& box) {
    return box.x + box.width / 2;
}
inline int CentreY(const Box& box) {
    return box.y + box.height / 2;
}

}  // namespace youbi::e2e
