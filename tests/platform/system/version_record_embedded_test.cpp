// This program links the program's own version record, as the application does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/system/internal/version_record.h"
#include "platform/system/system_texts.h"

namespace youbi {
namespace {

std::string OwnPath() {
    // Reading the link gives the real path of the running program, whatever directory it was
    // started from.
    return std::filesystem::read_symlink("/proc/self/exe").string();
}

TEST(EmbeddedVersionRecord, SurvivesLinkingAndIsReadBackFromTheFile) {
    std::string text;
    GetFileVersionText(OwnPath(), text);
    EXPECT_EQ(text, "0.6.9.1");
    std::string viaProc;
    // This read goes through the link itself, so the reader has to follow it to the file.
    GetFileVersionText("/proc/self/exe", viaProc);
    EXPECT_EQ(viaProc, "0.6.9.1");
}

// Copies of this program, cut just before its record ends or with a byte of the record
// changed, are files with a damaged record.
class DamagedCopy : public testing::Test {
  protected:
    void SetUp() override {
        std::ifstream in(OwnPath(), std::ios::binary);
        bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        ASSERT_FALSE(bytes_.empty());
        char pattern[] = "/tmp/youbi-embedded-record-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        const auto marker = VersionRecordMarker();
        // char may be signed, so a marker byte above 0x7F would compare unequal without the cast.
        const auto sameByte = [](char a, unsigned char b) {
            return static_cast<unsigned char>(a) == b;
        };
        const auto found =
            std::search(bytes_.begin(), bytes_.end(), marker.begin(), marker.end(), sameByte);
        ASSERT_NE(found, bytes_.end()) << "the record is in the file";
        record_ = static_cast<std::size_t>(found - bytes_.begin());
        // A second record could still supply a version after the first is damaged, and the tests
        // below would then prove nothing. The search starts one byte on, so it would also see an
        // overlapping match.
        ASSERT_EQ(std::search(found + 1, bytes_.end(), marker.begin(), marker.end(), sameByte),
                  bytes_.end())
            << "the program holds one record";
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    // The stream is closed when this returns, so the bytes are in the file before the caller reads
    // it. Each call replaces the earlier copy.
    std::string Write(const std::vector<char>& bytes) {
        const std::string path = (dir_ / "copy").string();
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    static std::string VersionText(const std::string& path) {
        std::string text;
        GetFileVersionText(path, text);
        return text;
    }
    std::vector<char> bytes_;
    std::filesystem::path dir_;
    std::size_t record_ = 0;  // offset of the marker
};

TEST_F(DamagedCopy, WholeCopyStillHasItsVersion) {
    EXPECT_EQ(VersionText(Write(bytes_)), "0.6.9.1");
}

TEST_F(DamagedCopy, CopyCutInsideTheRecordHasNone) {
    const auto header = ParseVersionRecordHeader(std::span(
        reinterpret_cast<const unsigned char*>(bytes_.data()) + record_, kVersionRecordHeaderSize));
    ASSERT_TRUE(header);
    // Marker offset, header and payload add up to the first byte after the record. Stopping at end
    // - 1 leaves the header whole and the payload one byte short.
    const std::size_t end = record_ + kVersionRecordHeaderSize + header->payloadLength;
    std::vector<char> cut(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(end - 1));
    EXPECT_EQ(VersionText(Write(cut)), "");
}

TEST_F(DamagedCopy, CopyWithAChangedRecordByteHasNone) {
    std::vector<char> changed = bytes_;
    // One bit changes in the fourth payload byte. The header and its length stay valid, so the
    // checksum is what gives the damage away.
    changed[record_ + kVersionRecordHeaderSize + 3] ^= 0x20;
    EXPECT_EQ(VersionText(Write(changed)), "");
}

}  // namespace
}  // namespace youbi
