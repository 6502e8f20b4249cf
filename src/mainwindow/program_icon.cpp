#include "mainwindow/program_icon.h"

#include <QPainter>
#include <QPixmap>

namespace youbi {

QIcon ProgramIcon() {
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);

    // A leaf with a red band on top and a 7 x 4 pattern of days, Sunday red, Saturday blue.
    painter.setPen(QColor(64, 64, 64));
    painter.setBrush(Qt::white);
    painter.drawRect(1, 2, 29, 28);
    painter.fillRect(2, 3, 28, 7, QColor(200, 32, 32));
    painter.fillRect(8, 0, 3, 6, QColor(64, 64, 64));
    painter.fillRect(21, 0, 3, 6, QColor(64, 64, 64));
    for (int week = 0; week < 4; ++week) {
        for (int day = 0; day < 7; ++day) {
            const QColor colour = day == 0   ? QColor(255, 0, 0)
                                  : day == 6 ? QColor(0, 0, 255)
                                             : QColor(96, 96, 96);
            painter.fillRect(3 + 4 * day, 12 + 4 * week, 3, 3, colour);
        }
    }
    painter.end();
    return QIcon(picture);
}

}  // namespace youbi
