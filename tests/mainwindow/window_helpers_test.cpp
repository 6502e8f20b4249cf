// Small rules of the window layer: centring, the error box's title, the locale reload.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include "mainwindow/locale_reload_filter.h"
#include "mainwindow/window_placement.h"
#include "widgets/error_box.h"

namespace youbi {
namespace {

// The offset is half of area minus window, cut toward zero, then added to the area's corner. Below
// a panel that is (1052 - 262) / 2 = 395, plus 28 gives 423. A window too wide gives (200 - 235) /
// 2 = -17, where rounding down would give -18.
TEST(CentredTopLeft, HalvesTheSpareRoomTowardZero) {
    struct Row {
        const char* why;
        QRect area;
        QSize window;
        QPoint expected;
    };
    const Row rows[] = {
        {"even room", {0, 0, 1024, 768}, {244, 290}, {390, 239}},
        {"odd room drops the half pixel", {0, 0, 1025, 769}, {244, 290}, {390, 239}},
        {"a work area that starts below a top panel", {0, 28, 1920, 1052}, {235, 262}, {842, 423}},
        {"a second screen to the right", {1920, 0, 1280, 1024}, {235, 262}, {2442, 381}},
        {"a window larger than the area", {0, 0, 200, 200}, {235, 263}, {-17, -31}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(CentredTopLeft(row.area, row.window), row.expected) << row.why;
    }
}

// The title is the file name up to its first dot: YouBi.Tool.exe loses both suffixes, and a name
// that begins with a dot leaves nothing. The first character keeps its case, so youbi is not
// capitalised.
TEST(ApplicationTitleFromPath, KeepsTheFirstCharacterAndLowersTheRest) {
    struct Row {
        const char* path;
        const char* title;
    };
    const Row rows[] = {
        {"/usr/local/bin/youbi", "youbi"},
        {"/opt/Youbi/YOUBI.EXE", "Youbi"},
        {"C:/Tools/YouBi.Tool.exe", "Youbi"},
        {"/home/u/.hidden", ""},
        {"/tmp/x", "x"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ApplicationTitleFromPath(QString::fromUtf8(row.path)).toStdString(), row.title)
            << row.path;
    }
}

TEST(LocaleReloadFilter, ReloadsOnceForTheApplicationsNoticeOnly) {
    int reloads = 0;
    LocaleReloadFilter filter([&] { ++reloads; });
    filter.InstallOn(QCoreApplication::instance());
    QObject other;
    // The filter is put on a second object too, so it does see that copy of the event and has to
    // tell the receivers apart.
    other.installEventFilter(&filter);

    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    EXPECT_EQ(reloads, 1);
    QCoreApplication::sendEvent(&other, &change);
    EXPECT_EQ(reloads, 1) << "a widget's copy of the notice is not a second change";
    QEvent unrelated(QEvent::LanguageChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &unrelated);
    EXPECT_EQ(reloads, 1);
}

}  // namespace
}  // namespace youbi
