// The Windows shell with a Qt window as its owner.
#include <QPointer>
#include <QWidget>

#include "platform/shell/internal/shell_win32.h"

namespace youbi {

std::unique_ptr<Shell> MakePlatformShell(QWidget* owner) {
    QPointer<QWidget> window(owner);
    return std::make_unique<WindowsShell>([window]() -> void* {
        return window ? reinterpret_cast<void*>(window->winId()) : nullptr;
    });
}

}  // namespace youbi
