/*
 * Works out contrast in steps, from channel to luminance to ratio, so that ReadableGrayText can
 * test a grey against two backgrounds.
 */
#include "mainwindow/colour_contrast.h"

#include <algorithm>
#include <cmath>

namespace youbi {
namespace {

double Linear(int channel) {
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

// Gives about 3.04:1 on the sky blue 166, 202, 240; one step lighter, 110, would give 2.99:1 and
// miss kReadableContrast.
constexpr Rgb kSystemGrayText{109, 109, 109};

}  // namespace

double RelativeLuminance(Rgb colour) {
    return 0.2126 * Linear(colour.red) + 0.7152 * Linear(colour.green) +
           0.0722 * Linear(colour.blue);
}

double ContrastRatio(Rgb first, Rgb second) {
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    // Taking the larger over the smaller makes the order of the arguments irrelevant.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

Rgb ReadableGrayText(Rgb paletteGrayText, Rgb window, Rgb selection) {
    if (ContrastRatio(paletteGrayText, window) >= kReadableContrast &&
        ContrastRatio(paletteGrayText, selection) >= kReadableContrast) {
        return paletteGrayText;
    }
    return kSystemGrayText;
}

}  // namespace youbi
