// The modal information window opened by the main window's "Version" button.
#pragma once

class QWidget;

namespace youbi {

// Builds a new information window over `mainWindow`, runs it modally and frees it when it
// closes, so every opening gathers its texts afresh. Returns once the window is gone.
void ShowInfoForm(QWidget* mainWindow);

}  // namespace youbi
