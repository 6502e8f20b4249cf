// The colours of a CellLook on screen: fixed ones by RGB, system ones from the palette.
#pragma once

#include <QColor>
#include <QPalette>

#include "forms/grid_paint_rules.h"

namespace youbi {

QColor ColourOf(CellColour colour, const QPalette& palette);

}  // namespace youbi
