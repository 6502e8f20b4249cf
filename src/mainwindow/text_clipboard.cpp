/*
 * Puts plain text on the system clipboard, reads it back, and reports once when this program no
 * longer owns the clipboard, through a signal connection that ends itself.
 */
#include "mainwindow/text_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <memory>

namespace youbi {

bool SystemClipboard::SetText(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) {
        return false;
    }
    // A fresh mime data object holding only text drops every other format the clipboard had.
    auto* data = new QMimeData;
    data->setText(text);
    // The clipboard takes ownership of data, so it is not deleted here.
    clipboard->setMimeData(data);
    return true;
}

QString SystemClipboard::Text() const {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard != nullptr ? clipboard->text() : QString();
}

}  // namespace youbi

namespace youbi {

void SystemClipboard::WhenTaken(std::function<void()> taken) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->ownsClipboard()) {
        taken();
        return;
    }
    // connect() returns the handle only after the lambda has been built, so both share a holder
    // that is filled afterwards.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(clipboard, &QClipboard::changed, clipboard,
                                   [clipboard, connection, taken = std::move(taken)] {
                                       // The signal also comes when this program copies again; the
                                       // connection then stays and goes on waiting.
                                       if (!clipboard->ownsClipboard()) {
                                           QObject::disconnect(*connection);
                                           taken();
                                       }
                                   });
}

}  // namespace youbi
