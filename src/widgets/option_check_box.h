// The check boxes of the CONFIG page: a click anywhere in the control's area toggles it, not
// only one on the box and its caption. The layout gives each the width of the page (209
// pixels), and users click where the row is.
#pragma once

#include <QCheckBox>

namespace youbi {

class OptionCheckBox : public QCheckBox {
    Q_OBJECT

  public:
    using QCheckBox::QCheckBox;

  protected:
    bool hitButton(const QPoint& pos) const override;
};

}  // namespace youbi
