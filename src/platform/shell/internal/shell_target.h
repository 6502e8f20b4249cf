// Whether a shell target is an address (web, mail) or a path.
#pragma once

#include <string_view>

namespace youbi {

// True when the text begins with a URL scheme and ":" ("https:", "MailTo:"). One letter
// before ":" is a drive ("C:\..."), not a scheme.
bool HasUrlScheme(std::string_view target);

}  // namespace youbi
