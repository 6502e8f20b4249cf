// Dates pasted with Ctrl+V and typed after Ctrl+G: where a good one takes the grids, the
// calendar, the texts and the page, and that a bad one only says why.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "forms/year_cells.h"
#include "support/form_harness.h"

namespace youbi {
namespace {

using testing::At;
using testing::FormHarness;

constexpr int kYearMonthPage = 0;
constexpr int kDayPage = 1;
constexpr int kConfigPage = 2;

// Everything a date input may change, to compare before and after.
struct WindowState {
    int yearColumn, yearRow, monthRow, calendarColumn, calendarRow, page;
    QStringList calendarCells;
    std::string text1, text4;

    bool operator==(const WindowState&) const = default;
};

WindowState StateOf(const FormHarness& harness) {
    WindowState state{harness.Year()->Col(),
                      harness.Year()->Row(),
                      harness.Month()->Row(),
                      harness.Calendar()->Col(),
                      harness.Calendar()->Row(),
                      harness.Page(),
                      {},
                      harness.Text(1),
                      harness.Text(4)};
    for (int row = 1; row <= 6; ++row) {
        for (int column = 0; column < 7; ++column) {
            state.calendarCells << harness.Calendar()->Cell(column, row);
        }
    }
    return state;
}

// Runs `action`, which opens a modal message box, and returns the box's text ("" when none
// came) after closing it.
QString MessageOf(const std::function<void()>& action, Qt::TextFormat* format = nullptr) {
    QString text;
    QTimer poll;
    // The box comes whenever the action gets to it; until then, look again.
    QObject::connect(&poll, &QTimer::timeout, [&text, &poll, format] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text();
            if (format != nullptr) {
                *format = box->textFormat();
            }
            poll.stop();
            box->accept();
        }
    });
    poll.start(5);
    action();
    poll.stop();
    return text;
}

// Types as a Japanese user does: ASCII by key, everything else committed by the input method.
void Type(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, c.toLatin1());
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QApplication::sendEvent(widget, &commit);
        }
    }
}

QInputDialog* OpenEntry(TMainForm& form) {
    return form.findChild<QInputDialog*>(QStringLiteral("DateEntry"));
}

// The clock stands in mid-May 2024 and the year/month page is open, as if the user had just
// looked at the grids.
class DateInput : public testing::ShownFormTest {
  protected:
    void ShowForm() override {
        harness->ShowActive();
        harness->OpenPage(kYearMonthPage);
    }

    void PressCtrl(Qt::Key key) {
        // A message box that has just closed may have taken the activation with it.
        if (QApplication::activeWindow() != harness->form.get()) {
            harness->form->activateWindow();
            QApplication::setActiveWindow(harness->form.get());
            ASSERT_TRUE(QTest::qWaitForWindowActive(harness->form.get()));
        }
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target != nullptr ? target : harness->form.get(), key, Qt::ControlModifier);
    }

    void Paste(const QString& text) {
        harness->clipboard->texts = {text};
        PressCtrl(Qt::Key_V);
    }

    // The grids, calendar, texts and page all name the day.
    void ExpectShown(int year, int month, int day) {
        std::int32_t column = 0;
        std::int32_t row = 0;
        ASSERT_TRUE(YearToCell(year, column, row));
        EXPECT_EQ(harness->Year()->Col(), column);
        EXPECT_EQ(harness->Year()->Row(), row);
        EXPECT_EQ(harness->Month()->Row(), month - 1);
        EXPECT_EQ(harness->CurrentCalendarDay(), At(year, month, day));
        EXPECT_GT(harness->Calendar()
                      ->Cell(harness->Calendar()->Col(), harness->Calendar()->Row())
                      .toInt(),
                  0)
            << "a day of the month shown, not a grey one";
        EXPECT_EQ(harness->Page(), kDayPage);
    }
};

TEST_F(DateInput, APastedDateInEveryFormSelectsItsDay) {
    struct Row {
        const char* text;
        int year, month, day;
        const char* text1;
    };
    for (const Row& row : {Row{"2024-05-06", 2024, 5, 6, "2024/05/06(Mon)"},
                           Row{"令和元年5月1日", 2019, 5, 1, "2019/05/01(Wed)"},
                           Row{"H1.1.8", 1989, 1, 8, "1989/01/08(Sun)"},
                           Row{"S64.1.7", 1989, 1, 7, "1989/01/07(Sat)"},
                           Row{"  ２０３９年１２月３１日（土）\n", 2039, 12, 31, "2039/12/31(Sat)"},
                           Row{"1980/1/1", 1980, 1, 1, "1980/01/01(Tue)"},
                           Row{"平成31年4月30日", 2019, 4, 30, "2019/04/30(Tue)"}}) {
        SCOPED_TRACE(row.text);
        harness->OpenPage(kYearMonthPage);
        Paste(QString::fromUtf8(row.text));
        ExpectShown(row.year, row.month, row.day);
        EXPECT_EQ(harness->Text(1), row.text1);
    }
}

TEST_F(DateInput, ADayShownGreyIsShownInItsOwnMonth) {
    harness->OpenPage(kDayPage);
    harness->ClickCell(harness->Calendar(), 6, 6);  // Saturday 8 June, grey in May
    ASSERT_EQ(harness->Selected(), "2024/06/08(Sat)");
    Paste(QStringLiteral("2024/6/3"));
    ExpectShown(2024, 6, 3);
    EXPECT_EQ(harness->DayAt(6, 1).serial, At(2024, 6, 1)) << "June is laid out";
    EXPECT_TRUE(harness->DayAt(6, 1).inShownMonth);
}

TEST_F(DateInput, AnythingElseSaysWhyAndChangesNothing) {
    static const std::string kDocument = "2024/5/6 " + std::string(4'000'000, 'x');
    struct Row {
        const char* text;
        const char* message;
    };
    const WindowState before = StateOf(*harness);
    for (const Row& row :
         {Row{"2024/5/7(月)", "2024/5/7 は火曜日です"},
          Row{"2024年2月30日", "2024年2月30日 という日はありません（2024年2月は29日までです）"},
          Row{"令和0年1月1日", "令和0年はありません（令和の最初の年は元年です）"},
          Row{"X6.5.6", "「X」という元号はありません"},
          Row{"2024/5/6(\u202E月)", "「\\u{202e}月」は曜日として読めません"},
          Row{"2040/1/1",
              "2040年1月1日は選べません（1980年から2039年までの日付を指定してください）"},
          Row{"1979/12/31",
              "1979年12月31日は選べません（1980年から2039年までの日付を指定してください）"},
          Row{"", "クリップボードに日付の文字列がありません"},
          Row{kDocument.c_str(), "日付としては長すぎます"},
          Row{"来週の月曜",
              "日付として読めません（2024/5/6、令和6年5月6日 のように書いてください）"}}) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(MessageOf([&] { Paste(QString::fromUtf8(row.text)); }).toStdString(),
                  row.message);
        EXPECT_TRUE(StateOf(*harness) == before);
    }
}

// A pasted text comes back in the message as the text it is: its tags do nothing and the
// picture it names is never loaded.
TEST_F(DateInput, APastedTextWithMarkupIsShownAsPlainText) {
    Qt::TextFormat format = Qt::AutoText;
    const QString message = MessageOf(
        [&] { Paste(QStringLiteral("2024/5/6(<b>bold</b><img src='/nonexistent.png'>)")); },
        &format);
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_TRUE(message.contains(QStringLiteral("<b>bold</b><img src='/nonexistent.png'>")))
        << message.toStdString();
}

TEST_F(DateInput, CtrlVInAPatternEditPastesIntoTheEdit) {
    harness->OpenPage(kConfigPage);
    QLineEdit* edit = harness->Edit(1);
    edit->setFocus();
    edit->clear();
    const WindowState before = StateOf(*harness);
    // The edit pastes from the system clipboard, the window would take the date from its own.
    QGuiApplication::clipboard()->setText(QStringLiteral("'2024/5/6'"));
    Paste(QStringLiteral("2024/5/6"));
    EXPECT_EQ(edit->text().toStdString(), "'2024/5/6'");
    WindowState after = StateOf(*harness);
    after.text1 = before.text1;  // the pattern changed, so did its text
    EXPECT_TRUE(after == before) << "no date was taken";
}

TEST_F(DateInput, CtrlGOpensTheEntryAndATypedDateSelectsItsDay) {
    PressCtrl(Qt::Key_G);
    QInputDialog* entry = OpenEntry(*harness->form);
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isVisible());
    EXPECT_EQ(entry->windowTitle().toStdString(), "日付を入力");
    QLineEdit* line = entry->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    Type(line, QStringLiteral("令和元年5月1日"));
    QTest::keyClick(line, Qt::Key_Return);
    ExpectShown(2019, 5, 1);
    EXPECT_EQ(harness->Text(4), "令和01年5月1日(水曜日)");
    QApplication::processEvents();
    EXPECT_EQ(OpenEntry(*harness->form), nullptr) << "the entry is gone";
}

TEST_F(DateInput, ABadTypedDateIsExplainedAndComesBackForCorrection) {
    const WindowState before = StateOf(*harness);
    PressCtrl(Qt::Key_G);
    QInputDialog* entry = OpenEntry(*harness->form);
    ASSERT_NE(entry, nullptr);
    QLineEdit* line = entry->findChild<QLineEdit*>();
    QTest::keyClicks(line, QStringLiteral("2024/2/30"));
    const QString message = MessageOf([&] { QTest::keyClick(line, Qt::Key_Return); });
    EXPECT_EQ(message.toStdString(), "2024/2/30 という日はありません（2024年2月は29日までです）");
    EXPECT_TRUE(StateOf(*harness) == before);

    QApplication::processEvents();
    QInputDialog* again = OpenEntry(*harness->form);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->textValue().toStdString(), "2024/2/30") << "nothing typed is lost";
    QLineEdit* secondLine = again->findChild<QLineEdit*>();
    QTest::keyClicks(secondLine, QStringLiteral("2024/2/29"));  // typed over the selection
    QTest::keyClick(secondLine, Qt::Key_Return);
    ExpectShown(2024, 2, 29);
}

TEST_F(DateInput, CancellingTheEntryChangesNothing) {
    const WindowState before = StateOf(*harness);
    PressCtrl(Qt::Key_G);
    QInputDialog* entry = OpenEntry(*harness->form);
    ASSERT_NE(entry, nullptr);
    QTest::keyClicks(entry->findChild<QLineEdit*>(), QStringLiteral("2024/5/6"));
    QTest::keyClick(entry->findChild<QLineEdit*>(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(OpenEntry(*harness->form), nullptr);
    EXPECT_TRUE(StateOf(*harness) == before);
}

// The real system clipboard, as another program would fill it.
TEST(DateInputSystemClipboard, CtrlVTakesTheClipboardsText) {
    if (!testing::PinJapaneseLocale()) {
        GTEST_SKIP() << "ICU has no Japanese day names or era calendar here";
    }
    const DateTime now = At(2024, 5, 15, 0.5);
    TMainForm form([now] { return now; }, nullptr);
    form.show();
    form.activateWindow();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QGuiApplication::clipboard()->setText(QStringLiteral("平成元年1月8日(日)"));
    QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &form,
                    Qt::Key_V, Qt::ControlModifier);
    auto* calendar = form.findChild<StringGrid*>(QStringLiteral("GridCalendar"));
    auto* label = form.findChild<AccelLabel*>(QStringLiteral("Label1"));
    ASSERT_NE(calendar, nullptr);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(form.CalendarModel().DayAt(calendar->Col(), calendar->Row()).serial, At(1989, 1, 8));
    EXPECT_EQ(label->Caption().toStdString(), "1989/01/08(Sun)");
}

}  // namespace
}  // namespace youbi
