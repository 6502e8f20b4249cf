/*
 * Widens the hit test that decides whether a click toggles the box.
 */
#include "widgets/option_check_box.h"

namespace youbi {

bool OptionCheckBox::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

}  // namespace youbi
