// The system texts on Linux and other POSIX systems: os-release, uname(2), sysinfo(2) and
// the version record embedded in the executable.
#include "info/system/format_kb.h"
#include "info/system/memory_texts.h"
#include "info/system/os_description.h"
#include "info/system/system_query.h"
#include "info/system/system_texts.h"
#include "info/system/version_record.h"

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
