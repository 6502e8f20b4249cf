// The program's icon: the pictures built in are the ones rendered from the SVG, and an icon
// theme that has the program's icon wins over them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>

#include "mainwindow/program_icon.h"
#include "support/scoped_environment.h"

namespace youbi {
namespace {

TEST(ProgramIcon, IsNamedAfterTheReverseDnsIdOfTheHomePage) {
    EXPECT_EQ(ProgramId(), QStringLiteral("org.example.youbi"));
}

TEST(ProgramIcon, BuiltInPicturesGoUpToTwiceTheWindowIconSize) {
    const QIcon icon = BuiltInProgramIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(),
              (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}}));
}

// The leaf's features at 32 pixels and where they land at 64: every size is the same
// drawing, so a picture missing from the resources or rendered from something else shows.
TEST(ProgramIcon, EveryBuiltInSizeIsTheSameDrawing) {
    struct Feature {
        const char* what;
        int x;  // on the 32-pixel grid of the drawing, the middle of a pixel
        int y;
        QRgb colour;
    };
    const Feature features[] = {
        {"the red band", 15, 6, qRgb(200, 32, 32)},
        {"the left ring", 9, 1, qRgb(64, 64, 64)},
        {"the first Sunday", 4, 13, qRgb(255, 0, 0)},
        {"the last Saturday", 28, 25, qRgb(0, 0, 255)},
        {"a weekday", 16, 17, qRgb(96, 96, 96)},
        {"the paper between the days", 14, 16, qRgb(255, 255, 255)},
    };
    for (const int size : {32, 64}) {
        const QImage picture = BuiltInProgramIcon().pixmap(size, size).toImage();
        ASSERT_EQ(picture.size(), QSize(size, size));
        const int scale = size / 32;
        for (const Feature& feature : features) {
            SCOPED_TRACE(std::to_string(size) + " pixels: " + feature.what);
            const QColor seen = picture.pixelColor(feature.x * scale, feature.y * scale);
            EXPECT_EQ(seen.rgb(), feature.colour) << seen.name().toStdString();
            EXPECT_EQ(seen.alpha(), 255);
        }
    }
}

// An installation into a data folder: hicolor with the program's icon as a green square.
TEST(ProgramIcon, TheInstalledThemeWins) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString icons = root.path() + QStringLiteral("/icons");
    const QString theme = icons + QStringLiteral("/hicolor");
    ASSERT_TRUE(QDir().mkpath(theme + QStringLiteral("/48x48/apps")));
    QFile index(theme + QStringLiteral("/index.theme"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write(
        "[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n"
        "[48x48/apps]\nSize=48\nContext=Applications\nType=Threshold\n");
    index.close();
    QImage green(48, 48, QImage::Format_ARGB32);
    green.fill(qRgb(0, 200, 0));
    ASSERT_TRUE(green.save(theme + QStringLiteral("/48x48/apps/org.example.youbi.png")));

    testing::ScopedEnvironment environment({"XDG_DATA_HOME", "XDG_DATA_DIRS"});
    const QStringList savedPaths = QIcon::themeSearchPaths();
    const QString savedTheme = QIcon::themeName();
    QIcon::setThemeSearchPaths({icons});
    QIcon::setThemeName(QStringLiteral("hicolor"));
    const std::string nowhere = (root.path() + QStringLiteral("/nowhere")).toStdString();
    testing::ScopedEnvironment::Set("XDG_DATA_HOME", nowhere);
    testing::ScopedEnvironment::Set("XDG_DATA_DIRS", root.path().toStdString());
    const QImage installed = ProgramIcon().pixmap(48, 48).toImage();
    testing::ScopedEnvironment::Set("XDG_DATA_DIRS", nowhere);
    const QImage notInstalled = ProgramIcon().pixmap(48, 48).toImage();
    QIcon::setThemeSearchPaths(savedPaths);
    QIcon::setThemeName(savedTheme);

    EXPECT_EQ(installed.pixelColor(24, 24).rgb(), qRgb(0, 200, 0));
    EXPECT_EQ(notInstalled.pixelColor(4 * 3 / 2, 13 * 3 / 2).rgb(), qRgb(255, 0, 0))
        << "without an installed icon the built-in picture is used";
}

}  // namespace
}  // namespace youbi
