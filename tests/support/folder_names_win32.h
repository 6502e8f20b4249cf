// What a folder holds, as the Windows tests check it.
#pragma once

#include <string>
#include <vector>

namespace youbi::testing {

// The names of the files and folders in `folder` (UTF-8), without "." and ".."; empty when
// the folder cannot be read.
std::vector<std::string> NamesInFolder(const std::string& folder);

}  // namespace youbi::testing
