// A main window on a pinned clock, a pinned Japanese locale and a clipboard that remembers
// what it was given, driven through real mouse, key and wheel events.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>
#include <memory>
#include <string>
#include <vector>

#include "calendar/date_time.h"
#include "dateformat/locale_tables.h"
#include "forms/support/japanese_locale.h"
#include "locale/date_locale.h"
#include "mainwindow/main_form.h"
#include "mainwindow/text_clipboard.h"
#include "widgets/accel_label.h"
#include "widgets/string_grid.h"

namespace youbi::testing {

class FakeClipboard final : public TextClipboard {
  public:
    bool SetText(const QString& text) override {
        ++attempts;
        if (locked) {
            return false;
        }
        texts.push_back(text);
        return true;
    }
    QString Text() const override { return Current(); }
    QString Current() const { return texts.empty() ? QString() : texts.back(); }

    bool locked = false;
    int attempts = 0;
    std::vector<QString> texts;
};

class FormHarness {
  public:
    explicit FormHarness(DateTime now)
        : clock(std::make_shared<DateTime>(now)), clipboard(std::make_shared<FakeClipboard>()) {
        auto reading = clock;
        form = std::make_unique<TMainForm>([reading] { return *reading; }, clipboard);
    }

    void Show() {
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    // Key and focus tests need the window to be the active one.
    void ShowActive() {
        Show();
        form->activateWindow();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    template <typename Widget>
    Widget* Find(const char* name) const {
        auto* widget = form->findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    StringGrid* Grid(const char* name) const { return Find<StringGrid>(name); }
    StringGrid* Year() const { return Grid("GridYear"); }
    StringGrid* Month() const { return Grid("GridMonth"); }
    StringGrid* Calendar() const { return Grid("GridCalendar"); }
    QTabWidget* Pages() const { return Find<QTabWidget>("PageControl1"); }
    QLineEdit* Edit(int n) const { return Find<QLineEdit>(("Edit" + std::to_string(n)).c_str()); }
    AccelLabel* Label(int n) const {
        return Find<AccelLabel>(("Label" + std::to_string(n)).c_str());
    }
    QCheckBox* Check(const char* name) const { return Find<QCheckBox>(name); }

    int Page() const { return Pages()->currentIndex(); }
    std::string Text(int n) const { return Label(n)->Caption().toStdString(); }
    // The selected date as the first default pattern renders it, "yyyy/mm/dd(aaa)".
    std::string Selected() const { return Text(1); }
    CalendarDay DayAt(int column, int row) const {
        return form->CalendarModel().DayAt(column, row);
    }
    DateTime CurrentCalendarDay() const {
        StringGrid* grid = Calendar();
        return static_cast<DateTime>(DayAt(grid->Col(), grid->Row()).serial);
    }

    void OpenPage(int index) {
        QTabBar* bar = Pages()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
    void ClickCell(StringGrid* grid, int column, int row, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(grid, button, {}, grid->CellRect(column, row).center());
    }
    void Wheel(StringGrid* grid, int notches) {
        // Positive notches turn the wheel towards the user, which moves down.
        const QPointF where = grid->rect().center();
        QWheelEvent event(where, grid->mapToGlobal(where), QPoint(), QPoint(0, -120 * notches),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid, &event);
    }

    std::shared_ptr<DateTime> clock;
    std::shared_ptr<FakeClipboard> clipboard;
    std::unique_ptr<TMainForm> form;
};

// A window on an ordinary month: the clock stands in mid-May 2024, so the calendar shows May
// and its first cell, 28 April, is selected.
class ShownFormTest : public JapaneseLocaleTest {
  protected:
    void SetUp() override {
        JapaneseLocaleTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        harness = std::make_unique<FormHarness>(At(2024, 5, 15, 0.5));
        ShowForm();
    }
    virtual void ShowForm() { harness->Show(); }

    std::unique_ptr<FormHarness> harness;
};

}  // namespace youbi::testing
