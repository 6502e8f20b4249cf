#include "infowindow/info_form.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPalette>
#include <QScreen>
#include <algorithm>
#include <exception>
#include <vector>

#include "forms/info_form_layout.h"
#include "forms/info_form_texts.h"
#include "infowindow/desktop_taskbar.h"
#include "platform/shell/shell_shortcut.h"
#include "platform/shell/shell_texts.h"
#include "platform/system/executable_path.h"
#include "platform/system/path_rules.h"
#include "platform/system/system_texts.h"
#include "ui_info_form.h"
#include "widgets/client_title_bar.h"

namespace youbi {

namespace {

constexpr int kPanelBorderWidth = 10;
constexpr int kIconSize = 32;
const QColor kMaroon(0x80, 0x00, 0x00);
const QColor kNavy(0x00, 0x00, 0x80);

QFont ArialFont(int pixelHeight, bool underline) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelHeight);
    font.setUnderline(underline);
    return font;
}

void SetLabelColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

PixelRect ToPixelRect(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

// The path as the system gives it; every action on it reports an error when it is unknown,
// rather than acting on an empty path.
void RequireProgramPath(const std::string& executablePath) {
    if (executablePath.empty()) {
        throw ShellError(ShellMessageText(ShellMessage::ProgramPathUnknown));
    }
}

}  // namespace

InfoFormEnvironment DefaultInfoFormEnvironment(QWidget* mainWindow) {
    InfoFormEnvironment environment;
    environment.executablePath = RunningExecutablePath();
    environment.homePageUrl = YOUBI_HOMEPAGE_URL;
    environment.mailAddress = YOUBI_MAIL_ADDRESS;
    environment.comment = YOUBI_COMMENT;
    environment.getOSDescription = [](std::string& text) { GetOSDescription(text); };
    environment.getMemoryTexts = [](std::string& text) { GetMemoryTexts(text); };
    environment.getFileVersionText = [](const std::string& path, std::string& text) {
        GetFileVersionText(path, text);
    };
    environment.getSpecialFolder = [](SpecialFolder id, std::string& path) {
        GetSpecialFolder(id, path);
    };
    environment.shell = MakePlatformShell(mainWindow);
    std::string title = ApplicationTitle(environment.executablePath);
    if (title.empty()) {
        title = "youbi";
    }
    environment.showError = [title](QWidget* parent, const std::string& message) {
        QMessageBox::critical(parent, QString::fromStdString(title),
                              QString::fromStdString(message));
    };
    return environment;
}

TInfoForm::TInfoForm(QWidget* mainWindow, InfoFormEnvironment environment)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      FUi(std::make_unique<Ui::InfoForm>()),
      FEnvironment(std::move(environment)),
      FMainWindow(mainWindow) {
    FUi->setupUi(this);
    PnlBack = FUi->PnlBack;
    AppIcon = FUi->AppIcon;
    LblExeName = FUi->LblExeName;
    lblComment = FUi->lblComment;
    LblOsVersion = FUi->LblOsVersion;
    LblMemPhys = FUi->LblMemPhys;
    LblExeVersion = FUi->LblExeVersion;
    lblURL = FUi->lblURL;
    lblMail = FUi->lblMail;
    LblLaunchOnStartup = FUi->LblLaunchOnStartup;
    LblOpenStartup = FUi->LblOpenStartup;
    LblLaunchOnDesktop = FUi->LblLaunchOnDesktop;
    LblOpenFolderIn = FUi->LblOpenFolderIn;
    LblLaunchOnSendTo = FUi->LblLaunchOnSendTo;
    LblOpenSendTo = FUi->LblOpenSendTo;

    setWindowModality(Qt::ApplicationModal);
    // White, as the panel that covers the whole client area after auto-size; the window
    // shows no background of its own.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
    PnlBack->setAutoFillBackground(true);
    ApplyFonts();

    const auto launch = [this](QObject* sender) { LblLaunchOnStartupClick(sender); };
    const auto open = [this](QObject* sender) { LblOpenStartupClick(sender); };
    FClickHandlers = {
        {LblExeName, [this](QObject*) { LblExeNameClick(); }},
        {lblURL, [this](QObject*) { lblURLClick(); }},
        {lblMail, [this](QObject*) { lblMailClick(); }},
        {LblLaunchOnStartup, launch},
        {LblLaunchOnDesktop, launch},
        {LblLaunchOnSendTo, launch},
        {LblOpenStartup, open},
        {LblOpenFolderIn, open},
        {LblOpenSendTo, open},
    };
    FKeyboardLinks = {LblExeName, LblLaunchOnDesktop, LblOpenFolderIn, lblURL, lblMail};
    for (QLabel* link : FKeyboardLinks) {
        link->setFocusPolicy(Qt::TabFocus);
        link->setStyleSheet(
            QStringLiteral("QLabel:focus { background-color: palette(highlight); color: "
                           "palette(highlighted-text); }"));
    }
    // The window itself holds the focus when it opens, so that Enter closes it as every key
    // does until Tab has chosen a link.
    setFocusPolicy(Qt::ClickFocus);
    setFocus(Qt::OtherFocusReason);
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }

    FormCreate();
    if (UsesOwnTitleBar()) {
        AttachOwnTitleBar(this);
    }
}

TInfoForm::~TInfoForm() = default;

void TInfoForm::ApplyFonts() {
    setFont(ArialFont(13, false));
    LblExeName->setFont(ArialFont(27, false));
    for (QLabel* link : {LblLaunchOnDesktop, LblOpenFolderIn, LblLaunchOnStartup, LblOpenStartup,
                         LblLaunchOnSendTo, LblOpenSendTo}) {
        link->setFont(ArialFont(13, true));
        SetLabelColour(link, kMaroon);
    }
    for (QLabel* link : {lblURL, lblMail}) {
        link->setFont(ArialFont(13, true));
        SetLabelColour(link, kNavy);
        link->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void TInfoForm::FormCreate() {
    UpdateCaption();
    const std::string& exePath = FEnvironment.executablePath;
    LblExeName->setText(QString::fromStdString(FileNamePart(exePath)));
    const QIcon icon = QApplication::windowIcon();
    if (!icon.isNull()) {
        AppIcon->setPixmap(icon.pixmap(kIconSize, kIconSize));
    }
    std::string osDescription;
    FEnvironment.getOSDescription(osDescription);
    LblOsVersion->setText(QString::fromStdString(OsVersionText(osDescription)));
    std::string memoryLine;
    FEnvironment.getMemoryTexts(memoryLine);
    LblMemPhys->setText(QString::fromStdString(memoryLine));
    std::string versionText;
    FEnvironment.getFileVersionText(exePath, versionText);
    LblExeVersion->setText(QString::fromStdString(VersionLabelText(versionText)));
    lblComment->setText(QString::fromStdString(FEnvironment.comment));
    lblURL->setText(QString::fromStdString(FEnvironment.homePageUrl));
    lblMail->setText(QString::fromStdString(FEnvironment.mailAddress));
    // The window is placed while it still has its design size; auto-size then keeps the
    // top-left corner where it is.
    CenterOnWorkArea();
    AutoSize();
}

void TInfoForm::AutoSize() {
    std::vector<QWidget*> visible;
    std::vector<PixelRect> rects;
    for (QWidget* child : PnlBack->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isHidden()) {
            continue;
        }
        if (auto* label = qobject_cast<QLabel*>(child); label != nullptr && label != AppIcon) {
            label->adjustSize();
        }
        visible.push_back(child);
        rects.push_back(ToPixelRect(child->geometry()));
    }
    const AutoSizeResult panel = AutoSizeToChildren(rects, kPanelBorderWidth);
    for (QWidget* child : visible) {
        child->move(child->pos() + QPoint(panel.dx, panel.dy));
    }
    PnlBack->setGeometry(0, 0, panel.width, panel.height);
    setFixedSize(panel.width, panel.height);
}

void TInfoForm::UpdateCaption() {
    std::string versionText;
    FEnvironment.getFileVersionText(FEnvironment.executablePath, versionText);
    setWindowTitle(QString::fromStdString(InfoFormCaption(
        ApplicationTitle(FEnvironment.executablePath), versionText, objectName().toStdString())));
}

void TInfoForm::CenterOnWorkArea() {
    QScreen* screen = FMainWindow ? FMainWindow->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QRect outer = frameGeometry();
    const PixelPoint place = youbi::CenterOnWorkArea(ToPixelRect(screen->geometry()),
                                                     ToPixelRect(screen->availableGeometry()),
                                                     outer.width(), outer.height());
    move(place.x, place.y);
}

void TInfoForm::FormKeyDown() {
    reject();
}

bool TInfoForm::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            if (!LinkKey(*static_cast<QKeyEvent*>(event))) {
                FormKeyDown();
            }
            return true;
        case QEvent::MouseButtonPress: {
            // A label ignores the press, which would pass it on to the panel; taking it here
            // makes the label the receiver of the release.
            auto* label = qobject_cast<QLabel*>(watched);
            const bool clickable = label != nullptr && HandlerOf(label) != nullptr;
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                FPressedLabel = clickable ? label : nullptr;
            }
            if (clickable) {
                return true;
            }
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            auto* label = qobject_cast<QLabel*>(watched);
            if (mouse->button() == Qt::LeftButton && label != nullptr && label == FPressedLabel &&
                label->rect().contains(mouse->position().toPoint())) {
                FPressedLabel = nullptr;
                Click(label);
                return true;
            }
            break;
        }
        default:
            break;
    }
    return QDialog::eventFilter(watched, event);
}

bool TInfoForm::LinkKey(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier) {
        return false;
    }
    const auto focused =
        std::find(FKeyboardLinks.begin(), FKeyboardLinks.end(), QApplication::focusWidget());
    switch (key.key()) {
        case Qt::Key_Tab: {
            // A lone Shift closes the window, so Tab alone walks round all the links.
            auto next = focused == FKeyboardLinks.end() ? FKeyboardLinks.begin() : focused + 1;
            if (next == FKeyboardLinks.end()) {
                next = FKeyboardLinks.begin();
            }
            (*next)->setFocus(Qt::TabFocusReason);
            return true;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (focused == FKeyboardLinks.end()) {
                return false;
            }
            if (!key.isAutoRepeat()) {
                Click(*focused);
            }
            return true;
        default:
            return false;
    }
}

const std::function<void(QObject*)>* TInfoForm::HandlerOf(const QLabel* label) const {
    for (const auto& [owner, handler] : FClickHandlers) {
        if (owner == label) {
            return &handler;
        }
    }
    return nullptr;
}

void TInfoForm::Click(QLabel* label) {
    const std::function<void(QObject*)>* handler = HandlerOf(label);
    if (handler == nullptr) {
        return;
    }
    try {
        (*handler)(label);
    } catch (const std::exception& error) {
        FEnvironment.showError(this, error.what());
    }
}

void TInfoForm::lblURLClick() {
    ShellOpen(*FEnvironment.shell, lblURL->text().toStdString(), std::string());
}

void TInfoForm::lblMailClick() {
    const std::string address =
        MailLink(lblMail->text().toStdString(), FileNamePart(FEnvironment.executablePath));
    ShellOpen(*FEnvironment.shell, address, std::string());
}

void TInfoForm::LblExeNameClick() {
    RequireProgramPath(FEnvironment.executablePath);
    ShowFileProperties(*FEnvironment.shell, FEnvironment.executablePath);
}

void TInfoForm::LblLaunchOnStartupClick(QObject* Sender) {
    SpecialFolder folderId;
    if (Sender == LblLaunchOnStartup) {
        folderId = SpecialFolder::Startup;
    } else if (Sender == LblLaunchOnDesktop) {
        folderId = SpecialFolder::Desktop;
    } else if (Sender == LblLaunchOnSendTo) {
        folderId = SpecialFolder::SendTo;
    } else {
        return;
    }
    const std::string& target = FEnvironment.executablePath;
    RequireProgramPath(target);
    std::string folder;
    FEnvironment.getSpecialFolder(folderId, folder);
    CreateShortcut(target, folder, BaseName(target));
}

void TInfoForm::LblOpenStartupClick(QObject* Sender) {
    std::string folder;
    if (Sender == LblOpenStartup) {
        FEnvironment.getSpecialFolder(SpecialFolder::Startup, folder);
    } else if (Sender == LblOpenFolderIn) {
        RequireProgramPath(FEnvironment.executablePath);
        folder = DirectoryPart(FEnvironment.executablePath);
    } else if (Sender == LblOpenSendTo) {
        FEnvironment.getSpecialFolder(SpecialFolder::SendTo, folder);
    } else {
        return;
    }
    ShellOpen(*FEnvironment.shell, folder, std::string());
}

void ShowInfoWindow(QWidget* mainWindow) {
#ifdef _WIN32
    static_cast<void>(*static_cast<const volatile bool*>(&ComApartmentJoined));
#endif
    // Deleted here rather than by its parent, whether the modal loop ends normally or not.
    struct FormDeleter {
        QPointer<TInfoForm> form;
        ~FormDeleter() { delete form.data(); }
    } owner{new TInfoForm(mainWindow, DefaultInfoFormEnvironment(mainWindow))};
    const HiddenTaskbarEntry hidden(mainWindow);
    owner.form->exec();
}

}  // namespace youbi
