// The folders that a shortcut can go into, asked for by the shell's folder identifiers. Plain
// values, so that the windows' behaviour can name a folder without linking the shell itself.
#pragma once

namespace youbi {

enum class SpecialFolder : int {
    Desktop = 0,  // CSIDL_DESKTOP
    Startup = 7,  // CSIDL_STARTUP
    SendTo = 9,   // CSIDL_SENDTO
};

}  // namespace youbi
