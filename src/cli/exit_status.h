// youbi-format's exit statuses.
#pragma once

namespace youbi {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;   // the output could not be written, the input read
inline constexpr int kExitBadInput = 2;  // a bad line or option, or a file that cannot be opened

}  // namespace youbi
