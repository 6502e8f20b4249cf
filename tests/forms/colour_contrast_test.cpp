/*
 * Checks the contrast arithmetic from the bottom up: the linear value of a single channel, then
 * the ratio between two colours, then the grey chosen for text. The last test takes sky blue as a
 * second background beside the window colour, and a palette's grey has to read on both to be kept.
 * Otherwise the fixed grey 109 takes its place, whose own ratios are pinned in the test before.
 */
#include "forms/colour_contrast.h"

#include <gtest/gtest.h>

#include <cmath>

namespace youbi {
namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kSkyBlue{166, 202, 240};

TEST(LinearSrgbChannel, EveryChannelIsTheFormulasValueExactly) {
    // EXPECT_EQ allows no rounding difference, so even a last-bit change in the arithmetic fails
    // here.
    for (int channel = 0; channel <= 255; ++channel) {
        const double value = channel / 255.0;
        const double expected =
            value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        EXPECT_EQ(LinearSrgbChannel(channel), expected) << channel;
    }
}

TEST(ContrastRatio, TheGuidelinesFigures) {
    // White has luminance 1 and black 0, so the ratio is (1 + 0.05) / (0 + 0.05) = 21.
    EXPECT_DOUBLE_EQ(ContrastRatio(kBlack, kWhite), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(kWhite, kBlack), 21.0) << "the order does not matter";
    EXPECT_DOUBLE_EQ(ContrastRatio(kSkyBlue, kSkyBlue), 1.0);
    // The figures that made the old grey unreadable, and the system's grey readable.
    EXPECT_NEAR(ContrastRatio({190, 190, 190}, kSkyBlue), 1.1, 0.05);
    EXPECT_NEAR(ContrastRatio({190, 190, 190}, kWhite), 1.9, 0.05);
    EXPECT_NEAR(ContrastRatio({109, 109, 109}, kSkyBlue), 3.04, 0.01);
    EXPECT_NEAR(ContrastRatio({109, 109, 109}, kWhite), 5.17, 0.01);
}

TEST(ReadableGrayText, ThePalettesGreyOnlyWhereItCanBeRead) {
    struct Row {
        const char* why;
        Rgb palette;
        Rgb window;
        Rgb expected;
    };
    // Each background can reject the grey alone: 118 has about 4.5 on white but only 2.7 on sky
    // blue, and 40 has about 8.7 on sky blue but 1.1 on the window of 30.
    const Row rows[] = {
        {"the light grey of a default palette", {190, 190, 190}, kWhite, {109, 109, 109}},
        {"a dark grey that reads on both", {80, 80, 80}, kWhite, {80, 80, 80}},
        {"readable on white but not on sky blue", {118, 118, 118}, kWhite, {109, 109, 109}},
        {"readable on sky blue but not on a dark window",
         {40, 40, 40},
         {30, 30, 30},
         {109, 109, 109}},
    };
    for (const Row& row : rows) {
        const Rgb chosen = ReadableGrayText(row.palette, row.window, kSkyBlue);
        EXPECT_EQ(chosen.red, row.expected.red) << row.why;
        EXPECT_EQ(chosen.green, row.expected.green) << row.why;
        EXPECT_EQ(chosen.blue, row.expected.blue) << row.why;
    }
}

}  // namespace
}  // namespace youbi
