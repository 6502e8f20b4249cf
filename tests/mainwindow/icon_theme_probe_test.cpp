// The look for the program's icon in the icon themes before the toolkit is asked: it may say
// yes too often (the toolkit then decides), but never no where a theme has the file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "mainwindow/icon_theme_probe.h"

namespace youbi {
namespace {

// The text mixes what a reader has to tolerate: a comment, a CRLF line end, spaces around the
// equals sign and after a comma, and a trailing comma that must not add an empty folder. The
// scaled folders follow the plain ones in the same list, and the Directories key under
// [16x16/apps] is ignored.
TEST(ParseIconThemeIndex, ReadsTheFoldersAndParentsOfTheThemeGroupOnly) {
    const IconThemeIndex index = ParseIconThemeIndex(
        "# comment\n[Icon Theme]\r\nName=X\nInherits = Adwaita, hicolor\n"
        "Directories=16x16/apps,scalable/apps,\nScaledDirectories=16x16@2/apps\n\n"
        "[16x16/apps]\nDirectories=not/this\nSize=16\n");
    EXPECT_EQ(index.directories,
              (std::vector<std::string>{"16x16/apps", "scalable/apps", "16x16@2/apps"}));
    EXPECT_EQ(index.inherits, (std::vector<std::string>{"Adwaita", "hicolor"}));
}

class IconThemeProbe : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(root_.isValid()); }
    QString Root(const QString& name) const { return root_.path() + u'/' + name; }
    // Creates the parent folders first, since opening a file for writing does not. The text may
    // stay empty for an icon, because the probe goes by the file's presence.
    void Write(const QString& path, const QByteArray& text = {}) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QTemporaryDir root_;
};

TEST_F(IconThemeProbe, FindsTheFileOnlyWhereTheThemeChainListsIt) {
    // child and middle inherit each other, so the search has to end in spite of the cycle. child
    // doesn't name hicolor itself; middle does.
    const QByteArray hicolor = "[Icon Theme]\nDirectories=48x48/apps,scalable/apps\n";
    const QByteArray child = "[Icon Theme]\nInherits=middle\nDirectories=apps/16\n";
    const QByteArray middle = "[Icon Theme]\nInherits=child,hicolor\nDirectories=apps/16\n";
    struct Case {
        const char* what;
        QString file;  // relative to the temporary folder, empty for none
        bool expected;
    };
    const Case cases[] = {
        {"nothing there", {}, false},
        {"hicolor, listed folder", "a/hicolor/48x48/apps/org.example.youbi.png", true},
        {"svg in hicolor", "a/hicolor/scalable/apps/org.example.youbi.svg", true},
        {"the theme's own folder", "a/child/apps/16/org.example.youbi.png", true},
        {"an inherited theme", "a/middle/apps/16/org.example.youbi.xpm", true},
        {"the theme in a second root", "b/hicolor/48x48/apps/org.example.youbi.png", true},
        {"a folder the index does not list", "a/hicolor/32x32/apps/org.example.youbi.png", false},
        {"another icon", "a/hicolor/48x48/apps/org.example.other.png", false},
        {"a fallback folder", "pixmaps/org.example.youbi.png", true},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.what);
        // Each case starts from an empty tree, or an icon of an earlier case would still be found.
        // This removes the temporary folder itself as well; the first Write makes it again.
        QDir(root_.path()).removeRecursively();
        Write(Root("a/hicolor/index.theme"), hicolor);
        Write(Root("a/child/index.theme"), child);
        Write(Root("a/middle/index.theme"), middle);
        // The second root gets no index.theme: an icon there counts through the index that the
        // first root holds for the same theme.
        ASSERT_TRUE(QDir().mkpath(Root("b/hicolor")));
        if (!testCase.file.isEmpty()) {
            Write(Root(testCase.file));
        }
        IconThemeSearch search;
        // A root that doesn't exist and, below, an empty theme name are mixed in; neither may
        // upset the search or hide a match.
        search.roots = {Root("a"), Root("b"), Root("missing")};
        search.themes = {QStringLiteral("child"), QString(), QStringLiteral("hicolor")};
        // A fallback folder is searched directly, without an index that lists it.
        search.fallbackFolders = {Root("pixmaps")};
        EXPECT_EQ(IconThemeMayHave(search, QStringLiteral("org.example.youbi")), testCase.expected);
    }
}

}  // namespace
}  // namespace youbi
