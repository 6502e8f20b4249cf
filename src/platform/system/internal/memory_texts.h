// The physical memory line of the information window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/system/internal/format_kb.h"
#include "platform/system/internal/system_query.h"
#include "platform/system/internal/windows_system_query.h"

namespace youbi {

// Byte counts, unsigned: a machine with 2 GiB or more never shows a negative count.
struct PhysicalMemory {
    std::uint64_t available = 0;
    std::uint64_t total = 0;
};

// "free physical memory:%s/%s" with the kilobyte texts of available and total, no blank
// after the colon.
void FormatPhysicalLine(const PhysicalMemory& memory, const NumberSeparators& separators,
                        std::string& physicalLine);

// The byte count of one "<key>: <number> kB" line of /proc/meminfo; nullopt when the key is
// missing or its line is malformed.
std::optional<std::uint64_t> MemInfoBytes(std::string_view meminfo, std::string_view key);

// Free memory is what can be handed to programs without swapping: the kernel's MemAvailable
// estimate (page cache and reclaimable slabs included), which sysinfo(2) does not report;
// its freeram counts only idle pages and would show a busy machine as nearly full.
PhysicalMemory PosixPhysicalMemory(const PosixSystemQuery& system);

// GlobalMemoryStatusEx with the record zeroed and its length set before the query.
PhysicalMemory WindowsPhysicalMemory(const WindowsSystemQuery& system);

}  // namespace youbi
