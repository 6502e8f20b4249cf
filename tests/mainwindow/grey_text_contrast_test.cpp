// The days of a neighbouring month on screen: readable on the window colour and on the sky
// blue of the selection, which most starts put on such a day.
#include <gtest/gtest.h>

#include <QImage>

#include "forms/colour_contrast.h"
#include "support/form_harness.h"

namespace youbi {
namespace {

Rgb ToRgb(const QColor& colour) {
    return {colour.red(), colour.green(), colour.blue()};
}

// The glyph's own colour is its darkest pixel: the edges are blended into the background.
QColor DarkestPixel(const QImage& image, const QRect& cell) {
    QColor darkest = Qt::white;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.lightness() < darkest.lightness()) {
                darkest = pixel;
            }
        }
    }
    return darkest;
}

// May 2024: 28 April, the first cell, is selected; 2 to 8 June fill the last row.
class GreyText : public testing::ShownFormTest {};

TEST_F(GreyText, ANeighbouringDayReadsOnTheSelectionAndOnTheWindow) {
    StringGrid* calendar = harness->Calendar();
    const QImage image = calendar->grab().toImage().convertToFormat(QImage::Format_RGB32);
    struct Row {
        const char* what;
        QRect cell;
    };
    const Row rows[] = {
        {"the selected 28 April", calendar->CellRect(0, 1)},
        {"an unselected 2 June", calendar->CellRect(0, 6)},
        {"an unselected 5 June", calendar->CellRect(3, 6)},
    };
    for (const Row& row : rows) {
        const QColor background = image.pixelColor(row.cell.topLeft() + QPoint(1, 1));
        const QColor text = DarkestPixel(image, row.cell.adjusted(1, 1, -1, -1));
        EXPECT_GE(ContrastRatio(ToRgb(text), ToRgb(background)), kReadableContrast)
            << row.what << ": text " << text.name().toStdString() << " on "
            << background.name().toStdString();
    }
}

}  // namespace
}  // namespace youbi
