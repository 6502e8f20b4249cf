#include "mainwindow/cell_colours.h"

namespace youbi {

QColor ColourOf(CellColour colour, const QPalette& palette) {
    switch (colour) {
        case CellColour::SkyBlue:
            return QColor(166, 202, 240);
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
        case CellColour::GrayText:
            return palette.color(QPalette::Disabled, QPalette::Text);
    }
    return palette.color(QPalette::Active, QPalette::Text);
}

}  // namespace youbi
