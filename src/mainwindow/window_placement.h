// Where a window of a given size goes to stand centred in a screen's work area.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace youbi {

// The spare room is halved with truncation toward zero, so an odd pixel goes to the right
// and bottom, and a window larger than the area reaches past it on both sides.
QPoint CentredTopLeft(const QRect& workArea, const QSize& windowSize);

}  // namespace youbi
