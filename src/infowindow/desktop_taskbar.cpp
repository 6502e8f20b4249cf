#include "infowindow/desktop_taskbar.h"

#include <QGuiApplication>

namespace youbi {

HiddenTaskbarEntry::HiddenTaskbarEntry(QWidget* window) : window_(window) {
    if (window == nullptr || !window->isWindow() || window->windowType() == Qt::Tool ||
        QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return;
    }
    flags_ = window->windowFlags();
    state_ = window->windowState();
    geometry_ = window->geometry();
    visible_ = window->isVisible();
    active_ = window->isActiveWindow();
    focus_ = window->focusWidget();
    changed_ = true;
    Apply((flags_ & ~Qt::WindowType_Mask) | Qt::Tool);
}

HiddenTaskbarEntry::~HiddenTaskbarEntry() {
    if (!changed_ || window_.isNull()) {
        return;
    }
    Apply(flags_);
    if (active_) {
        window_->activateWindow();
    }
    if (focus_) {
        focus_->setFocus();
    }
}

void HiddenTaskbarEntry::Apply(Qt::WindowFlags flags) {
    // Changing the flags of a top-level window hides it; it comes back at the same place.
    window_->setWindowFlags(flags);
    window_->setGeometry(geometry_);
    window_->setWindowState(state_);
    if (visible_) {
        window_->show();
    }
}

}  // namespace youbi
