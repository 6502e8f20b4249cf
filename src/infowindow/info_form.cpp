#include "infowindow/info_form.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QScreen>
#include <algorithm>
#include <exception>
#include <vector>

#include "forms/info_form_layout.h"
#include "forms/info_form_texts.h"
#include "forms/window_holidays.h"
#include "infowindow/desktop_taskbar.h"
#include "platform/shell/shell_shortcut.h"
#include "platform/shell/shell_texts.h"
#include "platform/system/executable_path.h"
#include "platform/system/path_rules.h"
#include "platform/system/system_texts.h"
#include "ui_info_form.h"
#include "widgets/client_title_bar.h"
#include "widgets/error_box.h"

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
        ShowErrorBox(parent, QString::fromStdString(message), QString::fromStdString(title));
    };
    return environment;
}

namespace {

InfoFormSystem SystemOf(const InfoFormEnvironment& environment) {
    InfoFormSystem system = environment;
    system.programPathUnknownMessage = ShellMessageText(ShellMessage::ProgramPathUnknown);
    return system;
}

InfoKey KeyOf(const QKeyEvent& key) {
    switch (key.key()) {
        case Qt::Key_Tab:
            return InfoKey::Tab;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return InfoKey::Enter;
        case Qt::Key_Space:
            return InfoKey::Space;
        default:
            return InfoKey::Other;
    }
}

}  // namespace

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
    // How far the holidays are the government's: the list's last year, then the law's estimate.
    auto* holidays = new QLabel(PnlBack);
    holidays->setObjectName(QStringLiteral("LblHolidays"));
    // Under the memory line, the last of the texts; auto-size widens the window for it.
    holidays->move(8, 196);
    holidays->setText(QString::fromStdString(OfficialHolidaysLine(WindowHolidays())));

    FLinks = {
        {LblExeName, InfoLink::LblExeName},
        {LblLaunchOnDesktop, InfoLink::LblLaunchOnDesktop},
        {LblOpenFolderIn, InfoLink::LblOpenFolderIn},
        {lblURL, InfoLink::lblURL},
        {lblMail, InfoLink::lblMail},
        {LblLaunchOnStartup, InfoLink::LblLaunchOnStartup},
        {LblOpenStartup, InfoLink::LblOpenStartup},
        {LblLaunchOnSendTo, InfoLink::LblLaunchOnSendTo},
        {LblOpenSendTo, InfoLink::LblOpenSendTo},
    };
    for (InfoLink link : kKeyboardLinks) {
        QLabel* const label = LabelOf(link);
        label->setFocusPolicy(Qt::TabFocus);
        label->setStyleSheet(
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

    FCore =
        std::make_unique<TInfoFormCore>(static_cast<InfoFormView&>(*this), SystemOf(FEnvironment));
    FCore->FormCreate();
    const QIcon icon = QApplication::windowIcon();
    if (!icon.isNull()) {
        AppIcon->setPixmap(icon.pixmap(kIconSize, kIconSize));
    }
    // The window is placed while it still has its design size; auto-size then keeps the
    // top-left corner where it is.
    CenterOnWorkArea();
    AutoSize();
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

void TInfoForm::SetTexts(const InfoFormTexts& texts) {
    setWindowTitle(QString::fromStdString(texts.caption));
    LblExeName->setText(QString::fromStdString(texts.exeName));
    LblOsVersion->setText(QString::fromStdString(texts.osVersion));
    LblMemPhys->setText(QString::fromStdString(texts.memPhys));
    LblExeVersion->setText(QString::fromStdString(texts.exeVersion));
    lblComment->setText(QString::fromStdString(texts.comment));
    lblURL->setText(QString::fromStdString(texts.url));
    lblMail->setText(QString::fromStdString(texts.mail));
}

void TInfoForm::FocusLink(InfoLink link) {
    LabelOf(link)->setFocus(Qt::TabFocusReason);
}

void TInfoForm::Close() {
    reject();
}

void TInfoForm::RunShellAction(const ShellAction& action) {
    switch (action.kind) {
        case ShellAction::Kind::Open:
            ShellOpen(*FEnvironment.shell, action.target, std::string());
            return;
        case ShellAction::Kind::ShowProperties:
            ShowFileProperties(*FEnvironment.shell, action.target);
            return;
        case ShellAction::Kind::CreateShortcut:
            CreateShortcut(action.target, action.folder, action.linkName);
            return;
    }
}

void TInfoForm::ShowMessage(const std::string& text) {
    FEnvironment.showError(this, text);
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

std::optional<InfoLink> TInfoForm::LinkOf(const QObject* object) const {
    for (const auto& [label, link] : FLinks) {
        if (label == object) {
            return link;
        }
    }
    return std::nullopt;
}

QLabel* TInfoForm::LabelOf(InfoLink link) const {
    for (const auto& [label, which] : FLinks) {
        if (which == link) {
            return label;
        }
    }
    return nullptr;
}

bool TInfoForm::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
            FCore->KeyPressed(KeyOf(*key), modifiers != Qt::NoModifier, key->isAutoRepeat(),
                              LinkOf(QApplication::focusWidget()));
            return true;
        }
        case QEvent::MouseButtonPress: {
            // A label ignores the press, which would pass it on to the panel; taking it here
            // makes the label the receiver of the release.
            auto* label = qobject_cast<QLabel*>(watched);
            const bool clickable = label != nullptr && LinkOf(label).has_value();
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
                if (const std::optional<InfoLink> link = LinkOf(label)) {
                    FCore->LinkClicked(*link);
                }
                return true;
            }
            break;
        }
        default:
            break;
    }
    return QDialog::eventFilter(watched, event);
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
