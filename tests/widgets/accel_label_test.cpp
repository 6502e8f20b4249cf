// The label draws "&" as a mnemonic prefix but hands its caption back untouched.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include "widgets/accel_label.h"

namespace youbi {
namespace {

// Both grabs get the same pixel format, so that a difference between two images means a difference
// in what was drawn.
QImage Render(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

class AccelLabelTest : public ::testing::Test {
  protected:
    // The same font and pixel size on both labels make their widths and pictures comparable. They
    // start 10 pixels wide, so the widths the tests expect must come from SetCaption.
    void SetUp() override {
        QFont font(QStringLiteral("IPAGothic"));
        font.setPixelSize(13);
        label.setFont(font);
        plain.setFont(font);
        label.resize(10, 13);
        plain.resize(10, 13);
    }
    AccelLabel label;
    AccelLabel plain;
};

// "R&&D" is drawn as three characters, "R&D" as two, because its "&" only marks the D. That is why
// the second label must be narrower.
TEST_F(AccelLabelTest, KeepsTheCaptionButDrawsADoubledAmpersandOnce) {
    label.SetCaption(QStringLiteral("R&&D 2024"));
    plain.SetCaption(QStringLiteral("R&D 2024"));  // draws "R" then an underlined "D"
    EXPECT_EQ(label.Caption(), "R&&D 2024");
    const QFontMetrics metrics(label.font());
    EXPECT_EQ(label.width(), metrics.horizontalAdvance(QStringLiteral("R&D 2024")));
    EXPECT_LT(plain.width(), label.width()) << "a single & is a prefix, not a character";
}

TEST_F(AccelLabelTest, ASingleAmpersandUnderlinesTheNextCharacter) {
    label.SetCaption(QStringLiteral("&D"));
    plain.SetCaption(QStringLiteral("D"));
    // Pictures of different sizes would differ anyway. With equal widths, the underline is what is
    // left to tell them apart.
    ASSERT_EQ(label.width(), plain.width());
    EXPECT_NE(Render(label), Render(plain));
}

// An empty caption still takes the width of one blank, so the label does not shrink to nothing.
TEST_F(AccelLabelTest, WidthFollowsTheTextAndAnEmptyTextIsOneBlankWide) {
    label.SetCaption(QStringLiteral("2024/05/26(Sun)"));
    const QFontMetrics metrics(label.font());
    EXPECT_EQ(label.width(), metrics.horizontalAdvance(QStringLiteral("2024/05/26(Sun)")));
    label.SetCaption(QString());
    EXPECT_EQ(label.width(), metrics.horizontalAdvance(QLatin1Char(' ')));
    EXPECT_EQ(label.height(), metrics.height());
}

// A click needs both halves inside the label and the left button. The last release lands 20 pixels
// beyond the right edge, so the count stays at 1.
TEST_F(AccelLabelTest, ClickedOnlyForALeftPressAndReleaseOverIt) {
    label.SetCaption(QStringLiteral("2024/05/26(Sun)"));
    QSignalSpy clicks(&label, &AccelLabel::Clicked);
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(3, 6));
    EXPECT_EQ(clicks.count(), 1);
    QTest::mouseClick(&label, Qt::RightButton, {}, QPoint(3, 6));
    EXPECT_EQ(clicks.count(), 1);
    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(3, 6));
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(label.width() + 20, 6));
    EXPECT_EQ(clicks.count(), 1) << "released elsewhere";
}

}  // namespace
}  // namespace youbi
