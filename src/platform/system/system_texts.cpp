// The system texts put together from the platform's answers; every decision lives in the
// pure functions, and the platform's own file (system_texts_posix.cpp,
// system_texts_win32.cpp) asks the system.
#include "platform/system/system_texts.h"

#include "platform/system/internal/format_kb.h"
#include "platform/system/internal/os_description.h"

namespace youbi {

void GetOSDescription(std::string& description) {
    DescribeWithFallbacks(GetDetailedOSDescription, GetBasicOSDescription, PlatformLastFallback(),
                          description);
}

void FormatKB(std::int64_t bytes, std::string& kbText) {
    FormatKB(bytes, UserNumberSeparators(), kbText);
}

}  // namespace youbi
