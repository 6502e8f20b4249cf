// A full repaint of each grid of the main window into an image, and of a QTableWidget that
// shows the calendar's texts and colours in the calendar's size, the yardstick for what an
// owner-drawn grid saves over Qt's item views.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QTableWidget>
#include <cstdlib>

#include "calendar/date_time.h"
#include "locale/date_locale.h"
#include "mainwindow/main_form.h"
#include "text/integer_text.h"
#include "widgets/string_grid.h"

namespace {

void RenderRepeatedly(benchmark::State& state, QWidget* widget) {
    if (widget == nullptr) {
        state.SkipWithError("widget not found");
        return;
    }
    QImage image(widget->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        widget->render(&image);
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
    table.horizontalHeader()->setMinimumSectionSize(1);
    table.verticalHeader()->setMinimumSectionSize(1);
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
                const int serial =
                    youbi::ParseIntegerOr(calendar.Cell(column, row).toStdString(), 0);
                const auto date = youbi::SplitDate(static_cast<youbi::DateTime>(std::abs(serial)));
                item->setText(QString::asprintf("%2d", date.day));
                item->setBackground(window);
                item->setForeground(serial < 0    ? grayText
                                    : column == 0 ? QColor(255, 0, 0)
                                    : column == 6 ? QColor(0, 0, 255)
                                                  : table.palette().color(QPalette::Text));
            }
            table.setItem(row, column, item);
        }
    }
    table.setCurrentCell(calendar.Row(), calendar.Col());
    table.resize(calendar.size());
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
