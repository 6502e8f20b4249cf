/*
 * Finds the version record that a program file carries within itself and takes one string out of
 * it. ReadFileVersion slides a window over the file in search of the marker. At a hit,
 * ReadRecordAt loads header and payload from the file, and QueryVersionRecord walks the payload's
 * pairs of zero-terminated keys and values. A hit whose header, size or checksum does not fit
 * counts as chance bytes, and the search goes on behind it.
 */
#include "platform/system/internal/version_record.h"

#include <algorithm>
#include <vector>

#include "text/utf8.h"

namespace youbi {
namespace {

// The marker, each byte XOR-ed with the key below. The key is read through a volatile so
// that the compiler cannot fold the decoded marker into a constant of this program.
constexpr std::array<unsigned char, kVersionRecordMarkerSize> kEncodedMarker = {
    0x2C, 0xFC, 0xEA, 0xF0, 0xE7, 0xEC, 0xF3, 0xE0, 0xF7, 0xF6, 0xEC, 0xEA, 0xEB, 0xA8, 0xAF, 0xBF};
volatile unsigned char markerKey = 0xA5;

constexpr std::size_t kScanChunk = std::size_t{1} << 20;

// Little-endian whatever the host's byte order: the bytes A4 03 give 0x03A4. The caller must make
// sure that at + 1 lies inside the span.
std::uint16_t Read16(std::span<const unsigned char> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

std::uint32_t Read32(std::span<const unsigned char> bytes, std::size_t at) {
    // Each byte is widened to unsigned before the shift; otherwise a top byte of 0x80 or more
    // would be shifted into the sign bit of an int.
    return static_cast<std::uint32_t>(bytes[at]) |
           (static_cast<std::uint32_t>(bytes[at + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes[at + 2]) << 16) |
           (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

enum class Candidate { NotARecord, Record };

// Reads the record whose marker starts at offset. A sound record ends the search even when
// it lacks the string, as a version resource without that table would.
Candidate ReadRecordAt(const RandomAccessFile& file, std::uint64_t fileSize, std::uint64_t offset,
                       std::string& versionText) {
    // Comparing the remaining bytes rather than offset plus size avoids overflow. It also keeps
    // the subtraction of the header size further down from wrapping below zero.
    if (fileSize - offset < kVersionRecordHeaderSize) {
        return Candidate::NotARecord;
    }
    std::array<unsigned char, kVersionRecordHeaderSize> headerBytes{};
    if (!file.ReadAt(offset, std::as_writable_bytes(std::span(headerBytes)))) {
        return Candidate::NotARecord;
    }
    const std::optional<VersionRecordHeader> header = ParseVersionRecordHeader(headerBytes);
    // The length comes from the file, so it is held against the bytes that really follow before a
    // buffer of that size is allocated.
    if (!header || fileSize - offset - kVersionRecordHeaderSize < header->payloadLength) {
        return Candidate::NotARecord;
    }
    std::vector<unsigned char> payload(header->payloadLength);
    if (!file.ReadAt(offset + kVersionRecordHeaderSize,
                     std::as_writable_bytes(std::span(payload)))) {
        return Candidate::NotARecord;
    }
    if (VersionRecordChecksum(payload.data(), payload.size()) != header->checksum) {
        return Candidate::NotARecord;
    }
    std::optional<std::string> value = QueryVersionRecord(*header, payload, kFileVersionQuery);
    // From here on the record counts as found: a missing key gives an empty text and still ends
    // the search.
    versionText = value.value_or(std::string());
    return Candidate::Record;
}

}  // namespace

// Decodes the marker at run time. The plain bytes then exist only in the returned array and not as
// a constant that a scan of this program's own file would hit.
std::array<unsigned char, kVersionRecordMarkerSize> VersionRecordMarker() {
    std::array<unsigned char, kVersionRecordMarkerSize> marker{};
    for (std::size_t i = 0; i < marker.size(); ++i) {
        marker[i] = static_cast<unsigned char>(kEncodedMarker[i] ^ markerKey);
    }
    return marker;
}

// Field offsets follow the record layout that MakeRecord writes: marker at 0, three 16-bit fields
// from 16, the two four-part versions at 24 and 32, payload length at 40, checksum at 44. Bytes 22
// and 23 are not read.
std::optional<VersionRecordHeader> ParseVersionRecordHeader(std::span<const unsigned char> bytes) {
    if (bytes.size() < kVersionRecordHeaderSize) {
        return std::nullopt;
    }
    const auto marker = VersionRecordMarker();
    if (!std::equal(marker.begin(), marker.end(), bytes.begin())) {
        return std::nullopt;
    }
    VersionRecordHeader header;
    header.format = Read16(bytes, 16);
    header.language = Read16(bytes, 18);
    header.codePage = Read16(bytes, 20);
    for (std::size_t i = 0; i < 4; ++i) {
        header.fileVersion[i] = Read16(bytes, 24 + 2 * i);
        header.productVersion[i] = Read16(bytes, 32 + 2 * i);
    }
    header.payloadLength = Read32(bytes, 40);
    header.checksum = Read32(bytes, 44);
    // A zero length is refused too, so an accepted header has at least one payload byte, and
    // QueryVersionRecord may call back() on a payload of matching size.
    if (header.format != kVersionRecordFormat || header.payloadLength == 0 ||
        header.payloadLength > kVersionRecordMaxPayload) {
        return std::nullopt;
    }
    return header;
}

std::optional<std::string> QueryVersionRecord(const VersionRecordHeader& header,
                                              std::span<const unsigned char> payload,
                                              std::string_view key) {
    // The size test must come first, since it rules out an empty payload before back() is called.
    // The final zero byte guarantees that both searches for a terminator below succeed.
    if (payload.size() != header.payloadLength ||
        VersionRecordChecksum(payload.data(), payload.size()) != header.checksum ||
        payload.back() != 0) {
        return std::nullopt;
    }
    const std::string_view text(reinterpret_cast<const char*>(payload.data()), payload.size());
    std::optional<std::string> found;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t keyEnd = text.find('\0', at);
        if (keyEnd + 1 >= text.size()) {
            return std::nullopt;  // a key without its value
        }
        const std::size_t valueEnd = text.find('\0', keyEnd + 1);
        const std::string_view entryKey = text.substr(at, keyEnd - at);
        const std::string_view value = text.substr(keyEnd + 1, valueEnd - keyEnd - 1);
        if (!IsValidUtf8(entryKey) || !IsValidUtf8(value)) {
            return std::nullopt;
        }
        // The first entry with the key wins, but the walk goes on to the end, so a malformed entry
        // further back still rejects the whole payload.
        if (!found && entryKey == key) {
            found = std::string(value);
        }
        at = valueEnd + 1;
    }
    return found;
}

std::string ReadFileVersion(const RandomAccessFile& file) {
    const std::uint64_t fileSize = file.Size();
    // The limit bounds where a marker may lie, not the record: ReadRecordAt checks against the
    // full file size, so a record that starts just before the limit can still be read.
    const std::uint64_t scanEnd = std::min(fileSize, kVersionRecordScanLimit);
    const auto marker = VersionRecordMarker();

    std::vector<unsigned char> window;
    std::uint64_t windowStart = 0;
    std::uint64_t position = 0;
    while (position < scanEnd) {
        const auto length =
            static_cast<std::size_t>(std::min<std::uint64_t>(kScanChunk, scanEnd - position));
        const std::size_t kept = window.size();
        window.resize(kept + length);
        // New bytes go behind those kept from the round before, so window[0] always corresponds to
        // file offset windowStart.
        if (!file.ReadAt(position, std::as_writable_bytes(std::span(window).subspan(kept)))) {
            return std::string();
        }
        position += length;
        auto hit = window.begin();
        while ((hit = std::search(hit, window.end(), marker.begin(), marker.end())) !=
               window.end()) {
            std::string versionText;
            const std::uint64_t offset =
                windowStart + static_cast<std::uint64_t>(hit - window.begin());
            if (ReadRecordAt(file, fileSize, offset, versionText) == Candidate::Record) {
                return versionText;
            }
            // Moves on by a single byte after a false hit, so that no later start position is
            // skipped.
            ++hit;
        }
        // Keep just too few bytes to hold a whole marker, so that a marker cut by the chunk
        // boundary is found in the next round and none is found twice.
        const std::size_t carry = std::min(window.size(), marker.size() - 1);
        window.erase(window.begin(), window.end() - static_cast<std::ptrdiff_t>(carry));
        windowStart = position - carry;
    }
    return std::string();
}

}  // namespace youbi
