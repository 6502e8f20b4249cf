// The main window with a settings file: the patterns and check boxes typed and clicked in one
// window are there in the next; a broken file or a folder that cannot be written never stops
// the window.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "settings/settings_file.h"
#include "support/file_bytes.h"
#include "support/form_harness.h"

namespace youbi {
namespace {

using testing::At;
using testing::FakeClipboard;

using testing::PutBytes;
using testing::ReadBytes;

// Tells one saved file from the next: a save that puts a new file in place of the old one changes
// the number, even if the bytes are the same. 0 means that the path could not be examined.
ino_t Inode(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// Records and closes every message box that comes up while it lives.
class MessageBoxWatch {
  public:
    // A message box runs its own event loop and holds up the code that opened it, but the timer
    // still fires in that loop. Looking every 20 ms, it notes the text first and then accepts the
    // box, so the test goes on without a user.
    MessageBoxWatch() {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // The cast gives null both when nothing modal is up and when the modal window is of
            // another kind, and such a window is left open.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts.push_back(box->text().toStdString());
                box->accept();
            }
        });
        timer_.start();
    }
    // In order of appearance, one entry per box closed, so its size is the number of messages
    // shown.
    std::vector<std::string> texts;

  private:
    // Declared after texts and so destroyed before it: no timeout can reach a list that is already
    // gone.
    QTimer timer_;
};

// Gives each test a folder of its own under /tmp and lets it open and close windows over one
// settings file as often as it needs.
class Settings : public testing::JapaneseLocaleTest {
  protected:
    void SetUp() override {
        JapaneseLocaleTest::SetUp();
        // A skip inside the base's SetUp returns only from that function, so it has to be asked
        // for here before anything is created.
        if (IsSkipped()) {
            return;
        }
        // mkdtemp writes the folder's real name over the X's, so this must be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/youbi-form-settings-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root = pattern;
        // Only root exists at this point. The youbi folder is not made here, so a test can see
        // whether the window made it.
        path = root + "/youbi/youbi.conf";
    }
    void TearDown() override {
        // The window goes first, so that nothing is left to write into the folder while it is
        // being removed.
        form.reset();
        std::error_code ignored;
        // A test may have taken the write permission away, and without it the file inside could
        // not be deleted. The folder may also be missing or be a plain file, so errors are
        // ignored.
        std::filesystem::permissions(root + "/youbi", std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(root, ignored);
    }

    // A window on 15 May 2024 over the settings file, shown and active.
    void Open() {
        // The clock always gives the same moment, so the texts can be compared with fixed dates.
        // Each call makes a new SettingsFile, so what a second window knows has come from the disk
        // and not from an object kept in memory.
        form = std::make_unique<TMainForm>([] { return At(2024, 5, 15, 0.5); },
                                           std::make_shared<FakeClipboard>(), nullptr,
                                           std::make_shared<SettingsFile>(path));
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->activateWindow();
        QApplication::setActiveWindow(form.get());
    }
    // Closing and destroying are two steps: changes still waiting are written by the close, before
    // the form is gone.
    void Close() {
        form->close();
        form.reset();
    }

    template <typename Widget>
    Widget* Find(const char* name) const {
        auto* widget = form->findChild<Widget*>(QString::fromLatin1(name));
        // An ASSERT cannot stand in a function that returns a value, so a wrong name is reported
        // here and null is still returned.
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QLineEdit* Edit(int n) const { return Find<QLineEdit>(("Edit" + std::to_string(n)).c_str()); }
    QCheckBox* Check(const char* name) const { return Find<QCheckBox>(name); }
    std::string Text(int n) const {
        return Find<AccelLabel>(("Label" + std::to_string(n)).c_str())->Caption().toStdString();
    }

    void OpenConfig() {
        QTabBar* bar = Find<QTabWidget>("PageControl1")->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    }
    // With replace, Ctrl+A selects the old text and the first character typed takes its place;
    // without it, End puts the cursor behind the old text. An empty text with replace would
    // therefore change nothing.
    void TypeInto(int n, const QString& text, bool replace = true) {
        OpenConfig();
        QLineEdit* edit = Edit(n);
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        if (replace) {
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        } else {
            QTest::keyClick(edit, Qt::Key_End);
        }
        // Key events that carry their text, as an input method hands over kanji.
        for (const QChar c : text) {
            // Key_unknown leaves the event's text as the only thing the edit can use. Each event
            // carries one UTF-16 unit, which is enough for the kanji typed here.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &release);
        }
    }
    void ClickCheck(const char* name) {
        OpenConfig();
        QCheckBox* box = Check(name);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
    // Waits with the event loop running, so that the window's own delayed write can take place,
    // and gives up after five seconds.
    bool FileAppears() {
        return QTest::qWaitFor([&] { return std::filesystem::exists(path); }, 5000);
    }

    std::string root;
    std::string path;
    std::unique_ptr<TMainForm> form;
};

TEST_F(Settings, WithoutAFileTheWindowStartsAsItAlwaysDidAndClosingWritesNothing) {
    // A window from the common harness serves as the model, so the default patterns and switches
    // need not be repeated here.
    testing::FormHarness plain(At(2024, 5, 15, 0.5));
    Open();
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(Edit(n)->text(), plain.Edit(n)->text()) << n;
        EXPECT_EQ(Text(n), plain.Text(n)) << n;
        EXPECT_EQ(Edit(n)->cursorPosition(), 0) << n;
    }
    for (const char* name : {"ChkShowHint", "ChkShowAAA", "ChkShowHoliday"}) {
        EXPECT_EQ(Check(name)->isChecked(), plain.Check(name)->isChecked()) << name;
    }
    Close();
    // Looks for the folder and not just the file: closing an unchanged window must not even create
    // that.
    EXPECT_FALSE(std::filesystem::exists(root + "/youbi")) << "nothing changed, nothing written";
}

TEST_F(Settings, PatternsAndCheckBoxesSurviveClosingAndOpeningTheWindow) {
    Open();
    TypeInto(1, QStringLiteral("yyyy'年'm'月'"));
    // Quotes, a comma, a semicolon and a blank are characters a settings file may give a meaning
    // of its own, so they show whether a value comes back exactly as typed.
    TypeInto(5, QStringLiteral("\"quoted\",; @"));
    ClickCheck("ChkShowAAA");
    ClickCheck("ChkShowHoliday");
    ClickCheck("ChkShowHint");
    Close();  // before the delayed write: the close writes

    ASSERT_TRUE(std::filesystem::exists(path));
    Open();
    EXPECT_EQ(Edit(1)->text(), QStringLiteral("yyyy'年'm'月'"));
    EXPECT_EQ(Edit(5)->text(), QStringLiteral("\"quoted\",; @"));
    EXPECT_FALSE(Check("ChkShowAAA")->isChecked());
    EXPECT_FALSE(Check("ChkShowHoliday")->isChecked());
    EXPECT_TRUE(Check("ChkShowHint")->isChecked());
    EXPECT_EQ(Text(1), "2024年4月") << "the first cell, 28 April, through the kept pattern";
    EXPECT_EQ(Text(2), "<p id=\"d20240428\">2024/04/28(日)<ul>")
        << "the kept check box applies: the locale's short day names";
    // This pattern was never typed into, so it has to come back as the default, quotes and all.
    EXPECT_EQ(Edit(2)->text().toStdString(), "'<p id=\"d'yyyymmdd'\">'yyyy/mm/dd(aaa)'<ul>'");
}

TEST_F(Settings, ABurstOfTypingIsOneWriteAfterItEnds) {
    Open();
    // Appends to the pattern already there. The stored line checked below holds the old letters
    // and the whole typed part, so it was written after the last key and not in the middle of the
    // burst.
    TypeInto(3, QStringLiteral("dddd yyyy"), false);
    EXPECT_FALSE(std::filesystem::exists(path)) << "written while typing";
    ASSERT_TRUE(FileAppears());
    const ino_t written = Inode(path);
    const std::string bytes = ReadBytes(path);
    EXPECT_NE(bytes.find("Edit3=\"dddddddddd yyyy\""), std::string::npos) << bytes;
    // Gives a second delayed write time to happen; the inode would show it even with the same
    // bytes.
    QTest::qWait(1200);
    EXPECT_EQ(Inode(path), written) << "a second write for the same burst";
    Close();
    EXPECT_EQ(Inode(path), written) << "the close wrote again with nothing waiting";
}

TEST_F(Settings, ABrokenFileStartsNormallyAndStaysUntilTheUserChangesSomething) {
    // Each line goes wrong, or not, in its own way: a list where one text is wanted, a good
    // pattern, a text longer than the 32767 characters a line edit holds by default, a switch that
    // is neither true nor false, a good switch and plain garbage. One bad value must not take the
    // good ones with it.
    const std::string broken =
        "[Patterns]\nEdit1=a,list\nEdit2='kept'\nEdit4=" + std::string(40000, 'y') +
        "\n[Options]\nShowHint=perhaps\nShowHolidays=false\n\x01\x02garbage\n";
    PutBytes(path, broken);
    testing::FormHarness plain(At(2024, 5, 15, 0.5));
    Open();
    EXPECT_EQ(Edit(1)->text(), plain.Edit(1)->text()) << "a list is no pattern";
    EXPECT_EQ(Edit(2)->text(), QStringLiteral("'kept'"));
    EXPECT_EQ(Edit(4)->text(), plain.Edit(4)->text()) << "longer than an edit holds";
    EXPECT_FALSE(Check("ChkShowHint")->isChecked()) << "no switch: the default";
    EXPECT_FALSE(Check("ChkShowHoliday")->isChecked()) << "the good values are read";
    EXPECT_EQ(Text(2), "kept");
    // Time for a delayed write to show itself: neither reading the file nor closing the window may
    // replace it by a tidied copy.
    QTest::qWait(700);
    Close();
    EXPECT_EQ(ReadBytes(path), broken) << "reading threw away what the user wrote";

    // Once the user changes something the file may be rewritten, and the good values read from it
    // must be in the new one beside the change.
    Open();
    TypeInto(3, QStringLiteral("d"));
    Close();
    Open();
    EXPECT_EQ(Edit(3)->text(), QStringLiteral("d"));
    EXPECT_EQ(Edit(2)->text(), QStringLiteral("'kept'"));
    EXPECT_FALSE(Check("ChkShowHoliday")->isChecked());
}

TEST_F(Settings, AFolderThatCannotBeWrittenIsReportedOnceAndTheWindowGoesOn) {
    // A plain file under the folder's name keeps the folder from being created whoever runs the
    // test, which permissions would not do for root.
    PutBytes(root + "/youbi", "a file where the folder should be");
    MessageBoxWatch boxes;
    Open();
    TypeInto(1, QStringLiteral("yyyy"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.texts.empty(); }, 5000))
        << "no message about the settings";
    EXPECT_NE(boxes.texts.front().find("設定を保存できません"), std::string::npos)
        << boxes.texts.front();
    EXPECT_NE(boxes.texts.front().find(root + "/youbi"), std::string::npos)
        << "the message names the folder: " << boxes.texts.front();
    EXPECT_EQ(Text(1), "2024") << "the window works with the new pattern";

    // These changes cannot be saved either, but they must take effect in the window without a
    // second message.
    TypeInto(1, QStringLiteral("mm"));
    ClickCheck("ChkShowHoliday");
    QTest::qWait(1200);
    EXPECT_EQ(Text(1), "04");
    Close();
    // Lets the event loop run once more after the close, so that a late message box would still be
    // caught and counted.
    QTest::qWait(100);
    EXPECT_EQ(boxes.texts.size(), 1u) << "said more than once";
    EXPECT_EQ(ReadBytes(root + "/youbi"), "a file where the folder should be");
}

// youbi.conf a link to a FIFO: the window neither waits on it at start nor turns it into a
// file; it says once that the settings cannot be saved there.
TEST_F(Settings, ALinkToSomethingThatIsNoFileIsReportedOnceAndLeftAlone) {
    std::filesystem::create_directories(root + "/youbi");
    const std::string fifo = root + "/fifo";
    // Opening a FIFO for reading normally waits until someone opens it for writing, and nobody
    // does here, so a window that simply opened its settings would hang at start.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    ASSERT_EQ(::symlink(fifo.c_str(), path.c_str()), 0);
    MessageBoxWatch boxes;
    Open();
    TypeInto(1, QStringLiteral("yyyy"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.texts.empty(); }, 5000))
        << "no message about the settings";
    EXPECT_NE(boxes.texts.front().find("設定を保存できません"), std::string::npos)
        << boxes.texts.front();
    EXPECT_NE(boxes.texts.front().find(path + ": not a regular file"), std::string::npos)
        << boxes.texts.front();
    TypeInto(1, QStringLiteral("mm"));
    Close();
    EXPECT_EQ(boxes.texts.size(), 1u) << "said more than once";
    struct stat info {};
    // Looks at the FIFO itself by its own path, not through the link, to see that it is still a
    // FIFO after two changes and a close.
    ASSERT_EQ(::lstat(fifo.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "the FIFO was replaced";
}

TEST_F(Settings, AReadOnlyFolderIsReportedOnceAndKeepsTheOldFile) {
    // Permission bits do not hold root back, so the save would succeed and no message would come.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes into read-only folders; the settings file test tries it "
                        "as an ordinary user";
    }
    Open();
    TypeInto(2, QStringLiteral("old"));
    Close();
    const std::string old = ReadBytes(path);
    // Putting a new file into a folder needs write permission on the folder, while reading one
    // that is there does not. So the second window still gets the old pattern and fails only when
    // it saves.
    std::filesystem::permissions(root + "/youbi", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    // Starts after the first window has closed, so only messages from the read-only folder are
    // counted.
    MessageBoxWatch boxes;
    Open();
    EXPECT_EQ(Edit(2)->text(), QStringLiteral("old")) << "a read-only folder is still read";
    TypeInto(2, QStringLiteral("new"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.texts.empty(); }, 5000));
    EXPECT_NE(boxes.texts.front().find("Permission denied"), std::string::npos)
        << boxes.texts.front();
    Close();
    EXPECT_EQ(boxes.texts.size(), 1u);
    // The failed save must leave the earlier file whole, byte for byte, neither emptied nor half
    // written.
    EXPECT_EQ(ReadBytes(path), old);
}

}  // namespace
}  // namespace youbi
