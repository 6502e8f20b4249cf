#include "mainwindow/program_icon.h"

namespace youbi {

QString ProgramId() {
    return QStringLiteral(YOUBI_APP_ID);
}

QIcon BuiltInProgramIcon() {
    QIcon builtIn;
    for (const int size : {16, 24, 32, 48, 64}) {
        builtIn.addFile(QStringLiteral(":/icons/%1/" YOUBI_APP_ID ".png").arg(size),
                        QSize(size, size));
    }
    return builtIn;
}

QIcon ProgramIcon() {
    return QIcon::fromTheme(ProgramId(), BuiltInProgramIcon());
}

}  // namespace youbi
