// The program's icon and the name under which the desktop knows the program.
#pragma once

#include <QIcon>
#include <QString>

namespace youbi {

// The reverse-DNS name of the menu entry, the icon and the AppStream component.
QString ProgramId();

// The icon of the installed icon theme when there is one, otherwise the same pictures built
// into the program (16 to 64 pixels, rendered from the one SVG at build time).
QIcon ProgramIcon();

// The pictures built into the program alone.
QIcon BuiltInProgramIcon();

}  // namespace youbi
