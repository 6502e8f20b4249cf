/*
 * Converts each UTF-8 text to a QString and stores it in the grid's cell.
 */
#include "mainwindow/grid_cell_sink.h"

#include <QString>

#include "mainwindow/string_grid.h"

namespace youbi {

void GridCellSink::SetCellText(int column, int row, const std::string& text) {
    grid_.SetCell(column, row, QString::fromStdString(text));
}

}  // namespace youbi
