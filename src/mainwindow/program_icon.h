// The program's one icon, a 32 x 32 calendar leaf, drawn when asked so no file has to ship
// with the executable.
#pragma once

#include <QIcon>

namespace youbi {

QIcon ProgramIcon();

}  // namespace youbi
