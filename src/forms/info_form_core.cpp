#include "forms/info_form_core.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "forms/info_form_texts.h"
#include "platform/system/path_rules.h"

namespace youbi {

namespace {

// The window's component name, part of its caption.
constexpr const char* kComponentName = "InfoForm";

}  // namespace

TInfoFormCore::TInfoFormCore(InfoFormView& view, InfoFormSystem system)
    : view_(view), system_(std::move(system)) {}

void TInfoFormCore::FormCreate() {
    const std::string& exePath = system_.executablePath;
    // The caption and the version label each read the version, as the window always did.
    std::string versionText;
    system_.getFileVersionText(exePath, versionText);
    texts_.caption = InfoFormCaption(ApplicationTitle(exePath), versionText, kComponentName);
    versionText.clear();
    system_.getFileVersionText(exePath, versionText);
    texts_.exeName = FileNamePart(exePath);
    std::string osDescription;
    system_.getOSDescription(osDescription);
    texts_.osVersion = OsVersionText(osDescription);
    texts_.memPhys.clear();
    system_.getMemoryTexts(texts_.memPhys);
    texts_.exeVersion = VersionLabelText(versionText);
    texts_.comment = system_.comment;
    texts_.url = system_.homePageUrl;
    texts_.mail = system_.mailAddress;
    view_.SetTexts(texts_);
}

void TInfoFormCore::KeyPressed(InfoKey key, bool withModifiers, bool autoRepeat,
                               std::optional<InfoLink> focused) {
    const auto at = focused ? std::find(kKeyboardLinks.begin(), kKeyboardLinks.end(), *focused)
                            : kKeyboardLinks.end();
    if (!withModifiers && key == InfoKey::Tab) {
        // A lone Shift closes the window, so Tab alone walks round all the links.
        const auto next = at == kKeyboardLinks.end() || at + 1 == kKeyboardLinks.end()
                              ? kKeyboardLinks.begin()
                              : at + 1;
        view_.FocusLink(*next);
        return;
    }
    if (!withModifiers && (key == InfoKey::Enter || key == InfoKey::Space) &&
        at != kKeyboardLinks.end()) {
        if (!autoRepeat) {
            LinkClicked(*at);
        }
        return;
    }
    view_.Close();
}

void TInfoFormCore::LinkClicked(InfoLink link) {
    // An error goes into a message box and the window stays open.
    try {
        Run(link);
    } catch (const std::exception& error) {
        view_.ShowMessage(error.what());
    }
}

// Every action on the program's own file reports an error when its path is unknown, rather
// than acting on an empty path.
const std::string& TInfoFormCore::ProgramPath() const {
    if (system_.executablePath.empty()) {
        throw std::runtime_error(system_.programPathUnknownMessage);
    }
    return system_.executablePath;
}

void TInfoFormCore::Run(InfoLink link) {
    // The two address labels are read back from what the window shows.
    const auto open = [this](std::string target) {
        view_.RunShellAction({ShellAction::Kind::Open, std::move(target), {}, {}});
    };
    const auto shortcut = [this](SpecialFolder id) {
        const std::string& target = ProgramPath();
        std::string folder;
        system_.getSpecialFolder(id, folder);
        view_.RunShellAction({ShellAction::Kind::CreateShortcut, target, folder, BaseName(target)});
    };
    const auto openSpecial = [this, &open](SpecialFolder id) {
        std::string folder;
        system_.getSpecialFolder(id, folder);
        open(folder);
    };
    switch (link) {
        case InfoLink::LblExeName:
            view_.RunShellAction({ShellAction::Kind::ShowProperties, ProgramPath(), {}, {}});
            return;
        case InfoLink::lblURL:
            open(texts_.url);
            return;
        case InfoLink::lblMail:
            open(MailLink(texts_.mail, FileNamePart(system_.executablePath)));
            return;
        case InfoLink::LblLaunchOnDesktop:
            shortcut(SpecialFolder::Desktop);
            return;
        case InfoLink::LblLaunchOnStartup:
            shortcut(SpecialFolder::Startup);
            return;
        case InfoLink::LblLaunchOnSendTo:
            shortcut(SpecialFolder::SendTo);
            return;
        case InfoLink::LblOpenFolderIn:
            open(DirectoryPart(ProgramPath()));
            return;
        case InfoLink::LblOpenStartup:
            openSpecial(SpecialFolder::Startup);
            return;
        case InfoLink::LblOpenSendTo:
            openSpecial(SpecialFolder::SendTo);
            return;
    }
}

}  // namespace youbi
