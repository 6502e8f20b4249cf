/*
 * Adds half the spare room to the area's own corner, which need not be at zero.
 */
#include "mainwindow/window_placement.h"

namespace youbi {

QPoint CentredTopLeft(const QRect& workArea, const QSize& windowSize) {
    return {workArea.left() + (workArea.width() - windowSize.width()) / 2,
            workArea.top() + (workArea.height() - windowSize.height()) / 2};
}

}  // namespace youbi
