// A full repaint of each grid of the main window into an image, and of a QTableWidget that
// shows the calendar's texts and colours in the calendar's size, the yardstick for what an
// owner-drawn grid saves over Qt's item views.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QTableWidget>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "calendar/date_time.h"
#include "calendar/holiday_book.h"
#include "calendar/own_days.h"
#include "forms/window_holidays.h"
#include "locale/date_locale.h"
#include "mainwindow/main_form.h"
#include "text/integer_text.h"
#include "widgets/string_grid.h"

namespace {

// The image is allocated once, before the timed loop, so an iteration pays for painting alone. A
// null widget is reported as a benchmark error and never reaches the size() call.
void RenderRepeatedly(benchmark::State& state, QWidget* widget) {
    if (widget == nullptr) {
        state.SkipWithError("widget not found");
        return;
    }
    QImage image(widget->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        widget->render(&image);
        // constBits, unlike bits, never detaches the image, so reading the pointer adds no copy to
        // the measurement.
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}

// The calendar as Qt's table would show it: the same 7 × 7 cells of 31 × 18, the same font,
// texts, text colours and backgrounds, the same current cell.
void CopyCalendarInto(youbi::StringGrid& calendar, QTableWidget& table) {
    table.setColumnCount(calendar.ColCount());
    table.setRowCount(calendar.RowCount());
    table.horizontalHeader()->hide();
    table.verticalHeader()->hide();
    // Lowers the smallest size a section is allowed, so that cells as small as the grid's are
    // permitted. This comes before the widths and heights are set below.
    table.horizontalHeader()->setMinimumSectionSize(1);
    table.verticalHeader()->setMinimumSectionSize(1);
    // The table ends up exactly as large as the calendar, where a scroll bar would cover cells and
    // add painting of its own.
    table.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table.setFont(calendar.CanvasFont());
    for (int column = 0; column < calendar.ColCount(); ++column) {
        table.setColumnWidth(column, calendar.DefaultColWidth());
    }
    for (int row = 0; row < calendar.RowCount(); ++row) {
        table.setRowHeight(row, calendar.DefaultRowHeight());
    }
    const QColor window = table.palette().color(QPalette::Base);
    const QColor grayText = table.palette().color(QPalette::Disabled, QPalette::Text);
    for (int row = 0; row < calendar.RowCount(); ++row) {
        for (int column = 0; column < calendar.ColCount(); ++column) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            if (row < calendar.FixedRows()) {
                item->setText(calendar.Cell(column, row));
                item->setBackground(QColor(128, 128, 128));
            } else {
                // Below the fixed rows a cell's text is a day serial whose sign is only a marker
                // for gray text, so the date is taken from the absolute value. For example, 25569
                // is 1970-01-01 and shows as " 1" in its column's colour, while -25569 shows the
                // same " 1" in gray.
                const int serial =
                    youbi::ParseIntegerOr(calendar.Cell(column, row).toStdString(), 0);
                const auto date = youbi::SplitDate(static_cast<youbi::DateTime>(std::abs(serial)));
                item->setText(QString::asprintf("%2d", date.day));
                item->setBackground(window);
                // The sign is tested before the column, so a negative serial in column 0 or 6 is
                // gray, not red or blue.
                item->setForeground(serial < 0    ? grayText
                                    : column == 0 ? QColor(255, 0, 0)
                                    : column == 6 ? QColor(0, 0, 255)
                                                  : table.palette().color(QPalette::Text));
            }
            // The table takes ownership of the item. Its arguments are row then column, the
            // reverse of Cell.
            table.setItem(row, column, item);
        }
    }
    table.setCurrentCell(calendar.Row(), calendar.Col());
    table.resize(calendar.size());
}

// An own-days file of 1,000 lines as an office might keep over the years: dated days and
// ranges across the calendar's years, yearly days and ranges, worked days; none of them in
// the shown month, so that every cell asks the whole list.
std::string ThousandOwnDayLines() {
    std::string text = "# 1,000 lines\n";
    for (int n = 0; n < 999; ++n) {
        const int year = 1980 + n % 60;
        const int month = 1 + n % 11;  // never the month shown (December)
        const int day = 1 + n % 27;
        char line[96];
        switch (n % 4) {
            case 0:
                std::snprintf(line, sizeof line, "%04d-%02d-%02d 創立記念日\n", year, month, day);
                break;
            case 1:
                std::snprintf(line, sizeof line, "%04d-%02d-%02d..%04d-%02d-%02d 棚卸し\n", year,
                              month, day, year, month, day + 1);
                break;
            case 2:
                std::snprintf(line, sizeof line, "%02d-%02d 夏季休業\n", month, day);
                break;
            default:
                std::snprintf(line, sizeof line, "-%04d-%02d-%02d\n", year, month, day);
        }
        text += line;
    }
    return text;
}

youbi::HolidayBook BookWithOwnDays(const std::string& text) {
    std::vector<youbi::OwnDaysProblem> problems;
    youbi::OwnDays own = youbi::ReadOwnDays(
        text,
        [](std::string_view written, youbi::CivilDate& date, std::string&) {
            unsigned y = 0, m = 0, d = 0;
            if (std::sscanf(std::string(written).c_str(), "%4u-%2u-%2u", &y, &m, &d) != 3) {
                return false;
            }
            date = {static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(m),
                    static_cast<std::uint16_t>(d)};
            return true;
        },
        problems);
    return youbi::HolidayBook({youbi::BuiltInHolidayList()}, std::move(own));
}

}  // namespace

int main(int argc, char** argv) {
    // Offscreen: the figures are the cost of painting, not of a display server.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    youbi::LoadDateLocale();
    QApplication application(argc, argv);

    youbi::TMainForm form;
    form.show();
    QApplication::processEvents();

    auto* calendar = form.findChild<youbi::StringGrid*>(QStringLiteral("GridCalendar"));
    QTableWidget table;
    if (calendar != nullptr) {
        CopyCalendarInto(*calendar, table);
        table.show();
        QApplication::processEvents();
    }

    for (const char* name : {"GridYear", "GridMonth", "GridCalendar"}) {
        QWidget* grid = form.findChild<QWidget*>(QString::fromLatin1(name));
        benchmark::RegisterBenchmark(
            (std::string("FullRepaint/") + name).c_str(),
            [grid](benchmark::State& state) { RenderRepeatedly(state, grid); });
    }
    // The calendar of December 2024 with the built-in holidays alone and with an own-days
    // file of 1,000 lines.
    youbi::TMainForm december([] { return youbi::MakeDate(2024, 12, 15); });
    december.show();
    QApplication::processEvents();
    QWidget* calendarGrid = december.findChild<QWidget*>(QStringLiteral("GridCalendar"));
    benchmark::RegisterBenchmark("CalendarRepaint/NoOwnDays",
                                 [calendarGrid](benchmark::State& state) {
                                     youbi::UseWindowHolidays(youbi::HolidayBook());
                                     RenderRepeatedly(state, calendarGrid);
                                 });
    benchmark::RegisterBenchmark(
        "CalendarRepaint/OwnDays1000Lines", [calendarGrid](benchmark::State& state) {
            youbi::UseWindowHolidays(BookWithOwnDays(ThousandOwnDayLines()));
            RenderRepeatedly(state, calendarGrid);
            youbi::UseWindowHolidays(youbi::HolidayBook());
        });
    benchmark::RegisterBenchmark("FullRepaint/QTableWidgetCalendar",
                                 [&table, calendar](benchmark::State& state) {
                                     RenderRepeatedly(state, calendar ? &table : nullptr);
                                 });

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
