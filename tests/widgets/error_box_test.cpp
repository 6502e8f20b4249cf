// The error box shows outside text (a pasted date, a path) as it stands: never as markup, so
// no tag takes effect and no picture named in it is loaded.
#include "widgets/error_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

namespace youbi {
namespace {

// The formats start as AutoText, so a box that was never seen fails the checks for PlainText
// instead of passing them.
struct Shown {
    QString title;
    Qt::TextFormat format = Qt::AutoText;
    Qt::TextFormat labelFormat = Qt::AutoText;
    QString labelText;
};

// Relies on ShowErrorBox staying in a modal event loop until the box is closed. The timer fires
// inside that loop, copies what the box shows and accepts it, which lets the call return.
Shown WhatTheBoxShows(const QString& message, const QString& title = QString()) {
    Shown shown;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // A tick that comes before the box is up finds no message box and leaves the timer running
        // for another try.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown.title = box->windowTitle();
            shown.format = box->textFormat();
            // Qt gives the label that holds the message this object name.
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                shown.labelFormat = label->textFormat();
                shown.labelText = label->text();
            }
            poll.stop();
            box->accept();
        }
    });
    // The timer has to run before the box opens, as nothing after the call is reached while the
    // box is up.
    poll.start(5);
    ShowErrorBox(nullptr, message, title);
    return shown;
}

// The last text holds "&lt;" and no tag. It must come back with its entities as they are and not
// turned into "<".
TEST(ErrorBox, ShowsMarkupAsTheTextItIs) {
    for (const char* text : {
             "「<b>bold</b><img src='/nonexistent.png'>」は曜日として読めません",
             "<table><tr><td>2024</td></tr></table>",
             "cannot write /home/u/&lt;Desktop&gt;/youbi.desktop",
         }) {
        SCOPED_TRACE(text);
        const Shown shown = WhatTheBoxShows(QString::fromUtf8(text));
        EXPECT_EQ(shown.format, Qt::PlainText);
        EXPECT_EQ(shown.labelFormat, Qt::PlainText);
        EXPECT_EQ(shown.labelText.toStdString(), text);
    }
}

TEST(ErrorBox, TakesTheTitleItIsGiven) {
    EXPECT_EQ(WhatTheBoxShows(QStringLiteral("x"), QStringLiteral("Dates")).title, "Dates");
}

}  // namespace
}  // namespace youbi
