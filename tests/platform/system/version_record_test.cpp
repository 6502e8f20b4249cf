/*
 * Builds version records byte by byte in memory and checks that the reader takes the file version
 * out of sound ones and refuses damaged ones. Payload and EncodeRecord make a record, helpers such
 * as Concat and Truncated turn it into a file image, and MemoryFile hands that to ReadFileVersion.
 * Other tests call the header parser and the query directly, drive the Windows resource calls
 * through a fake, or write real files for GetFileVersionText. Many of them share kOwnTable and
 * kOwnRecord, which is built from it at start-up.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>
#include <vector>

#include "platform/system/internal/version_record.h"
#include "platform/system/internal/windows_version_record.h"
#include "platform/system/support/fake_systems.h"
#include "platform/system/system_texts.h"

namespace youbi {
namespace {

using Bytes = std::vector<unsigned char>;
using Entries = std::vector<std::pair<std::string, std::string>>;

// The table name joins language 0x0411 and code page 0x03A4, which is 932. CompanyName has an
// empty value so that a present but empty string can be told from a missing one. ProductVersion
// has to stay last, since tests below alter bytes counted from the end.
const Entries kOwnTable = {
    {"StringFileInfo\\041103A4\\CompanyName", ""},
    {"StringFileInfo\\041103A4\\FileVersion", "0.6.9.1"},
    {"StringFileInfo\\041103A4\\ProductVersion", "1.0.0.0"},
};

void Put16(Bytes& bytes, std::size_t at, unsigned value) {
    bytes[at] = static_cast<unsigned char>(value & 0xFF);
    bytes[at + 1] = static_cast<unsigned char>(value >> 8);
}

// Little-endian, low half first: 0x12345678 is stored as 78 56 34 12.
void Put32(Bytes& bytes, std::size_t at, std::uint32_t value) {
    Put16(bytes, at, value & 0xFFFF);
    Put16(bytes, at + 2, value >> 16);
}

// Each entry is the key, a zero byte, the value and a zero byte, so {K, 1} gives 4B 00 31 00. An
// empty value leaves two zero bytes in a row.
Bytes Payload(const Entries& entries) {
    Bytes payload;
    for (const auto& [key, value] : entries) {
        payload.insert(payload.end(), key.begin(), key.end());
        payload.push_back(0);
        payload.insert(payload.end(), value.begin(), value.end());
        payload.push_back(0);
    }
    return payload;
}

// A record as the program embeds it. The marker comes from the reader at run time, so this
// test program holds no record of its own.
Bytes EncodeRecord(const Bytes& payload) {
    // All bytes start at zero. The marker fills 0 to 15; format, language and code page follow at
    // 16, 18 and 20, and 22 and 23 stay zero. Two copies of the version take 24 to 31 and 32 to
    // 39, then come the payload length at 40 and the checksum at 44, which covers the payload
    // alone. The payload is appended after the header.
    Bytes record(kVersionRecordHeaderSize);
    const auto marker = VersionRecordMarker();
    std::copy(marker.begin(), marker.end(), record.begin());
    Put16(record, 16, kVersionRecordFormat);
    Put16(record, 18, kVersionLanguageJapanese);
    Put16(record, 20, kVersionCodePage932);
    const unsigned version[4] = {0, 6, 9, 1};
    for (std::size_t i = 0; i < 4; ++i) {
        Put16(record, 24 + 2 * i, version[i]);
        Put16(record, 32 + 2 * i, version[i]);
    }
    Put32(record, 40, static_cast<std::uint32_t>(payload.size()));
    Put32(record, 44, VersionRecordChecksum(payload.data(), payload.size()));
    record.insert(record.end(), payload.begin(), payload.end());
    return record;
}

Bytes EncodeRecord(const Entries& entries) {
    return EncodeRecord(Payload(entries));
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

Bytes Filler(std::size_t size, unsigned char value = 0xCC) {
    return Bytes(size, value);
}

class MemoryFile : public RandomAccessFile {
  public:
    explicit MemoryFile(Bytes bytes) : bytes_(std::move(bytes)) {}
    std::uint64_t Size() const override { return bytes_.size(); }
    bool ReadAt(std::uint64_t offset, std::span<std::byte> out) const override {
        // The offset is checked first, so the subtraction cannot wrap. A read that would run past
        // the end fails whole; there are no short reads.
        if (failReads || offset > bytes_.size() || bytes_.size() - offset < out.size()) {
            return false;
        }
        std::memcpy(out.data(), bytes_.data() + offset, out.size());
        largestRead = std::max<std::uint64_t>(largestRead, out.size());
        return true;
    }
    bool failReads = false;
    // Mutable because ReadAt is const; only successful reads are recorded.
    mutable std::uint64_t largestRead = 0;

  private:
    Bytes bytes_;
};

std::string VersionOf(Bytes bytes) {
    return ReadFileVersion(MemoryFile(std::move(bytes)));
}

TEST(VersionRecordHeaderTest, ReadsTheFieldsOfASoundHeader) {
    const Bytes record = EncodeRecord(kOwnTable);
    const auto header = ParseVersionRecordHeader(record);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->language, 0x0411);
    EXPECT_EQ(header->codePage, 0x03A4);
    EXPECT_EQ(header->fileVersion, (std::array<std::uint16_t, 4>{0, 6, 9, 1}));
    EXPECT_EQ(header->payloadLength, Payload(kOwnTable).size());
}

TEST(VersionRecordHeaderTest, RefusesHeadersThatAreNotOurs) {
    struct Row {
        const char* why;
        std::function<void(Bytes&)> damage;
    };
    const std::vector<Row> rows = {
        {"first marker byte changed", [](Bytes& b) { b[0] ^= 1; }},
        {"last marker byte changed", [](Bytes& b) { b[15] ^= 1; }},
        {"unknown format", [](Bytes& b) { Put16(b, 16, 2); }},
        {"empty payload", [](Bytes& b) { Put32(b, 40, 0); }},
        {"payload above the limit", [](Bytes& b) { Put32(b, 40, kVersionRecordMaxPayload + 1); }},
        {"payload length of a hostile file", [](Bytes& b) { Put32(b, 40, 0xFFFFFFFF); }},
        {"header cut short", [](Bytes& b) { b.resize(kVersionRecordHeaderSize - 1); }},
    };
    for (const Row& row : rows) {
        // Each row damages a fresh record, so a refusal comes from that one change.
        Bytes record = EncodeRecord(kOwnTable);
        row.damage(record);
        EXPECT_FALSE(ParseVersionRecordHeader(record)) << row.why;
    }
}

TEST(VersionRecordQuery, FindsTheValueOfTheKey) {
    const Bytes payload = Payload(kOwnTable);
    const Bytes record = EncodeRecord(payload);
    const auto header = ParseVersionRecordHeader(record);
    ASSERT_TRUE(header);
    EXPECT_EQ(QueryVersionRecord(*header, payload, kFileVersionQuery), "0.6.9.1");
    // An empty value comes back as an empty text; a key that is not there gives no value at all.
    EXPECT_EQ(QueryVersionRecord(*header, payload, "StringFileInfo\\041103A4\\CompanyName"), "");
    EXPECT_EQ(QueryVersionRecord(*header, payload, "StringFileInfo\\041103A4\\Missing"),
              std::nullopt);
}

TEST(VersionRecordQuery, RefusesCorruptPayloads) {
    struct Row {
        const char* why;
        Bytes payload;
    };
    // The terminator removed here belongs to ProductVersion. The FileVersion entry before it is
    // intact, yet the query has to refuse the payload as a whole.
    Bytes unterminated = Payload(kOwnTable);
    unterminated.pop_back();
    Bytes keyWithoutValue = Payload(kOwnTable);
    keyWithoutValue.insert(keyWithoutValue.end(), {'K', 0});
    // C0 AE is a two-byte form of the point, ED A0 80 encodes U+D800, and E3 81 lacks its third
    // byte; strict UTF-8 allows none of them.
    const std::vector<Row> rows = {
        {"last text without terminator", unterminated},
        {"a key without its value", keyWithoutValue},
        {"value that is not UTF-8",
         Payload({{"StringFileInfo\\041103A4\\FileVersion", "0.6\xFF.1"}})},
        {"overlong UTF-8 sequence",
         Payload({{"StringFileInfo\\041103A4\\FileVersion", "\xC0\xAE"}})},
        {"UTF-16 surrogate in UTF-8",
         Payload({{"StringFileInfo\\041103A4\\FileVersion", "\xED\xA0\x80"}})},
        {"sequence cut at the end",
         Payload({{"StringFileInfo\\041103A4\\FileVersion", "\xE3\x81"}})},
    };
    for (const Row& row : rows) {
        // The record is encoded from the damaged payload, so length and checksum match and the
        // header parses. The refusal must then come from the check of the texts themselves.
        const Bytes record = EncodeRecord(row.payload);
        const auto header = ParseVersionRecordHeader(record);
        ASSERT_TRUE(header) << row.why;
        EXPECT_EQ(QueryVersionRecord(*header, row.payload, kFileVersionQuery), std::nullopt)
            << row.why;
    }
}

TEST(VersionRecordQuery, RefusesAPayloadThatDoesNotMatchItsChecksum) {
    Bytes payload = Payload(kOwnTable);
    const Bytes record = EncodeRecord(payload);
    const auto header = ParseVersionRecordHeader(record);
    ASSERT_TRUE(header);
    payload[payload.size() - 3] = '2';  // "0.6.9.1" -> "0.6.2.1" somewhere in the last value
    EXPECT_EQ(QueryVersionRecord(*header, payload, "StringFileInfo\\041103A4\\ProductVersion"),
              std::nullopt);
}

TEST(VersionRecordQuery, UnicodeValuesPass) {
    const Bytes payload = Payload({{"StringFileInfo\\041103A4\\FileVersion", "第0.6版"}});
    const Bytes record = EncodeRecord(payload);
    EXPECT_EQ(QueryVersionRecord(*ParseVersionRecordHeader(record), payload, kFileVersionQuery),
              "第0.6版");
}

// The boundary cases below assume that the scan reads the file in chunks of this size; with
// another size they would no longer cut a record where they mean to.
constexpr std::size_t kMiB = std::size_t{1} << 20;

struct ScanCase {
    const char* name;
    Bytes file;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to be in the namespace of
// ScanCase. Otherwise a failure would show a dump of the object's bytes.
void PrintTo(const ScanCase& row, std::ostream* out) {
    *out << row.name;
}

class VersionRecordScan : public ::testing::TestWithParam<ScanCase> {};

// The scan passes over candidates that fail a check and stops at the first sound record, even when
// that one has no FileVersion text.
TEST_P(VersionRecordScan, FindsTheFirstSoundRecordInTheFile) {
    EXPECT_EQ(VersionOf(GetParam().file), GetParam().expected);
}

Bytes Truncated(Bytes bytes, std::size_t drop) {
    bytes.resize(bytes.size() - drop);
    return bytes;
}

Bytes WithBadChecksum(Bytes record) {
    // Byte 44 is the first of the stored checksum. XOR with a value other than zero always changes
    // it, while the payload stays intact.
    record[44] ^= 0x55;
    return record;
}

// Has to stand below kOwnTable: objects of one file are initialised in the order of their
// definitions, and this one reads the table.
const Bytes kOwnRecord = EncodeRecord(kOwnTable);

// With kMiB - 7 filler bytes, 7 marker bytes lie before the first boundary and 9 after it; with 2
// * kMiB - 20, the marker and 4 more header bytes lie before the second. Two truncated rows leave
// 30 bytes, part of a header, and 16, the bare marker. The last argument turns row names into test
// names, so they must be unique and fit for an identifier.
INSTANTIATE_TEST_SUITE_P(
    Files, VersionRecordScan,
    ::testing::Values(
        ScanCase{"RecordAlone", kOwnRecord, "0.6.9.1"},
        ScanCase{"RecordAmidOtherBytes", Concat({Filler(5000), kOwnRecord, Filler(300)}),
                 "0.6.9.1"},
        ScanCase{"MarkerCutByTheFirstChunkBoundary", Concat({Filler(kMiB - 7), kOwnRecord}),
                 "0.6.9.1"},
        ScanCase{"HeaderCutByAChunkBoundary", Concat({Filler(2 * kMiB - 20), kOwnRecord}),
                 "0.6.9.1"},
        ScanCase{"MarkerRightAfterAChunkBoundary", Concat({Filler(kMiB), kOwnRecord}), "0.6.9.1"},
        ScanCase{"EmptyFile", {}, ""}, ScanCase{"FileWithoutRecord", Filler(3 * kMiB), ""},
        ScanCase{"RecordWithoutTheString",
                 EncodeRecord({{"StringFileInfo\\041103A4\\ProductVersion", "1.0.0.0"}}), ""},
        ScanCase{"StringUnderAnotherTable",
                 EncodeRecord({{"StringFileInfo\\040904B0\\FileVersion", "0.6.9.1"}}), ""},
        ScanCase{"PayloadCutOff", Truncated(kOwnRecord, 1), ""},
        ScanCase{"HeaderCutOff", Truncated(kOwnRecord, kOwnRecord.size() - 30), ""},
        ScanCase{"MarkerAloneAtTheEnd", Truncated(kOwnRecord, kOwnRecord.size() - 16), ""},
        ScanCase{"ChecksumMismatch", WithBadChecksum(kOwnRecord), ""},
        ScanCase{"CorruptCandidateBeforeASoundRecord",
                 Concat({WithBadChecksum(kOwnRecord), Filler(100), kOwnRecord}), "0.6.9.1"},
        ScanCase{"StrayMarkerBeforeTheRecord",
                 Concat({Bytes(kOwnRecord.begin(), kOwnRecord.begin() + 16), kOwnRecord}),
                 "0.6.9.1"},
        ScanCase{"FirstSoundRecordDecidesEvenWithoutTheString",
                 Concat({EncodeRecord({{"StringFileInfo\\041103A4\\Comments", ""}}), kOwnRecord}),
                 ""}),
    [](const ::testing::TestParamInfo<ScanCase>& info) { return info.param.name; });

TEST(VersionRecordScanLimits, HostilePayloadLengthIsNeverRead) {
    Bytes record = EncodeRecord(kOwnTable);
    // Patched after encoding: the header now claims almost 2 GiB of payload in a file of a few
    // hundred bytes.
    Put32(record, 40, 0x7FFFFFFF);
    const MemoryFile file(Concat({record, Filler(100)}));
    EXPECT_EQ(ReadFileVersion(file), "");
    EXPECT_LE(file.largestRead, std::uint64_t{1} << 20);
}

TEST(VersionRecordScanLimits, UnreadableFileGivesNoText) {
    MemoryFile file(kOwnRecord);
    file.failReads = true;
    EXPECT_EQ(ReadFileVersion(file), "");
}

// The version resource calls of Windows: a block of the size the file reports, and a query
// that hands back a pointer into it.
class FakeVersionResource : public testing::QuietWindows {
  public:
    Bytes block;                      // what the file's version block holds
    std::ptrdiff_t valueOffset = -1;  // where the query points, -1 when it finds nothing
    mutable std::string askedFor;
    mutable bool bufferWasZeroed = false;

    std::uint32_t FileVersionInfoSize(const std::string&) const override {
        return static_cast<std::uint32_t>(block.size());
    }
    bool ReadFileVersionInfo(const std::string&, std::uint32_t size, void* data) const override {
        const auto* bytes = static_cast<const unsigned char*>(data);
        // This look at the buffer has to come before the copy below overwrites it.
        bufferWasZeroed = std::all_of(bytes, bytes + size, [](unsigned char b) { return b == 0; });
        std::memcpy(data, block.data(), std::min<std::size_t>(size, block.size()));
        return true;
    }
    bool QueryVersionValue(const void* data, const std::string& subBlock, const void*& value,
                           std::uint32_t& length) const override {
        askedFor = subBlock;
        if (valueOffset < 0) {
            return false;
        }
        // Points into the caller's buffer, as VerQueryValue does. No bounds are checked, so
        // valueOffset can lead past the block.
        value = static_cast<const unsigned char*>(data) + valueOffset;
        length = 8;
        return true;
    }
};

Bytes Block(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

TEST(WindowsVersionResource, TakesTheFileVersionOfTheJapaneseTable) {
    FakeVersionResource windows;
    // The 21 characters are 8 for the lead-in, 7 for the version, its zero, 4 for the tail and the
    // literal's own zero. Without the explicit length the string would end at the first zero. The
    // value starts at 8 and must stop before the tail.
    windows.block = Block(std::string("header..0.6.9.1\0tail", 21));
    windows.valueOffset = 8;
    std::string text;
    ReadWindowsFileVersion(windows, "C:\\youbi\\DATES.EXE", text);
    EXPECT_EQ(text, "0.6.9.1");
    EXPECT_EQ(windows.askedFor, "StringFileInfo\\041103A4\\FileVersion");
    EXPECT_TRUE(windows.bufferWasZeroed);
}

// Without a version this routine leaves the output as it was, unlike GetFileVersionText, which
// empties it.
TEST(WindowsVersionResource, LeavesTheTextAloneWhenThereIsNoVersion) {
    struct Row {
        const char* why;
        Bytes block;
        std::ptrdiff_t valueOffset;
    };
    // The third block has 7 bytes, so offset 7 is the first one past its end. The fake still
    // reports success and a length of 8, so the reader has to check the pointer against the block.
    const std::vector<Row> rows = {
        {"file without a version block", {}, 0},
        {"no FileVersion under 041103A4", Block("0.6.9.1"), -1},
        {"query pointing past the block", Block("0.6.9.1"), 7},
        {"query pointing far past the block", Block("0.6.9.1"), 4096},
    };
    for (const Row& row : rows) {
        FakeVersionResource windows;
        windows.block = row.block;
        windows.valueOffset = row.valueOffset;
        std::string text = "kept";
        ReadWindowsFileVersion(windows, "C:\\youbi\\DATES.EXE", text);
        EXPECT_EQ(text, "kept") << row.why;
    }
}

// The block has 9 bytes and no terminator. From offset 2 the fake reports 8 bytes but 7 are left,
// so the end of the block decides, not the reported length.
TEST(WindowsVersionResource, UnterminatedTextStopsAtTheEndOfTheBlock) {
    FakeVersionResource windows;
    windows.block = Block("xx0.6.9.1");
    windows.valueOffset = 2;
    std::string text;
    ReadWindowsFileVersion(windows, "DATES.EXE", text);
    EXPECT_EQ(text, "0.6.9.1");
}

// Files on disk, read through the public routine.
class VersionRecordFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X characters, so this has to be a writable
        // array.
        char pattern[] = "/tmp/youbi-version-record-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        // One test creates this file. In the others the call fails, and the error code takes that
        // instead of an exception.
        std::filesystem::permissions(dir_ / "locked", std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(dir_, ignored);
    }
    std::string Write(const std::string& name, const Bytes& bytes) {
        const std::filesystem::path path = dir_ / name;
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }
    static std::string VersionText(const std::string& path) {
        // The preset text shows that the routine replaces what was there, also when it finds
        // nothing.
        std::string text = "left over from before";
        GetFileVersionText(path, text);
        return text;
    }
    std::filesystem::path dir_;
};

TEST_F(VersionRecordFile, ReadsTheRecordOfAFile) {
    EXPECT_EQ(VersionText(Write("with-record", Concat({Filler(70000), kOwnRecord}))), "0.6.9.1");
}

TEST_F(VersionRecordFile, FilesWithoutASoundRecordGiveAnEmptyText) {
    EXPECT_EQ(VersionText(Write("plain", Filler(4096))), "");
    EXPECT_EQ(VersionText(Write("truncated", Truncated(kOwnRecord, 3))), "");
    EXPECT_EQ(VersionText(Write("empty", {})), "");
    EXPECT_EQ(VersionText((dir_ / "missing").string()), "");
    EXPECT_EQ(VersionText(dir_.string()), "") << "a directory";
    EXPECT_EQ(VersionText(""), "");
}

// Opening a FIFO for reading waits for a writer unless the open is non-blocking, and none comes
// here. A mistake would show as a hang, not as a failed check.
TEST_F(VersionRecordFile, FifoAtThePathDoesNotBlock) {
    const std::string path = (dir_ / "fifo").string();
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    EXPECT_EQ(VersionText(path), "");
}

TEST_F(VersionRecordFile, UnreadableFileGivesAnEmptyText) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "permissions do not stop the superuser";
    }
    const std::string path = Write("locked", kOwnRecord);
    std::filesystem::permissions(path, std::filesystem::perms::none);
    EXPECT_EQ(VersionText(path), "");
}

// kOwnRecord exists only in memory, built at start-up; the executable on disk has to stay without
// a sound record although the reader is linked in.
TEST(VersionRecordOwnFile, ProgramHoldingOnlyTheReaderHasNoRecord) {
    std::string text = "left over from before";
    GetFileVersionText("/proc/self/exe", text);
    EXPECT_EQ(text, "");
}

}  // namespace
}  // namespace youbi
