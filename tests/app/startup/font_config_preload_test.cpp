// Reading the font configuration ahead: the reader always ends with its owner, and the
// toolkit then finds the fonts that the configuration names, as if it had read it itself.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include "app/startup/font_config_preload.h"

namespace youbi {
namespace {

TEST(FontConfigPreload, EndsWithItsOwnerWhetherOrNotItWasWaitedFor) {
    { FontConfigPreload unwaited; }
    FontConfigPreload twice;
    twice.Wait();
    twice.Wait();
    SUCCEED();
}

// The window's face and a generic family, each resolved after the configuration was read
// on the other thread: a reader that left the toolkit an empty or different configuration
// would lose the face or fall back to another one.
TEST(FontConfigPreload, LeavesTheToolkitTheConfiguredFaces) {
    FontConfigPreload preload;
    preload.Wait();
    if (!QFontDatabase::hasFamily(QStringLiteral("IPAGothic"))) {
        GTEST_SKIP() << "IPAGothic is not installed (fonts-ipafont-gothic)";
    }
    QFont windowFont(QStringLiteral("IPAGothic"));
    windowFont.setPixelSize(13);
    EXPECT_EQ(QFontInfo(windowFont).family(), QStringLiteral("IPAGothic"));
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
}

}  // namespace
}  // namespace youbi
