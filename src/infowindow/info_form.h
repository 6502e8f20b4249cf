// The modal information window opened by the main window's "Version" button: the program's
// name, version and credit line, the system's description and memory, and links for the
// shell actions (properties, desktop shortcut, the program's folder, home page, mail).
#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "forms/info_form_core.h"
#include "platform/shell/path_special_folders.h"
#include "platform/shell/shell.h"

class QLabel;

namespace Ui {
class InfoForm;
}

namespace youbi {

// What the window asks of the world: the core's system, and the desktop's shell and error box
// that run what it decides. The defaults talk to the running system; tests put in fixed
// texts, a temporary folder and a shell that only records.
struct InfoFormEnvironment : InfoFormSystem {
    std::shared_ptr<Shell> shell;
    // Shows the message of an action that failed; the window stays open.
    std::function<void(QWidget* parent, const std::string& message)> showError;
};

// The running program's path, the build settings, the system texts, the desktop's folders and
// shell, and a message box for errors.
InfoFormEnvironment DefaultInfoFormEnvironment(QWidget* mainWindow);

class TInfoForm : public QDialog, private InfoFormView {
    Q_OBJECT

  public:
    // Fills the window, sizes it to its visible controls and places it on the desktop.
    TInfoForm(QWidget* mainWindow, InfoFormEnvironment environment);
    ~TInfoForm() override;

    // The controls, under their layout names.
    QWidget* PnlBack = nullptr;
    QLabel* AppIcon = nullptr;
    QLabel* LblExeName = nullptr;
    QLabel* lblComment = nullptr;
    QLabel* LblOsVersion = nullptr;
    QLabel* LblMemPhys = nullptr;
    QLabel* LblExeVersion = nullptr;
    QLabel* lblURL = nullptr;
    QLabel* lblMail = nullptr;
    QLabel* LblLaunchOnStartup = nullptr;
    QLabel* LblOpenStartup = nullptr;
    QLabel* LblLaunchOnDesktop = nullptr;
    QLabel* LblOpenFolderIn = nullptr;
    QLabel* LblLaunchOnSendTo = nullptr;
    QLabel* LblOpenSendTo = nullptr;

  protected:
    // Every key that reaches the window or one of its controls goes to the core, which
    // walks, runs or closes; a label's click runs its link. Labels and the focus see nothing
    // of either.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // InfoFormView
    void SetTexts(const InfoFormTexts& texts) override;
    void FocusLink(InfoLink link) override;
    void Close() override;
    void RunShellAction(const ShellAction& action) override;
    void ShowMessage(const std::string& text) override;

    void ApplyFonts();
    void AutoSize();
    void CenterOnWorkArea();
    std::optional<InfoLink> LinkOf(const QObject* object) const;
    QLabel* LabelOf(InfoLink link) const;

    std::unique_ptr<Ui::InfoForm> FUi;
    std::vector<std::pair<QLabel*, InfoLink>> FLinks;
    InfoFormEnvironment FEnvironment;
    std::unique_ptr<TInfoFormCore> FCore;
    QPointer<QWidget> FMainWindow;
    QPointer<QLabel> FPressedLabel;
};

// Builds a new information window over `mainWindow`, runs it modally and frees it when it
// closes, so every opening gathers its texts afresh. While it is open the program has no
// task-bar entry. Returns once the window is gone.
void ShowInfoWindow(QWidget* mainWindow);

}  // namespace youbi
