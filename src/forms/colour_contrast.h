// Contrast between two colours as the Web Content Accessibility Guidelines measure it: the
// relative luminances of the sRGB colours, (lighter + 0.05) / (darker + 0.05), from 1:1 for
// equal colours to 21:1 for black on white. 3:1 is the least for text to stay readable.
#pragma once

namespace youbi {

struct Rgb {
    int red;    // 0..255
    int green;  // 0..255
    int blue;   // 0..255
};

// An sRGB channel of 0..255 as linear light: with v = channel / 255, v / 12.92 up to
// v = 0.04045, else ((v + 0.055) / 1.055) ^ 2.4.
double LinearSrgbChannel(int channel);

double RelativeLuminance(Rgb colour);
double ContrastRatio(Rgb first, Rgb second);

inline constexpr double kReadableContrast = 3.0;

// The grey of days that belong to a neighbouring month: the palette's grey text where it
// reaches kReadableContrast against both the window colour and the selection's sky blue,
// else (109, 109, 109), the grey text of the platform this program comes from, which does.
Rgb ReadableGrayText(Rgb paletteGrayText, Rgb window, Rgb selection);

}  // namespace youbi
