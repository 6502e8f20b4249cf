// The freedesktop shell: targets go to QDesktopServices, which starts the desktop's handler
// as a process of its own with the address as one argument, and the properties sheet is
// asked of the file manager over the session bus.
#pragma once

#include <QByteArray>
#include <QDBusMessage>
#include <QUrl>
#include <string>

#include "platform/shell/shell.h"

namespace youbi {

// The file: URI of a local path in its encoded form, as QUrl::fromLocalFile(...).toEncoded()
// gives it ("%20" for a blank, UTF-8 bytes of kanji, "%25" and "%23" for "%" and "#"). The
// path is the file system's bytes: one that is not UTF-8 keeps its bytes percent-encoded
// ("caf%E9"), where QString would have lost them.
QByteArray LocalFileUri(const std::string& path);

// The URL that the desktop opens for a shell target: an address as it is (blanks and other
// characters that a URL cannot hold get percent-encoded), anything else as a local file.
QUrl ShellTargetUrl(const std::string& target);

// org.freedesktop.FileManager1.ShowItemProperties for one file, named by its encoded URI.
QDBusMessage ShowItemPropertiesMessage(const std::string& filePath);

class XdgShell final : public Shell {
  public:
    void Open(const ShellOpenRequest& request) override;
    // Sends the request without waiting for an answer: with no file manager on the bus the
    // call fails quietly and the window never waits for it.
    void ShowProperties(const std::string& filePath) override;
};

}  // namespace youbi
