// Reading the embedded version record back from a file.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/system/internal/system_query.h"
#include "platform/system/internal/version_record_format.h"

namespace youbi {

struct VersionRecordHeader {
    std::uint16_t format = 0;
    std::uint16_t language = 0;
    std::uint16_t codePage = 0;
    std::array<std::uint16_t, 4> fileVersion{};
    std::array<std::uint16_t, 4> productVersion{};
    std::uint32_t payloadLength = 0;
    std::uint32_t checksum = 0;
};

// The marker that opens a record. It is assembled at run time so that a program holding
// only this reader never carries the marker's bytes and is not taken for one with a record.
std::array<unsigned char, kVersionRecordMarkerSize> VersionRecordMarker();

// The header at the start of bytes, when the marker and the format match and the payload
// length is within bounds.
std::optional<VersionRecordHeader> ParseVersionRecordHeader(std::span<const unsigned char> bytes);

// The value of key in a payload whose checksum matches header; nullopt when the payload is
// corrupt (wrong checksum, unterminated text, a key without a value, a value that is not
// UTF-8) or has no such key.
std::optional<std::string> QueryVersionRecord(const VersionRecordHeader& header,
                                              std::span<const unsigned char> payload,
                                              std::string_view key);

// Files beyond this size are searched only this far; executables are far smaller.
inline constexpr std::uint64_t kVersionRecordScanLimit = std::uint64_t{1} << 30;

// The FileVersion of the "041103A4" table of the first sound record in the file; empty when
// the file holds no sound record, the record lacks that string, or the file cannot be read.
std::string ReadFileVersion(const RandomAccessFile& file);

}  // namespace youbi
