// The system texts on Linux and other POSIX systems: os-release, uname(2), sysinfo(2) and
// the version record embedded in the executable.
#include "platform/system/internal/format_kb.h"
#include "platform/system/internal/memory_texts.h"
#include "platform/system/internal/os_description.h"
#include "platform/system/internal/system_query.h"
#include "platform/system/internal/version_record.h"
#include "platform/system/system_texts.h"

namespace youbi {

std::string_view PlatformLastFallback() {
    return kPosixLastFallback;
}

void GetDetailedOSDescription(std::string& description) {
    DescribeDetailedPosix(PosixSystem(), description);
}

void GetBasicOSDescription(std::string& description) {
    DescribeBasicPosix(PosixSystem(), description);
}

void GetMemoryTexts(std::string& physicalLine) {
    const PhysicalMemory memory = PosixPhysicalMemory(PosixSystem());
    FormatPhysicalLine(memory, UserNumberSeparators(), physicalLine);
}

void GetFileVersionText(const std::string& filePath, std::string& versionText) {
    versionText.clear();
    try {
        if (const auto file = PosixSystem().OpenFile(filePath)) {
            versionText = ReadFileVersion(*file);
        }
    } catch (...) {
        // A version text that cannot be read is shown as none.
    }
}

}  // namespace youbi
