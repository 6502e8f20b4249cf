// The information window without a toolkit. TInfoFormCore gathers the window's texts, walks
// the keyboard round its links, decides what each link does (a shell action to run, or the
// error that the program's path is unknown) and when the window closes; an InfoFormView
// shows it and runs the actions.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "platform/shell/special_folder.h"

namespace youbi {

// The labels that answer a click, under their layout names. The last four are hidden and
// never shown, but keep their handlers.
enum class InfoLink {
    LblExeName,          // the file's properties
    LblLaunchOnDesktop,  // a shortcut on the desktop
    LblOpenFolderIn,     // the program's folder
    lblURL,              // the home page
    lblMail,             // a mail to the maker
    LblLaunchOnStartup,
    LblOpenStartup,
    LblLaunchOnSendTo,
    LblOpenSendTo,
};

// The visible links in the order Tab walks them: top to bottom.
inline constexpr std::array<InfoLink, 5> kKeyboardLinks = {
    InfoLink::LblExeName, InfoLink::LblLaunchOnDesktop, InfoLink::LblOpenFolderIn, InfoLink::lblURL,
    InfoLink::lblMail};

// What the window shows, each text as its label (or the title bar) takes it.
struct InfoFormTexts {
    std::string caption;     // "<title> Ver.<version> - InfoForm"
    std::string exeName;     // LblExeName
    std::string exeVersion;  // LblExeVersion, "Ver.<version>"
    std::string comment;     // lblComment
    std::string osVersion;   // LblOsVersion
    std::string memPhys;     // LblMemPhys
    std::string url;         // lblURL
    std::string mail;        // lblMail
    bool operator==(const InfoFormTexts&) const = default;
};

// A request to the desktop's shell.
struct ShellAction {
    enum class Kind {
        Open,            // `target` with its default action: a folder, a web address, a mail link
        ShowProperties,  // the property sheet of the file `target`
        CreateShortcut,  // a shortcut to `target` named `linkName` in `folder`
    };
    Kind kind = Kind::Open;
    std::string target;
    std::string folder;
    std::string linkName;
    bool operator==(const ShellAction&) const = default;
};

// What the window asks of the world. The program's own gives the running system; tests put in
// fixed texts.
struct InfoFormSystem {
    std::string executablePath;  // empty when the system did not tell
    std::string homePageUrl;
    std::string mailAddress;
    std::string comment;
    std::function<void(std::string&)> getOSDescription;
    std::function<void(std::string&)> getMemoryTexts;
    std::function<void(const std::string& path, std::string&)> getFileVersionText;
    std::function<void(SpecialFolder, std::string&)> getSpecialFolder;
    // The message for an action on the program's file when its path is unknown.
    std::string programPathUnknownMessage;
};

class InfoFormView {
  public:
    virtual ~InfoFormView() = default;
    virtual void SetTexts(const InfoFormTexts& texts) = 0;
    virtual void FocusLink(InfoLink link) = 0;
    // Ends the modal display.
    virtual void Close() = 0;
    // Hands the action to the desktop; throws an exception whose message the user must see
    // when it fails (a shortcut that cannot be written).
    virtual void RunShellAction(const ShellAction& action) = 0;
    // An error box over the window, plain text; the window stays open.
    virtual void ShowMessage(const std::string& text) = 0;
};

// The keys the window tells apart; every other key closes it.
enum class InfoKey { Tab, Enter, Space, Other };

class TInfoFormCore {
  public:
    TInfoFormCore(InfoFormView& view, InfoFormSystem system);

    // Gathers every text afresh and hands them to the view. Call once per opening.
    void FormCreate();
    const InfoFormTexts& Texts() const { return texts_; }

    // A link was clicked (pressed and released over it with the left button).
    void LinkClicked(InfoLink link);
    // A key reached the window or one of its controls; `focused` is the link that holds the
    // focus, if one does. Tab alone walks round the links, Enter or Space alone runs the
    // focused link (a key held down runs it once); anything else, a lone modifier included,
    // closes the window.
    void KeyPressed(InfoKey key, bool withModifiers, bool autoRepeat,
                    std::optional<InfoLink> focused);

  private:
    void Run(InfoLink link);
    const std::string& ProgramPath() const;

    InfoFormView& view_;
    InfoFormSystem system_;
    InfoFormTexts texts_;
};

}  // namespace youbi
