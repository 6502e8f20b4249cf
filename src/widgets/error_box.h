// Errors the user must see go into one kind of box: the application's title, a stop icon
// and an OK button.
#pragma once

#include <QString>

class QWidget;

namespace youbi {

// The executable's file name without its folder, cut at the first "." and with every
// character after the first in lower case.
QString ApplicationTitleFromPath(const QString& executablePath);

// Modal; returns when the user has closed the box. The title is the running program's title
// unless one is given.
void ShowErrorBox(QWidget* owner, const QString& message, const QString& title = QString());

}  // namespace youbi
