// Gives the page control its fixed geometry whatever the platform's tab widget would
// choose: a row of flat page buttons, 27 pixels high, above the pages, and the pages 4
// pixels in from the sides and the bottom, so a 235 x 262 control has 227 x 231 pages.
#pragma once

#include <QProxyStyle>

namespace youbi {

inline constexpr int kPageButtonsHeight = 27;
inline constexpr int kPageMargin = 4;

class PageControlStyle final : public QProxyStyle {
    Q_OBJECT
  public:
    using QProxyStyle::QProxyStyle;

    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override;
};

}  // namespace youbi
