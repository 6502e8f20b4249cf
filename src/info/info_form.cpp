/*
 * Returns at once and leaves the main window as it is.
 */
#include "info_form.h"

#include <QWidget>

namespace youbi {

void ShowInfoForm(QWidget* mainWindow) { (void)mainWindow; }

}  // namespace youbi
