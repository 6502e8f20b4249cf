#include "platform/system/internal/memory_texts.h"

#include <limits>

namespace youbi {
namespace {

std::int64_t AsSignedCount(std::uint64_t bytes) {
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    return static_cast<std::int64_t>(bytes > kMax ? kMax : bytes);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

void FormatPhysicalLine(const PhysicalMemory& memory, const NumberSeparators& separators,
                        std::string& physicalLine) {
    std::string available;
    std::string total;
    FormatKB(AsSignedCount(memory.available), separators, available);
    FormatKB(AsSignedCount(memory.total), separators, total);
    physicalLine = "free physical memory:" + available + "/" + total;
}

std::optional<std::uint64_t> MemInfoBytes(std::string_view meminfo, std::string_view key) {
    std::size_t start = 0;
    while (start < meminfo.size()) {
        std::size_t end = meminfo.find('\n', start);
        if (end == std::string_view::npos) {
            end = meminfo.size();
        }
        std::string_view line = meminfo.substr(start, end - start);
        start = end + 1;
        if (line.size() <= key.size() || line.substr(0, key.size()) != key ||
            line[key.size()] != ':') {
            continue;
        }
        line.remove_prefix(key.size() + 1);
        while (!line.empty() && IsBlank(line.front())) {
            line.remove_prefix(1);
        }
        std::uint64_t kilobytes = 0;
        std::size_t digits = 0;
        constexpr std::uint64_t kMaxKilobytes = std::numeric_limits<std::uint64_t>::max() / 1024;
        while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') {
            const auto digit = static_cast<std::uint64_t>(line[digits] - '0');
            if (kilobytes > (kMaxKilobytes - digit) / 10) {
                return std::nullopt;
            }
            kilobytes = kilobytes * 10 + digit;
            ++digits;
        }
        if (digits == 0) {
            return std::nullopt;
        }
        line.remove_prefix(digits);
        while (!line.empty() && IsBlank(line.front())) {
            line.remove_prefix(1);
        }
        if (line != "kB") {
            return std::nullopt;
        }
        return kilobytes * 1024;
    }
    return std::nullopt;
}

PhysicalMemory PosixPhysicalMemory(const PosixSystemQuery& system) {
    std::string meminfo;
    if (!system.ReadSmallTextFile("/proc/meminfo", meminfo)) {
        meminfo.clear();
    }
    KernelMemory kernel;
    const bool haveKernel = system.SysInfo(kernel);

    PhysicalMemory memory;
    if (haveKernel) {
        memory.total = kernel.totalRam;
    } else if (const auto total = MemInfoBytes(meminfo, "MemTotal")) {
        memory.total = *total;
    }
    if (const auto available = MemInfoBytes(meminfo, "MemAvailable")) {
        memory.available = *available;
    } else if (haveKernel) {
        memory.available = kernel.freeRam;
    } else if (const auto free = MemInfoBytes(meminfo, "MemFree")) {
        memory.available = *free;
    }
    return memory;
}

PhysicalMemory WindowsPhysicalMemory(const WindowsSystemQuery& system) {
    MemoryStatus status{};
    status.dwLength = sizeof(MemoryStatus);
    system.QueryMemoryStatus(status);
    return PhysicalMemory{status.dwAvailPhys, status.dwTotalPhys};
}

}  // namespace youbi
