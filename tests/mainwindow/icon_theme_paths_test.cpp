// Where the program looks for its installed icon before it asks the icon theme.
#include "mainwindow/icon_theme_paths.h"

#include <gtest/gtest.h>

namespace youbi {
namespace {

// Feeds the three settings in as arguments, with nullptr for one that is unset, so the result
// doesn't depend on the environment the test runs in. The order of the folders counts: the data
// home comes first, then the list in its own order.
TEST(XdgDataFolders, FollowTheBaseDirectorySpecification) {
    struct Case {
        const char* why;
        const char* dataHome;
        const char* home;
        const char* dataDirs;
        std::vector<std::string> expected;
    };
    // The home folder matters only while the data home is unset or empty: with "/data" given,
    // nothing below "/home/u" appears. In ":/a::/b:" the splitting yields five entries, three of
    // them empty, which leaves "/a" and "/b".
    const Case cases[] = {
        {"nothing set: the home's share folder, then the two defaults",
         nullptr,
         "/home/u",
         nullptr,
         {"/home/u/.local/share", "/usr/local/share", "/usr/share"}},
        {"both set",
         "/data",
         "/home/u",
         "/opt/share:/usr/share",
         {"/data", "/opt/share", "/usr/share"}},
        {"empty values count as unset",
         "",
         "/home/u",
         "",
         {"/home/u/.local/share", "/usr/local/share", "/usr/share"}},
        {"empty entries of the list are skipped",
         nullptr,
         "/h",
         ":/a::/b:",
         {"/h/.local/share", "/a", "/b"}},
        {"no home and no data home: the system folders only",
         nullptr,
         nullptr,
         "/usr/share",
         {"/usr/share"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(XdgDataFolders(c.dataHome, c.home, c.dataDirs), c.expected) << c.why;
    }
}

// The paths are grouped by folder, svg before png, so two folders give four entries. They are
// composed from the names without regard to whether such files exist.
TEST(HicolorIconFiles, AreTheSvgAndThe48PixelPngOfEachFolder) {
    EXPECT_EQ(HicolorIconFiles({"/usr/share", "/home/u/.local/share"}, "org.example.youbi"),
              (std::vector<std::string>{
                  "/usr/share/icons/hicolor/scalable/apps/org.example.youbi.svg",
                  "/usr/share/icons/hicolor/48x48/apps/org.example.youbi.png",
                  "/home/u/.local/share/icons/hicolor/scalable/apps/org.example.youbi.svg",
                  "/home/u/.local/share/icons/hicolor/48x48/apps/org.example.youbi.png"}));
    EXPECT_TRUE(HicolorIconFiles({}, "org.example.youbi").empty());
}

}  // namespace
}  // namespace youbi
