// The one-line entry "日付を入力" that Ctrl+G opens. It is window-modal and does not block:
// the typed text arrives through `accepted` once the user presses Enter or OK.
#pragma once

#include <QString>
#include <functional>

class QInputDialog;
class QWidget;

namespace youbi {

// Opens the entry over `owner`, holding `text` (all of it selected); the entry deletes
// itself when it closes.
QInputDialog* OpenDateEntry(QWidget* owner, const QString& text,
                            std::function<void(const QString&)> accepted);

}  // namespace youbi
