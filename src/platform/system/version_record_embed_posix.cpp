// The program's own version record, the Linux stand-in for its VERSIONINFO resource: one
// string table "041103A4" (Japanese, code page 932) with the standard keys, of which only
// FileVersion and ProductVersion carry text. It sits in a section of its own and is marked
// used and retained, so that neither the compiler nor the linker drops it although no code
// refers to it; GetFileVersionText finds it by its marker in the file on disk.
#include <array>
#include <cstddef>

#include "platform/system/internal/version_record_format.h"

namespace {

#define YOUBI_TABLE "StringFileInfo\\041103A4\\"

// Every piece ends with an explicit "\0"; the literal's own terminator is not part of it.
constexpr char kPayload[] = YOUBI_TABLE
    "Comments\0"
    "\0" YOUBI_TABLE
    "CompanyName\0"
    "\0" YOUBI_TABLE
    "FileDescription\0"
    "\0" YOUBI_TABLE "FileVersion\0" YOUBI_VERSION "\0" YOUBI_TABLE
    "InternalName\0"
    "\0" YOUBI_TABLE
    "LegalCopyright\0"
    "\0" YOUBI_TABLE
    "LegalTrademarks\0"
    "\0" YOUBI_TABLE
    "OriginalFilename\0"
    "\0" YOUBI_TABLE
    "ProductName\0"
    "\0" YOUBI_TABLE
    "ProductVersion\0"
    "1.0.0.0\0";

#undef YOUBI_TABLE

constexpr std::size_t kPayloadSize = sizeof kPayload - 1;
constexpr std::size_t kRecordSize = youbi::kVersionRecordHeaderSize + kPayloadSize;
static_assert(kPayloadSize <= youbi::kVersionRecordMaxPayload);

using Record = std::array<unsigned char, kRecordSize>;

constexpr void Put16(Record& record, std::size_t at, unsigned value) {
    record[at] = static_cast<unsigned char>(value & 0xFF);
    record[at + 1] = static_cast<unsigned char>((value >> 8) & 0xFF);
}

constexpr void Put32(Record& record, std::size_t at, std::uint32_t value) {
    Put16(record, at, value & 0xFFFF);
    Put16(record, at + 2, value >> 16);
}

consteval Record MakeRecord() {
    Record record{};
    constexpr unsigned char kMarker[youbi::kVersionRecordMarkerSize] = {
        0x89, 'Y', 'O', 'U', 'B', 'I', 'V', 'E', 'R', 'S', 'I', 'O', 'N', 0x0D, 0x0A, 0x1A};
    for (std::size_t i = 0; i < youbi::kVersionRecordMarkerSize; ++i) {
        record[i] = kMarker[i];
    }
    Put16(record, 16, youbi::kVersionRecordFormat);
    Put16(record, 18, youbi::kVersionLanguageJapanese);
    Put16(record, 20, youbi::kVersionCodePage932);
    constexpr unsigned kVersion[4] = {YOUBI_VERSION_MAJOR, YOUBI_VERSION_MINOR, YOUBI_VERSION_PATCH,
                                      YOUBI_VERSION_TWEAK};
    for (std::size_t i = 0; i < 4; ++i) {
        Put16(record, 24 + 2 * i, kVersion[i]);
        Put16(record, 32 + 2 * i, kVersion[i]);
    }
    Put32(record, 40, static_cast<std::uint32_t>(kPayloadSize));
    unsigned char payload[kPayloadSize] = {};
    for (std::size_t i = 0; i < kPayloadSize; ++i) {
        payload[i] = static_cast<unsigned char>(kPayload[i]);
        record[youbi::kVersionRecordHeaderSize + i] = payload[i];
    }
    Put32(record, 44, youbi::VersionRecordChecksum(payload, kPayloadSize));
    return record;
}

}  // namespace

#if defined(__has_attribute) && __has_attribute(retain)
#define YOUBI_RETAIN __attribute__((retain))
#else
#define YOUBI_RETAIN
#endif

extern "C" {
// External linkage and a plain name make the record easy to find with nm as well.
extern const Record youbi_version_record;
[[gnu::used]] YOUBI_RETAIN __attribute__((section("youbi_version")))
const Record youbi_version_record = MakeRecord();
}
