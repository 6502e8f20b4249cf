// The system texts put together from the platform's answers; every decision lives in the
// pure functions, this file only picks the platform.
#include "system_texts.h"

#include "format_kb.h"
#include "memory_texts.h"
#include "os_description.h"
#ifdef _WIN32
#include "system_query_windows.h"
#include "version_record_windows.h"
#else
#include "system_query.h"
#include "version_record.h"
#endif

namespace youbi {

void GetDetailedOSDescription(std::string& description) {
#ifdef _WIN32
    DescribeDetailedWindows(WindowsSystem(), description);
    // The information form reads this text with QString::fromStdString, which takes UTF-8, so the
    // ANSI bytes from the Windows records are converted before they leave here.
    description = AnsiToUtf8(description);
#else
    DescribeDetailedPosix(PosixSystem(), description);
#endif
}

void GetBasicOSDescription(std::string& description) {
#ifdef _WIN32
    DescribeBasicWindows(WindowsSystem(), description);
    description = AnsiToUtf8(description);
#else
    DescribeBasicPosix(PosixSystem(), description);
#endif
}

void GetOSDescription(std::string& description) {
#ifdef _WIN32
    constexpr std::string_view kLastFallback = kWindowsLastFallback;
#else
    constexpr std::string_view kLastFallback = kPosixLastFallback;
#endif
    // Both functions are handed over as callables and convert their own text on Windows, so
    // nothing is converted here.
    DescribeWithFallbacks(GetDetailedOSDescription, GetBasicOSDescription, kLastFallback,
                          description);
}

void FormatKB(std::int64_t bytes, std::string& kbText) {
    // The third argument picks the other overload, so this call does not recurse.
    FormatKB(bytes, UserNumberSeparators(), kbText);
}

void GetMemoryTexts(std::string& physicalLine) {
#ifdef _WIN32
    const PhysicalMemory memory = WindowsPhysicalMemory(WindowsSystem());
#else
    const PhysicalMemory memory = PosixPhysicalMemory(PosixSystem());
#endif
    FormatPhysicalLine(memory, UserNumberSeparators(), physicalLine);
}

void GetFileVersionText(const std::string& filePath, std::string& versionText) {
    // Cleared first, so that a missing version or an exception on the way leaves an empty text and
    // not the caller's old one.
    versionText.clear();
    try {
#ifdef _WIN32
        std::string ansiText;
        // ansiText stays empty when the file has no version string, since the reader then leaves
        // it untouched.
        ReadWindowsFileVersion(WindowsSystem(), filePath, ansiText);
        versionText = AnsiToUtf8(ansiText);
#else
        if (const auto file = PosixSystem().OpenFile(filePath)) {
            versionText = ReadFileVersion(*file);
        }
#endif
    } catch (...) {
        // A version text that cannot be read is shown as none.
    }
}

}  // namespace youbi
