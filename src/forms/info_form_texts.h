// The texts of the information window that follow from the executable's path, its version
// and the build settings. Pure functions; the window only shows what they return.
#pragma once

#include <string>
#include <string_view>

namespace youbi {

// The program's own title: the executable's file name without folder, cut at its first ".",
// every character after the first in lower case ("C:\TOOLS\DATES.EXE" gives "Dates").
std::string ApplicationTitle(std::string_view executablePath);

// "Ver." followed by the file version text; "Ver." alone for a file without one.
std::string VersionLabelText(std::string_view versionText);

// "<title> Ver.<version> - <component name>".
std::string InfoFormCaption(std::string_view title, std::string_view versionText,
                            std::string_view componentName);

// The operating system description without its first "Microsoft ".
std::string OsVersionText(std::string_view description);

// "MailTo:<address>?subject=from [<file name>] user". The file name is outside input, so the
// characters that would end the subject or start another header ("%", "&", "#") are
// percent-encoded and control characters (CR, LF and the rest of C0, DEL, C1), which would
// reach the mail's header line, are dropped; every other character, blanks and brackets
// included, goes in unchanged.
std::string MailLink(std::string_view address, std::string_view exeFileName);

}  // namespace youbi
