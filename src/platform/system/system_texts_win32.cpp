// The system texts on Windows: the version records, the registry, the memory status and
// the executable's VERSIONINFO resource, all in the ANSI code page and turned into UTF-8.
#include "platform/system/internal/format_kb.h"
#include "platform/system/internal/memory_texts.h"
#include "platform/system/internal/os_description.h"
#include "platform/system/internal/windows_system_query.h"
#include "platform/system/internal/windows_version_record.h"
#include "platform/system/system_texts.h"

namespace youbi {

std::string_view PlatformLastFallback() {
    return kWindowsLastFallback;
}

void GetDetailedOSDescription(std::string& description) {
    DescribeDetailedWindows(WindowsSystem(), description);
    description = AnsiToUtf8(description);
}

void GetBasicOSDescription(std::string& description) {
    DescribeBasicWindows(WindowsSystem(), description);
    description = AnsiToUtf8(description);
}

void GetMemoryTexts(std::string& physicalLine) {
    const PhysicalMemory memory = WindowsPhysicalMemory(WindowsSystem());
    FormatPhysicalLine(memory, UserNumberSeparators(), physicalLine);
}

void GetFileVersionText(const std::string& filePath, std::string& versionText) {
    versionText.clear();
    try {
        std::string ansiText;
        ReadWindowsFileVersion(WindowsSystem(), filePath, ansiText);
        versionText = AnsiToUtf8(ansiText);
    } catch (...) {
        // A version text that cannot be read is shown as none.
    }
}

}  // namespace youbi
