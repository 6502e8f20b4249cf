// The five date texts, the copy to the clipboard and the two options.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QTimer>
#include <QToolTip>

#include "dateformat/date_pattern.h"
#include "dateformat/default_patterns.h"
#include "mainwindow/locale_reload_filter.h"
#include "support/form_harness.h"

namespace youbi {
namespace {

using testing::At;
using testing::FormHarness;

// May 2024; the user has picked Sunday 26 May (column 0, row 5).
class DateTexts : public testing::ShownFormTest {
  protected:
    // The base builds the window for mid-May 2024, or skips. A skip there returns from the base's
    // SetUp only, so it is asked about again before harness, still null then, is used. Row 1
    // begins at 28 April and row 5 is four weeks later, 26 May.
    void SetUp() override {
        ShownFormTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        harness->ClickCell(harness->Calendar(), 0, 5);
    }

    void ClickLabel(int n) {
        AccelLabel* label = harness->Label(n);
        QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
    }

    // The options are on page 2, so that page is opened for the click and page 1 is put back
    // afterwards. A check box reacts over its indicator and text, hence a point 6 pixels from the
    // left edge and not the centre, which may be blank.
    void ClickCheck(const char* name) {
        QCheckBox* box = harness->Check(name);
        harness->OpenPage(2);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        harness->OpenPage(1);
    }
};

TEST_F(DateTexts, TheStoredPatternsAreTheDefaultOnes) {
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(harness->Edit(n)->text().toStdString(), kDefaultPatterns[n - 1]) << n;
    }
}

TEST_F(DateTexts, DefaultPatternsForASunday) {
    EXPECT_EQ(harness->Text(1), "2024/05/26(Sun)");
    EXPECT_EQ(harness->Text(2), "<p id=\"d20240526\">2024/05/26(Sun)<ul>");
    EXPECT_EQ(harness->Text(4), "令和06年5月26日(日曜日)");
    EXPECT_EQ(harness->Text(5), "令6.5.26(Sun)");
}

TEST_F(DateTexts, TypingInOneEditRendersEveryLabelFromItsOwnEdit) {
    harness->OpenPage(2);
    QLineEdit* edit = harness->Edit(3);
    edit->clear();
    QTest::keyClicks(edit, "d");
    EXPECT_EQ(harness->Text(3), "26");
    QTest::keyClicks(edit, "/m");
    EXPECT_EQ(harness->Text(3), "26/5") << "every keystroke re-renders";
    EXPECT_EQ(harness->Text(1), "2024/05/26(Sun)");
}

TEST_F(DateTexts, AnEmptyPatternGivesTheShortDateWithoutATime) {
    harness->Edit(2)->clear();
    // The expected text comes from the same formatter with the short date pattern; the colon check
    // below does not depend on it.
    EXPECT_EQ(harness->Text(2), FormatDatePattern(DateLocale(), "ddddd", At(2024, 5, 26)));
    EXPECT_EQ(harness->Text(2).find(':'), std::string::npos);
}

TEST_F(DateTexts, AnAmpersandIsKeptInTheTextAndOnTheClipboard) {
    // In a label's caption & normally marks an access key and && stands for one &. Here both must
    // come through untouched, in the copy as well.
    harness->Edit(1)->setText("'R&&D & co' yyyy");
    EXPECT_EQ(harness->Text(1), "R&&D & co 2024");
    ClickLabel(1);
    EXPECT_EQ(harness->clipboard->Current(), "R&&D & co 2024");
}

TEST_F(DateTexts, AClickCopiesTheLabelsTextExactly) {
    ClickLabel(4);
    ASSERT_EQ(harness->clipboard->texts.size(), 1u);
    EXPECT_EQ(harness->clipboard->Current().toStdString(), "令和06年5月26日(日曜日)");
    ClickLabel(2);
    EXPECT_EQ(harness->clipboard->Current().toStdString(),
              "<p id=\"d20240526\">2024/05/26(Sun)<ul>");
}

TEST_F(DateTexts, AnEmptyTextIsStillClickableAndCopiesEmptiness) {
    // A quoted empty literal renders as nothing, unlike an empty pattern, which gives the short
    // date.
    harness->Edit(5)->setText("''");
    EXPECT_EQ(harness->Text(5), "");
    EXPECT_GT(harness->Label(5)->width(), 0) << "one blank wide";
    ClickLabel(5);
    // The count matters here: Current() is also empty when nothing was ever copied.
    ASSERT_EQ(harness->clipboard->texts.size(), 1u);
    EXPECT_TRUE(harness->clipboard->Current().isEmpty());
}

TEST_F(DateTexts, ATextWiderThanThePanelIsCopiedWhole) {
    const std::string wide(60, 'x');
    harness->Edit(3)->setText(QString::fromStdString("'" + wide + "'"));
    EXPECT_GT(harness->Label(3)->width(), harness->Find<QWidget>("Panel1")->width());
    // The centre of so wide a label may lie beyond the panel's edge, so the click goes near its
    // left end.
    QTest::mouseClick(harness->Label(3), Qt::LeftButton, {}, QPoint(4, 6));
    EXPECT_EQ(harness->clipboard->Current().toStdString(), wide);
}

TEST_F(DateTexts, ALongTextIsShownAndCopiedAsThePatternLanguageCutIt) {
    harness->Edit(1)->setText(QString::fromStdString("'" + std::string(300, 'x') + "'"));
    // An x is one byte, so the byte limit is also the length in characters; the quotes are not
    // part of the text.
    EXPECT_EQ(harness->Text(1), std::string(kMaxFormatBytes, 'x'));
    ClickLabel(1);
    EXPECT_EQ(harness->clipboard->Current().toStdString(), std::string(kMaxFormatBytes, 'x'));
}

TEST_F(DateTexts, AClipboardThatCannotBeTakenIsReportedAndChangesNothing) {
    harness->clipboard->texts = {QStringLiteral("before")};
    harness->clipboard->locked = true;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool shown = false;
    // The error box is modal, and ClickLabel does not return until it is closed. The timer is
    // therefore set first and fires inside the box's own event loop, where it notes the contents
    // and accepts the box.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        shown = true;
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        box->accept();
    });
    ClickLabel(1);
    EXPECT_TRUE(shown);
    EXPECT_EQ(text.toStdString(), "クリップボードを開くことができません");
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(title.toStdString(), "main_form_texts_test") << "the executable's name";
    EXPECT_EQ(harness->clipboard->Current(), "before");
    EXPECT_EQ(harness->Text(1), "2024/05/26(Sun)");
    EXPECT_EQ(harness->Page(), 1);
}

TEST_F(DateTexts, TheEnglishOptionSwitchesBetweenEnglishAndTheSavedNames) {
    ClickCheck("ChkShowAAA");
    EXPECT_FALSE(harness->Check("ChkShowAAA")->isChecked());
    EXPECT_EQ(harness->Text(1), "2024/05/26(日)");
    EXPECT_EQ(harness->Text(4), "令和06年5月26日(日曜日)") << "long names never change";
    ClickCheck("ChkShowAAA");
    EXPECT_EQ(harness->Text(1), "2024/05/26(Sun)");
}

TEST_F(DateTexts, UncheckingRestoresTheNamesOfStartUpNotTheLocalesOfNow) {
    // A name that is neither the saved nor the English one, so it is plain where the restored name
    // comes from.
    DateLocale().ShortWeekdayNames[1] = "SONNTAG";
    ClickCheck("ChkShowAAA");
    EXPECT_EQ(DateLocale().ShortWeekdayNames[1], "日");
    EXPECT_EQ(harness->Text(1), "2024/05/26(日)");
}

TEST_F(DateTexts, TheHintOptionRewritesTheDayNamesToo) {
    // The English option is still checked, so toggling the other option puts Sun over this name
    // and renders the labels again.
    DateLocale().ShortWeekdayNames[1] = "SONNTAG";
    ClickCheck("ChkShowHint");
    EXPECT_EQ(DateLocale().ShortWeekdayNames[1], "Sun");
    EXPECT_EQ(harness->Text(1), "2024/05/26(Sun)");
}

TEST_F(DateTexts, HintsFollowTheHintOptionOnEveryControl) {
    // Sends the tooltip request straight to the widget, without waiting for a hover, and returns
    // the text shown or an empty string.
    auto hintShownFor = [](QWidget* widget) {
        QToolTip::hideText();
        const QPoint inside = widget->rect().center();
        QHelpEvent event(QEvent::ToolTip, inside, widget->mapToGlobal(inside));
        QApplication::sendEvent(widget, &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    QWidget* const calendar = harness->Calendar();
    QWidget* const label = harness->Label(1);
    EXPECT_TRUE(hintShownFor(calendar).isEmpty()) << "hints are off at start";
    EXPECT_TRUE(hintShownFor(label).isEmpty());

    ClickCheck("ChkShowHint");
    EXPECT_EQ(hintShownFor(calendar).toStdString(),
              "左クリックで選択/右クリックでページ切替\nCtrl+Vで日付を貼り付け/"
              "Ctrl+Gで日付を入力\nCtrl+Dで日数計算");
    EXPECT_EQ(hintShownFor(label).toStdString(), "クリックでクリップボードに文字列をコピー");

    ClickCheck("ChkShowHint");
    EXPECT_TRUE(hintShownFor(calendar).isEmpty());
    QToolTip::hideText();
}

TEST_F(DateTexts, ALocaleReloadTakesEffectAtTheNextRenderingAndEnglishAtTheNextOption) {
    // The callback replaces the whole table, so the English short names the form had written go
    // with it.
    LocaleReloadFilter reload([] { DateLocale() = LoadDateLocaleFor("ja_JP"); });
    reload.InstallOn(qApp);
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(qApp, &change);

    EXPECT_EQ(DateLocale().ShortWeekdayNames[1], "日");
    EXPECT_EQ(harness->Text(1), "2024/05/26(Sun)") << "the reload renders nothing";
    // An edit of pattern 2 renders the other labels too, so label 1 picks up the reloaded name
    // although its own pattern is unchanged.
    harness->Edit(2)->setText("aaa");
    EXPECT_EQ(harness->Text(1), "2024/05/26(日)") << "the next rendering shows the locale's";
    // The English option has stayed checked throughout, so this click writes the English names
    // over the reloaded ones.
    ClickCheck("ChkShowHint");
    EXPECT_EQ(harness->Text(1), "2024/05/26(Sun)");
}

TEST(SystemClipboard, ReplacesTheClipboardWithPlainText) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    auto* rich = new QMimeData;
    rich->setHtml("<b>old</b>");
    rich->setText("old");
    // The clipboard takes ownership of rich, so it is not deleted here.
    clipboard->setMimeData(rich);

    SystemClipboard system;
    ASSERT_TRUE(system.SetText(QStringLiteral("2024/05/26(Sun) & 日")));
    EXPECT_EQ(clipboard->text().toStdString(), "2024/05/26(Sun) & 日");
    EXPECT_FALSE(clipboard->mimeData()->hasHtml()) << "every other format is gone";
}

}  // namespace
}  // namespace youbi
