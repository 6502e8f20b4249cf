// How the operating system description is decided, as functions over the system's answers.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/system/internal/os_release.h"
#include "platform/system/internal/system_query.h"
#include "platform/system/internal/windows_system_query.h"

namespace youbi {

// The last word when both descriptions raise errors. Windows keeps its historic text; on
// other systems "Microsoft Windows" would be a false statement, so they say "Unknown".
inline constexpr std::string_view kWindowsLastFallback = "Microsoft Windows";
inline constexpr std::string_view kPosixLastFallback = "Unknown";

// Runs detailed; if it throws, basic; if that throws too, lastFallback. A detailed text that
// ends as "Unknown" is returned unchanged: only errors select a fallback.
void DescribeWithFallbacks(const std::function<void(std::string&)>& detailed,
                           const std::function<void(std::string&)>& basic,
                           std::string_view lastFallback, std::string& description);

// The extended (or basic) version record and the registry, as Windows answers them.
void DescribeDetailedWindows(const WindowsSystemQuery& system, std::string& description);
// "%s Version %d.%d (Build %d : %s)" from the basic version record.
void DescribeBasicWindows(const WindowsSystemQuery& system, std::string& description);

// The distribution's name from os-release and the kernel from uname(2):
// "<distribution> (<sysname> <release> <machine>)", either half alone when the other is
// missing, "Unknown" when both are.
void DescribeDetailedPosix(const PosixSystemQuery& system, std::string& description);
// "<sysname> Version <release> (<machine>)" from uname(2); empty fields when it fails.
void DescribeBasicPosix(const PosixSystemQuery& system, std::string& description);

// The distribution's name from parsed os-release fields: PRETTY_NAME, else NAME and VERSION,
// else "Linux" as os-release prescribes for a file that names nothing.
std::string DistributionName(const OsReleaseFields& fields);

}  // namespace youbi
