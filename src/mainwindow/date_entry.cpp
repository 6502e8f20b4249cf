/*
 * Builds a text dialog, wires its accepting signal to the caller's function and shows it without
 * waiting, so the answer comes after OpenDateEntry has returned.
 */
#include "mainwindow/date_entry.h"

#include <QInputDialog>
#include <QLineEdit>
#include <utility>

namespace youbi {

QInputDialog* OpenDateEntry(QWidget* owner, const QString& text,
                            std::function<void(const QString&)> accepted) {
    auto* entry = new QInputDialog(owner);
    entry->setObjectName(QStringLiteral("DateEntry"));
    entry->setAttribute(Qt::WA_DeleteOnClose);
    entry->setWindowTitle(QStringLiteral("日付を入力"));
    entry->setInputMode(QInputDialog::TextInput);
    entry->setLabelText(QStringLiteral("日付（2024/5/6、令和6年5月6日 など）:"));
    entry->setTextValue(text);
    entry->setOkButtonText(QStringLiteral("移動"));
    entry->setCancelButtonText(QStringLiteral("キャンセル"));
    // Cancelling emits no such signal, so `accepted` does not run then.
    QObject::connect(entry, &QInputDialog::textValueSelected, entry,
                     [accepted = std::move(accepted)](const QString& value) { accepted(value); });
    entry->open();
    if (auto* edit = entry->findChild<QLineEdit*>()) {
        edit->selectAll();
    }
    // The pointer is good only until the entry closes, as WA_DeleteOnClose frees the dialog.
    return entry;
}

}  // namespace youbi
