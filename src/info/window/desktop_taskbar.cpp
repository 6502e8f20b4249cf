#include "info/window/desktop_taskbar.h"

namespace youbi {

HiddenTaskbarEntry::HiddenTaskbarEntry(QWidget* window) : FWindow(window) {
    if (window == nullptr || !window->isWindow() || window->windowType() == Qt::Tool) {
        return;
    }
    FFlags = window->windowFlags();
    FState = window->windowState();
    FGeometry = window->geometry();
    FVisible = window->isVisible();
    FActive = window->isActiveWindow();
    FFocus = window->focusWidget();
    FChanged = true;
    Apply((FFlags & ~Qt::WindowType_Mask) | Qt::Tool);
}

HiddenTaskbarEntry::~HiddenTaskbarEntry() {
    if (!FChanged || FWindow.isNull()) {
        return;
    }
    Apply(FFlags);
    if (FActive) {
        FWindow->activateWindow();
    }
    if (FFocus) {
        FFocus->setFocus();
    }
}

void HiddenTaskbarEntry::Apply(Qt::WindowFlags flags) {
    // Changing the flags of a top-level window hides it; it comes back at the same place.
    FWindow->setWindowFlags(flags);
    FWindow->setGeometry(FGeometry);
    FWindow->setWindowState(FState);
    if (FVisible) {
        FWindow->show();
    }
}

}  // namespace youbi
