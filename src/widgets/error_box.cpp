#include "widgets/error_box.h"

#include <QFileInfo>
#include <QMessageBox>

#include "platform/system/executable_path.h"

namespace youbi {

QString ApplicationTitleFromPath(const QString& executablePath) {
    QString name = QFileInfo(executablePath).fileName();
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0) {
        name.truncate(dot);
    }
    if (name.size() > 1) {
        name = name.left(1) + name.mid(1).toLower();
    }
    return name;
}

void ShowErrorBox(QWidget* owner, const QString& message, const QString& title) {
    QMessageBox box(QMessageBox::Critical,
                    title.isEmpty()
                        ? ApplicationTitleFromPath(QString::fromStdString(RunningExecutablePath()))
                        : title,
                    message, QMessageBox::Ok, owner);
    box.setObjectName(QStringLiteral("ErrorBox"));
    // The message may hold pasted text or a path: a tag in it is text, never markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace youbi
