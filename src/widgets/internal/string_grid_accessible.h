// The string grid as assistive technology sees it: a table whose cells say what the owner's
// speech handler gives (StringGrid::CellSpeech), with the current cell as the selected and,
// while the grid has the focus, the focused cell. Installed for every StringGrid the first
// time one is built.
#pragma once

#include <QAccessible>

namespace youbi {

class StringGrid;

// The factory Qt asks for an interface of a StringGrid (null for any other object).
QAccessibleInterface* StringGridAccessibleFactory(const QString& className, QObject* object);

// Tells assistive technology that the current cell moved (and, with the focus, that it is the
// focused cell now) or that cell texts changed; nothing happens while none listens.
void NotifyCurrentCellMoved(StringGrid* grid);
void NotifyFocusOnCurrentCell(StringGrid* grid);
void NotifyCellSpeechChanged(StringGrid* grid, int column, int row);
void NotifyCellsReset(StringGrid* grid);

}  // namespace youbi
