// The layout of the version record that a Linux build embeds in its executable, the
// counterpart of a Windows VERSIONINFO resource. All numbers are little-endian.
//
//   offset  size  field
//        0    16  marker (kept out of this header: see version_record.h)
//       16     2  format, 1
//       18     2  language of the string table (0x0411)
//       20     2  code page of the string table (0x03A4)
//       22     2  reserved, 0
//       24     8  fixed file version, four 16-bit numbers, most significant first
//       32     8  fixed product version, likewise
//       40     4  payload length in bytes
//       44     4  FNV-1a checksum of the payload
//       48     …  payload: zero-terminated key and value texts, in pairs
//
// Keys are the paths a Windows program hands to VerQueryValue, such as
// "StringFileInfo\041103A4\FileVersion"; values are UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace youbi {

inline constexpr std::size_t kVersionRecordMarkerSize = 16;
inline constexpr std::size_t kVersionRecordHeaderSize = 48;
inline constexpr std::uint16_t kVersionRecordFormat = 1;
// Real string tables are a few hundred bytes; anything far larger is not ours.
inline constexpr std::uint32_t kVersionRecordMaxPayload = 64 * 1024;

inline constexpr std::uint16_t kVersionLanguageJapanese = 0x0411;
inline constexpr std::uint16_t kVersionCodePage932 = 0x03A4;
inline constexpr std::string_view kFileVersionQuery = "StringFileInfo\\041103A4\\FileVersion";

constexpr std::uint32_t VersionRecordChecksum(const unsigned char* data, std::size_t size) {
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= data[i];
        hash *= 16777619u;
    }
    return hash;
}

}  // namespace youbi
