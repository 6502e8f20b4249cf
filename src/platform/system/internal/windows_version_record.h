// The file version through the Windows version-resource calls.
#pragma once

#include <string>

#include "platform/system/internal/windows_system_query.h"

namespace youbi {

// The "FileVersion" string of the "041103A4" table, as the bytes the resource holds (ANSI);
// versionText is left as it is when the file has no version block or no such string. The
// text is taken up to its terminator but never past the end of the block, whatever pointer
// the query hands back.
void ReadWindowsFileVersion(const WindowsSystemQuery& system, const std::string& path,
                            std::string& versionText);

}  // namespace youbi
