/*
 * Checks the line that reports physical memory and the places its two numbers come from. On POSIX,
 * MemInfoBytes reads single keys from the text of /proc/meminfo, and PosixPhysicalMemory combines
 * them with the kernel's own answer; on Windows, WindowsPhysicalMemory asks a status call. Both
 * give a PhysicalMemory of available and total bytes, which FormatPhysicalLine turns into text.
 * The system is replaced by fakes, so the results do not depend on the machine that runs the
 * tests.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "platform/system/internal/memory_texts.h"
#include "platform/system/support/fake_systems.h"

namespace youbi {
namespace {

const NumberSeparators kEnglish{",", "."};
// Built from a 64-bit one so that products such as 64 * kGiB are computed in 64 bits and do not
// overflow.
constexpr std::uint64_t kGiB = std::uint64_t{1} << 30;

TEST(PhysicalLine, PutsAvailableBeforeTotalWithoutBlanks) {
    std::string line;
    // The first count is the available memory: 512 MiB is 524,288 KB, and 1 GiB is 1,048,576 KB.
    FormatPhysicalLine({512 * 1024 * 1024, 1 * kGiB}, kEnglish, line);
    EXPECT_EQ(line, "free physical memory:524,288.00KB/1,048,576.00KB");
}

TEST(PhysicalLine, CountsOfTwoGibibytesAndMoreAreNeverNegative) {
    struct Row {
        const char* why;
        PhysicalMemory memory;
        const char* expected;
    };
    // One byte below 4 GiB still rounds up to 4,194,304 KB. In the last row all 64 bits are set;
    // held at 2^63 - 1, the count rounds to 2^53 KB instead of turning into -1 byte.
    const std::vector<Row> rows = {
        {"2 GiB is where a signed 32-bit count would turn negative",
         {2 * kGiB, 4 * kGiB - 1},
         "free physical memory:2,097,152.00KB/4,194,304.00KB"},
        {"beyond 4 GiB a 32-bit count would wrap around",
         {12 * kGiB, 64 * kGiB},
         "free physical memory:12,582,912.00KB/67,108,864.00KB"},
        {"counts beyond the signed 64-bit range stay at its top",
         {~std::uint64_t{0}, ~std::uint64_t{0}},
         "free physical memory:9,007,199,254,740,992.00KB/9,007,199,254,740,992.00KB"},
    };
    for (const Row& row : rows) {
        std::string line;
        FormatPhysicalLine(row.memory, kEnglish, line);
        EXPECT_EQ(line, row.expected) << row.why;
    }
}

TEST(PhysicalLine, UsesTheSeparatorsGiven) {
    std::string line;
    // 1536 bytes are 1.5 KB and round to the even 2, which stays without a grouping sign.
    FormatPhysicalLine({1536, 1048576}, NumberSeparators{".", ","}, line);
    EXPECT_EQ(line, "free physical memory:2,00KB/1.024,00KB");
}

constexpr const char* kMeminfo =
    "MemTotal:       16318048 kB\n"
    "MemFree:          912344 kB\n"
    "MemAvailable:    9876543 kB\n"
    "Buffers:          123456 kB\n"
    "SwapTotal:             0 kB\n";

// An empty optional means that the key has no usable count. That differs from a count of 0, which
// the SwapTotal row expects as a real answer.
struct MemInfoCase {
    const char* name;
    const char* text;
    const char* key;
    std::optional<std::uint64_t> expected;
};

void PrintTo(const MemInfoCase& row, std::ostream* out) {
    *out << row.name;
}

class MemInfoLine : public ::testing::TestWithParam<MemInfoCase> {};

TEST_P(MemInfoLine, ReadsTheKilobyteCountOfTheKey) {
    EXPECT_EQ(MemInfoBytes(GetParam().text, GetParam().key), GetParam().expected);
}

// The limit comes from turning kilobytes into bytes: 18014398509481984 is 2^54, and times 1024 it
// gives 2^64, one more than 64 bits can hold. One kilobyte less still fits. The key must fill the
// text from the line's start to its colon, and the unit must be kB, or there is no answer.
INSTANTIATE_TEST_SUITE_P(
    ProcMeminfo, MemInfoLine,
    ::testing::Values(
        MemInfoCase{"Available", kMeminfo, "MemAvailable", std::uint64_t{9876543} * 1024},
        MemInfoCase{"FirstLine", kMeminfo, "MemTotal", std::uint64_t{16318048} * 1024},
        MemInfoCase{"ZeroCount", kMeminfo, "SwapTotal", 0},
        MemInfoCase{"MissingKey", "MemTotal: 1 kB\n", "MemAvailable", std::nullopt},
        MemInfoCase{"KeyMustMatchWhole", "MemAvailableX: 5 kB\n", "MemAvailable", std::nullopt},
        MemInfoCase{"KeyMustStartTheLine", "XMemAvailable: 5 kB\n", "MemAvailable", std::nullopt},
        MemInfoCase{"LastLineWithoutNewline", "MemAvailable: 7 kB", "MemAvailable", 7 * 1024},
        MemInfoCase{"NoDigits", "MemAvailable: kB\n", "MemAvailable", std::nullopt},
        MemInfoCase{"UnitOtherThanKilobytes", "MemAvailable: 7 MB\n", "MemAvailable", std::nullopt},
        MemInfoCase{"NoUnit", "MemAvailable: 7\n", "MemAvailable", std::nullopt},
        MemInfoCase{"CountTooLargeForBytes", "MemAvailable: 18014398509481984 kB\n", "MemAvailable",
                    std::nullopt},
        MemInfoCase{"LargestCountThatFits", "MemAvailable: 18014398509481983 kB\n", "MemAvailable",
                    std::uint64_t{18014398509481983} * 1024}),
    [](const ::testing::TestParamInfo<MemInfoCase>& info) { return info.param.name; });

// An empty meminfo stands for a file that is not there, an empty kernel for a system call that
// gave no answer. KernelMemory takes the total first and the free memory second, the reverse of
// PhysicalMemory's order.
struct SourceCase {
    const char* name;
    std::optional<std::string> meminfo;
    std::optional<KernelMemory> kernel;
    std::uint64_t available;
    std::uint64_t total;
};

void PrintTo(const SourceCase& row, std::ostream* out) {
    *out << row.name;
}

class PosixMemorySource : public ::testing::TestWithParam<SourceCase> {};

TEST_P(PosixMemorySource, PrefersAvailableMemoryAndTheKernelTotal) {
    testing::FakePosix posix;
    // The file is entered only when the row has a text, so the fake has no /proc/meminfo
    // otherwise.
    if (GetParam().meminfo) {
        posix.files["/proc/meminfo"] = *GetParam().meminfo;
    }
    posix.memory = GetParam().kernel;
    const PhysicalMemory memory = PosixPhysicalMemory(posix);
    EXPECT_EQ(memory.available, GetParam().available);
    EXPECT_EQ(memory.total, GetParam().total);
}

// Available memory is taken from MemAvailable, then from the kernel's free memory, then from
// MemFree; the total from the kernel, then from MemTotal. In the second row the kernel's 3 GiB
// therefore win over the 512 kB of MemFree. With no source at all both counts are 0.
INSTANTIATE_TEST_SUITE_P(
    Sources, PosixMemorySource,
    ::testing::Values(
        SourceCase{"AvailableFromMeminfoTotalFromSysinfo", kMeminfo,
                   KernelMemory{16 * kGiB, 1 * kGiB}, std::uint64_t{9876543} * 1024, 16 * kGiB},
        SourceCase{"OldKernelWithoutAvailableUsesFreeRam", "MemTotal: 1024 kB\nMemFree: 512 kB\n",
                   KernelMemory{16 * kGiB, 3 * kGiB}, 3 * kGiB, 16 * kGiB},
        SourceCase{"NoSysinfoTakesEverythingFromMeminfo", kMeminfo, std::nullopt,
                   std::uint64_t{9876543} * 1024, std::uint64_t{16318048} * 1024},
        SourceCase{"NoSysinfoAndNoAvailableTakesMemFree", "MemTotal: 1024 kB\nMemFree: 512 kB\n",
                   std::nullopt, 512 * 1024, 1024 * 1024},
        SourceCase{"NoMeminfoUsesSysinfoAlone", std::nullopt, KernelMemory{8 * kGiB, 2 * kGiB},
                   2 * kGiB, 8 * kGiB},
        SourceCase{"NothingAnsweredGivesZeros", std::nullopt, std::nullopt, 0, 0}),
    [](const ::testing::TestParamInfo<SourceCase>& info) { return info.param.name; });

// Answers the status query with preset counts and keeps a copy of the record as the caller handed
// it over.
class FakeWindowsMemory : public testing::QuietWindows {
  public:
    MemoryStatus answer{};
    // Mutable because the overridden query is const but has to record what it saw.
    mutable MemoryStatus seen{};

    void QueryMemoryStatus(MemoryStatus& status) const override {
        // The copy must be taken before the counts are filled in, or the test could not see what
        // the caller had put there.
        seen = status;
        status.dwAvailPhys = answer.dwAvailPhys;
        status.dwTotalPhys = answer.dwTotalPhys;
    }
};

TEST(WindowsMemorySource, QueriesAZeroedRecordAndKeepsAllBitsOfTheCounts) {
    FakeWindowsMemory windows;
    // Neither 6 GiB nor 32 GiB fits into 32 bits, so a count cut down on the way would differ from
    // the expected one.
    windows.answer.dwAvailPhys = 6 * kGiB;
    windows.answer.dwTotalPhys = 32 * kGiB;
    const PhysicalMemory memory = WindowsPhysicalMemory(windows);
    EXPECT_EQ(memory.available, 6 * kGiB);
    EXPECT_EQ(memory.total, 32 * kGiB);
    // The length has to be filled in before the query, while both counts must arrive as zero. A
    // query that fills in nothing then leaves zeros and not stray values.
    EXPECT_NE(windows.seen.dwLength, 0u);
    EXPECT_EQ(windows.seen.dwTotalPhys, 0u);
    EXPECT_EQ(windows.seen.dwAvailPhys, 0u);
}

}  // namespace
}  // namespace youbi
