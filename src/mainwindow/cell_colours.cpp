#include "mainwindow/cell_colours.h"

#include "forms/colour_contrast.h"

namespace youbi {
namespace {

const QColor kSkyBlue(166, 202, 240);

Rgb ToRgb(const QColor& colour) {
    return {colour.red(), colour.green(), colour.blue()};
}

}  // namespace

QColor ColourOf(CellColour colour, const QPalette& palette) {
    switch (colour) {
        case CellColour::SkyBlue:
            return kSkyBlue;
        case CellColour::Window:
            return palette.color(QPalette::Active, QPalette::Base);
        case CellColour::Gray:
            return QColor(128, 128, 128);
        case CellColour::WindowText:
            return palette.color(QPalette::Active, QPalette::Text);
        case CellColour::Red:
            return QColor(255, 0, 0);
        case CellColour::Blue:
            return QColor(0, 0, 255);
        case CellColour::GrayText: {
            // Most starts select a neighbouring month's day, so the grey is drawn on sky blue
            // as often as on the window colour.
            const Rgb grey = ReadableGrayText(
                ToRgb(palette.color(QPalette::Disabled, QPalette::Text)),
                ToRgb(palette.color(QPalette::Active, QPalette::Base)), ToRgb(kSkyBlue));
            return QColor(grey.red, grey.green, grey.blue);
        }
    }
    return palette.color(QPalette::Active, QPalette::Text);
}

}  // namespace youbi
