// The texts that the information window shows about the running system and the program:
// the operating system description, the physical memory line and the executable's file
// version. Every routine has a fixed fallback and never lets an error out; all texts are
// UTF-8 and come back through the out-parameter.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace youbi {

// The text shown when neither description can be had: "Microsoft Windows" on Windows,
// "Unknown" elsewhere.
std::string_view PlatformLastFallback();

// The operating system description: the detailed one, else the basic one, else a fixed text.
void GetOSDescription(std::string& description);

// Windows: from the extended version record and the registry. Linux: from os-release and
// uname(2). "Unknown" when nothing can be learnt; may throw, which GetOSDescription absorbs.
void GetDetailedOSDescription(std::string& description);

// Windows: from the basic version record. Linux: from uname(2) alone. May throw.
void GetBasicOSDescription(std::string& description);

// "Windows 3.1" for 0, "Windows 95" for 1, "Windows NT" for 2; any other identifier leaves
// platformText as it was.
void PlatformName(std::uint32_t platformId, std::string& platformText);

// The count in kilobytes, rounded half to even, as "#,##0.00KB" with the separators of the
// user's locale.
void FormatKB(std::int64_t bytes, std::string& kbText);

// "free physical memory:<available>/<total>" in kilobyte texts.
void GetMemoryTexts(std::string& physicalLine);

// The "FileVersion" string of the file's version record (string table "041103A4"); empty
// when the file has none or cannot be read.
void GetFileVersionText(const std::string& filePath, std::string& versionText);

}  // namespace youbi
