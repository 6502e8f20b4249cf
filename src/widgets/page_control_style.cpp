/*
 * Answers three geometry questions about a tab widget with fixed measures and leaves all others to
 * the base style.
 */
#include "widgets/page_control_style.h"

#include <QStyleOption>
#include <QWidget>

namespace youbi {

QRect PageControlStyle::subElementRect(SubElement element, const QStyleOption* option,
                                       const QWidget* widget) const {
    const QRect whole = widget != nullptr ? widget->rect() : option->rect;
    switch (element) {
        case SE_TabWidgetTabContents:
        case SE_TabWidgetTabPane:
            // Pane and contents share one rectangle: a 100 x 80 widget gives 92 x 49 at (4, 27).
            return whole.adjusted(kPageMargin, kPageButtonsHeight, -kPageMargin, -kPageMargin);
        case SE_TabWidgetTabBar: {
            const QRect bar = QProxyStyle::subElementRect(element, option, widget);
            // Only the width is the base style's.
            return QRect(kPageMargin, 0, bar.width(), kPageButtonsHeight);
        }
        default:
            return QProxyStyle::subElementRect(element, option, widget);
    }
}

}  // namespace youbi
