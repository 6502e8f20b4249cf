// The grids as they come out on screen: a few pixels of a rendered window confirm that the
// handlers apply the looks that grid_paint_rules decides.
#include <gtest/gtest.h>

#include <QImage>

#include "support/form_harness.h"

namespace youbi {
namespace {

using testing::At;
using testing::FormHarness;

// The tests compare backgrounds with ==, so these two values must equal the painted colours in
// every channel; nothing here is approximate.
const QColor SkyBlue(166, 202, 240);
const QColor HeaderGray(128, 128, 128);

QImage Render(QWidget* widget) {
    // grab() runs the widget's painting at once, whether or not a repaint is pending. RGB32 has no
    // transparency, so each pixel reads back with alpha 255 and can equal a QColor built from
    // three channels.
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A pixel inside the cell that no glyph covers.
QColor Background(const QImage& image, const QRect& cell) {
    return image.pixelColor(cell.topLeft() + QPoint(1, 1));
}

// Glyph pixels close to `colour` exist in the cell, and none close to `absent`.
int CountNear(const QImage& image, const QRect& cell, const QColor& colour) {
    int count = 0;
    // QRect::bottom() and right() name the last row and column inside the cell, hence <= in both
    // loops.
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // The tolerance lets the smoothed edges of a glyph count as well. For Qt::red (255, 0,
            // 0) a pixel of (216, 39, 39) counts and (215, 0, 0) does not.
            if (std::abs(pixel.red() - colour.red()) < 40 &&
                std::abs(pixel.green() - colour.green()) < 40 &&
                std::abs(pixel.blue() - colour.blue()) < 40) {
                ++count;
            }
        }
    }
    return count;
}

// May 2024; the first cell, 28 April, is selected.
class Painting : public testing::ShownFormTest {};

// Cell (column, row) lies (row - 1) * 7 + column days after 28 April: (6, 2) is 13 days on, 11
// May, and (0, 6) is 35 days on, 2 June.
TEST_F(Painting, CalendarColoursOnScreen) {
    StringGrid* calendar = harness->Calendar();
    const QImage image = Render(calendar);

    EXPECT_EQ(Background(image, calendar->CellRect(0, 1)), SkyBlue) << "the selected cell";
    EXPECT_EQ(Background(image, calendar->CellRect(3, 0)), HeaderGray) << "a header cell";
    const QColor window = calendar->palette().color(QPalette::Base);
    EXPECT_EQ(Background(image, calendar->CellRect(0, 2)), window) << "an unselected day";

    EXPECT_GT(CountNear(image, calendar->CellRect(0, 2), Qt::red), 0) << "Sunday 5 May is red";
    EXPECT_GT(CountNear(image, calendar->CellRect(6, 2), Qt::blue), 0) << "Saturday 11 May is blue";
    EXPECT_EQ(CountNear(image, calendar->CellRect(0, 6), Qt::red), 0)
        << "Sunday 2 June, a neighbouring day, is not red";
    EXPECT_EQ(CountNear(image, calendar->CellRect(6, 6), Qt::blue), 0)
        << "Saturday 8 June, a neighbouring day, is not blue";
    EXPECT_EQ(CountNear(image, calendar->CellRect(0, 1), Qt::red), 0)
        << "a selected grey Sunday stays grey";
}

// Both ends of the move are checked: the new cell takes the selection colour and the old one falls
// back to the palette's base.
TEST_F(Painting, SelectingAnotherDayMovesTheSkyBlue) {
    StringGrid* calendar = harness->Calendar();
    harness->ClickCell(calendar, 0, 3);  // Sunday 12 May
    const QImage image = Render(calendar);
    EXPECT_EQ(Background(image, calendar->CellRect(0, 3)), SkyBlue);
    EXPECT_GT(CountNear(image, calendar->CellRect(0, 3), Qt::red), 0) << "red on sky blue";
    EXPECT_EQ(Background(image, calendar->CellRect(0, 1)),
              calendar->palette().color(QPalette::Base));
}

// Bold strokes cover more pixels, so the number of text-coloured pixels stands for the weight.
// Each day is compared only with itself in the other picture, because different digits cover
// different areas.
TEST_F(Painting, TodayIsBoldAndTheMarkMovesWithTheClockAtTheNextRepaint) {
    StringGrid* calendar = harness->Calendar();
    const QColor text = calendar->palette().color(QPalette::Text);
    const QRect may15 = calendar->CellRect(3, 3);
    const QRect may16 = calendar->CellRect(4, 3);
    const QImage first = Render(calendar);
    const int asToday = CountNear(first, may15, text);

    *harness->clock = At(2024, 5, 16, 0.01);  // midnight has passed; no timer repaints
    // Grabbing again is the repaint: the window gets no other signal that the clock has changed.
    const QImage nextDay = Render(calendar);
    EXPECT_LT(CountNear(nextDay, may15, text), asToday) << "15 May is regular now";
    EXPECT_GT(CountNear(nextDay, may16, text), CountNear(first, may16, text))
        << "16 May takes the bold mark";
}

TEST_F(Painting, YearGridSwitchesToEraTextsOnARightClick) {
    harness->OpenPage(0);
    StringGrid* year = harness->Year();
    const QImage western = Render(year);
    // The grid has five years to a row from 1980, so 2024 is 44 years on: row 8, column 4.
    EXPECT_EQ(Background(western, year->CellRect(4, 8)), SkyBlue);
    harness->ClickCell(year, 0, 0, Qt::RightButton);
    const QImage era = Render(year);
    // QImage compares pixel by pixel, so this shows only that the first cell looks different, not
    // which text it holds.
    EXPECT_NE(western.copy(year->CellRect(0, 0)), era.copy(year->CellRect(0, 0)));
    EXPECT_EQ(Background(era, year->CellRect(4, 8)), SkyBlue) << "the chosen year stays";
}

}  // namespace
}  // namespace youbi
