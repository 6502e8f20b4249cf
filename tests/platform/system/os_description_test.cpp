#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <stdexcept>

#include "platform/system/internal/os_description.h"
#include "platform/system/support/fake_systems.h"
#include "platform/system/system_texts.h"

namespace youbi {
namespace {

constexpr const char* kProductOptions = "SYSTEM\\CurrentControlSet\\Control\\ProductOptions";
constexpr const char* kHotfix = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Hotfix\\Q246009";

OsVersionInfoEx Record(std::uint32_t platform, std::uint32_t major, std::uint32_t minor,
                       std::uint32_t build, const char* servicePack, std::uint8_t productType = 0,
                       std::uint16_t suite = 0) {
    OsVersionInfoEx info{};
    info.dwPlatformId = platform;
    info.dwMajorVersion = major;
    info.dwMinorVersion = minor;
    info.dwBuildNumber = build;
    std::strncpy(info.szCSDVersion, servicePack, sizeof info.szCSDVersion);
    info.wProductType = productType;
    info.wSuiteMask = suite;
    return info;
}

// A registry value as the fake hands it back: its bytes, or a failed read.
struct RegistryValue {
    bool readable = true;
    std::string bytes;
    std::optional<std::uint32_t> reportedSize;  // what the read claims to have stored
};

// Windows as a test wants it: which records the version query fills, which keys open, and
// a count of keys left open.
class FakeWindows : public testing::QuietWindows {
  public:
    std::optional<OsVersionInfoEx> extended;  // answer to the 156-byte query
    std::optional<OsVersionInfoEx> basic;     // answer to the 148-byte query
    std::map<std::string, RegistryValue> keys;
    bool throwOnRegistryRead = false;
    bool throwOnVersion = false;

    mutable int openKeys = 0;
    mutable std::vector<std::uint32_t> versionQueries;

    bool QueryVersionEx(OsVersionInfoEx& info) const override {
        versionQueries.push_back(info.dwOSVersionInfoSize);
        if (throwOnVersion) {
            throw std::runtime_error("version query");
        }
        const std::optional<OsVersionInfoEx>& answer =
            info.dwOSVersionInfoSize == kOsVersionInfoExSize ? extended : basic;
        if (!answer) {
            return false;
        }
        const std::uint32_t size = info.dwOSVersionInfoSize;
        std::memcpy(&info, &*answer, size);
        info.dwOSVersionInfoSize = size;
        return true;
    }
    bool OpenRegistryKey(const std::string& subKey, RegistryKey& key) const override {
        const auto found = keys.find(subKey);
        if (found == keys.end()) {
            return false;
        }
        key = reinterpret_cast<RegistryKey>(&found->second);
        ++openKeys;
        return true;
    }
    bool QueryRegistryValue(RegistryKey key, const std::string& valueName, unsigned char* data,
                            std::uint32_t& size) const override {
        if (throwOnRegistryRead) {
            throw std::runtime_error("registry read");
        }
        const auto& value = *reinterpret_cast<const RegistryValue*>(key);
        if (!value.readable || valueName != "ProductType" || value.bytes.size() > size) {
            return false;
        }
        std::memcpy(data, value.bytes.data(), value.bytes.size());
        size = value.reportedSize.value_or(static_cast<std::uint32_t>(value.bytes.size()));
        return true;
    }
    void CloseRegistryKey(RegistryKey) const override { --openKeys; }
};

// A registry string value as Windows stores it, terminator included.
RegistryValue Text(std::string text) {
    return RegistryValue{true, text + '\0', std::nullopt};
}

struct DetailedCase {
    const char* name;
    std::optional<OsVersionInfoEx> extended;
    std::optional<OsVersionInfoEx> basic;
    std::map<std::string, RegistryValue> keys;
    const char* expected;
};

void PrintTo(const DetailedCase& row, std::ostream* out) {
    *out << row.name;
}

class DetailedDescription : public ::testing::TestWithParam<DetailedCase> {};

TEST_P(DetailedDescription, BuildsTheTextFromRecordAndRegistry) {
    const DetailedCase& row = GetParam();
    FakeWindows windows;
    windows.extended = row.extended;
    windows.basic = row.basic;
    windows.keys = row.keys;
    std::string description = "stale";
    DescribeDetailedWindows(windows, description);
    EXPECT_EQ(description, row.expected);
    EXPECT_EQ(windows.openKeys, 0) << "every key that is opened is closed again";
}

const OsVersionInfoEx kXpSp2 = Record(2, 5, 1, 2600, "Service Pack 2", kVerNtWorkstation);
const OsVersionInfoEx kNt4Sp5 = Record(2, 4, 0, 1381, "Service Pack 5");
const OsVersionInfoEx kNt4Sp6 = Record(2, 4, 0, 1381, "Service Pack 6", kVerNtWorkstation);

OsVersionInfoEx WithSuite(OsVersionInfoEx info, std::uint8_t productType, std::uint16_t suite) {
    info.wProductType = productType;
    info.wSuiteMask = suite;
    return info;
}

INSTANTIATE_TEST_SUITE_P(
    WindowsRecords, DetailedDescription,
    ::testing::Values(
        DetailedCase{"XpProfessional",
                     kXpSp2,
                     kXpSp2,
                     {},
                     "Microsoft Windows XP Professional Service Pack 2 (Build 2600)"},
        DetailedCase{"XpHomeFromPersonalSuiteBit",
                     WithSuite(kXpSp2, kVerNtWorkstation, kVerSuitePersonal | 0x0100),
                     std::nullopt,
                     {},
                     "Microsoft Windows XP Home Edition Service Pack 2 (Build 2600)"},
        DetailedCase{"Server2003WebEditionNeedsBladeBitAlone",
                     Record(2, 5, 2, 3790, "Service Pack 1", kVerNtServer, 0x0410),
                     std::nullopt,
                     {},
                     "Microsoft Windows .NET Server 2003 family, Standard Edition Service Pack 1 "
                     "(Build 3790)"},
        DetailedCase{"Server2003WebEdition",
                     Record(2, 5, 2, 3790, "", kVerNtServer, kVerSuiteBlade),
                     std::nullopt,
                     {},
                     "Microsoft Windows .NET Server 2003 family, Web Edition  (Build 3790)"},
        DetailedCase{"Server2003DatacenterWinsOverEnterprise",
                     Record(2, 5, 2, 3790, "", kVerNtServer, 0x0082),
                     std::nullopt,
                     {},
                     "Microsoft Windows .NET Server 2003 family, Datacenter Edition  (Build 3790)"},
        DetailedCase{"Server2003Enterprise",
                     Record(2, 5, 2, 3790, "", kVerNtServer, kVerSuiteEnterprise | kVerSuiteBlade),
                     std::nullopt,
                     {},
                     "Microsoft Windows .NET Server 2003 family, Enterprise Edition  (Build 3790)"},
        DetailedCase{"Windows2000DatacenterServer",
                     Record(2, 5, 0, 2195, "Service Pack 4", kVerNtServer, 0x0082),
                     std::nullopt,
                     {},
                     "Microsoft Windows 2000 Datacenter Server Service Pack 4 (Build 2195)"},
        DetailedCase{"Windows2000AdvancedServer",
                     Record(2, 5, 0, 2195, "Service Pack 4", kVerNtServer, kVerSuiteEnterprise),
                     std::nullopt,
                     {},
                     "Microsoft Windows 2000 Advanced Server Service Pack 4 (Build 2195)"},
        DetailedCase{"Windows2000Server",
                     Record(2, 5, 0, 2195, "Service Pack 4", kVerNtServer),
                     std::nullopt,
                     {},
                     "Microsoft Windows 2000 Server Service Pack 4 (Build 2195)"},
        DetailedCase{"Windows2000DomainControllerGetsNoProductText",
                     Record(2, 5, 0, 2195, "Service Pack 4", 2),
                     std::nullopt,
                     {},
                     "Microsoft Windows 2000 Service Pack 4 (Build 2195)"},
        DetailedCase{"Nt4EnterpriseServerWithoutHotfixKey",
                     Record(2, 4, 0, 1381, "Service Pack 6", kVerNtServer, kVerSuiteEnterprise),
                     std::nullopt,
                     {},
                     "Microsoft Windows NT Server 4.0, Enterprise Edition Service Pack 6 (Build "
                     "1381)"},
        DetailedCase{"NewerServerFallsIntoTheNt4ServerText",
                     Record(2, 6, 1, 7601, "Service Pack 1", kVerNtServer),
                     std::nullopt,
                     {},
                     "Windows NT product family? Server 4.0 Service Pack 1 (Build 7601)"},
        DetailedCase{"Windows8EmptyServicePackLeavesTwoBlanks",
                     Record(2, 6, 2, 9200, "", kVerNtWorkstation),
                     std::nullopt,
                     {},
                     "Windows NT product family? Professional  (Build 9200)"},
        DetailedCase{"Nt4ServicePack6WithHotfixIsServicePack6a",
                     kNt4Sp6,
                     std::nullopt,
                     {{kHotfix, {}}},
                     "Microsoft Windows NT Workstation 4.0 Service Pack 6a (Build 1381)"},
        DetailedCase{"Nt4ServicePack6ComparedIgnoringCase",
                     Record(2, 4, 0, 1381, "SERVICE pack 6", kVerNtWorkstation),
                     std::nullopt,
                     {{kHotfix, {}}},
                     "Microsoft Windows NT Workstation 4.0 Service Pack 6a (Build 1381)"},
        DetailedCase{"Nt4ServicePack6WithoutHotfixKeepsItsText",
                     kNt4Sp6,
                     std::nullopt,
                     {},
                     "Microsoft Windows NT Workstation 4.0 Service Pack 6 (Build 1381)"},
        DetailedCase{"HotfixKeyMattersOnlyForMajorVersion4",
                     Record(2, 5, 0, 2195, "Service Pack 6", kVerNtWorkstation),
                     std::nullopt,
                     {{kHotfix, {}}},
                     "Microsoft Windows 2000 Professional Service Pack 6 (Build 2195)"},
        DetailedCase{"Nt4BasicOnlyTakesProductTypeFromRegistry",
                     std::nullopt,
                     kNt4Sp5,
                     {{kProductOptions, Text("WinNT")}},
                     "Microsoft Windows NT Workstation 4.0 Service Pack 5 (Build 1381)"},
        DetailedCase{"RegistryLanmanNtIsServer",
                     std::nullopt,
                     kNt4Sp5,
                     {{kProductOptions, Text("LanmanNT")}},
                     "Microsoft Windows NT Server 4.0 Service Pack 5 (Build 1381)"},
        DetailedCase{"RegistryServerNtIsAdvancedServer",
                     std::nullopt,
                     kNt4Sp5,
                     {{kProductOptions, Text("ServerNT")}},
                     "Microsoft Windows NT Advanced Server 4.0 Service Pack 5 (Build 1381)"},
        DetailedCase{"RegistryOtherProductTypeAddsOnlyTheVersion",
                     std::nullopt,
                     kNt4Sp5,
                     {{kProductOptions, Text("WinNTX")}},
                     "Microsoft Windows NT 4.0 Service Pack 5 (Build 1381)"},
        DetailedCase{"RegistryValueWithoutTerminatorIsTakenWhole",
                     std::nullopt,
                     kNt4Sp5,
                     {{kProductOptions, RegistryValue{true, "WINNT", std::nullopt}}},
                     "Microsoft Windows NT Workstation 4.0 Service Pack 5 (Build 1381)"},
        DetailedCase{
            "RegistryValueEndsAtItsFirstZeroByte",
            std::nullopt,
            kNt4Sp5,
            {{kProductOptions, RegistryValue{true, std::string("WinNT\0junk", 10), std::nullopt}}},
            "Microsoft Windows NT Workstation 4.0 Service Pack 5 (Build 1381)"},
        DetailedCase{"ProductOptionsKeyMissingStopsAfterTheBaseText",
                     std::nullopt,
                     kNt4Sp5,
                     {},
                     "Microsoft Windows NT "},
        DetailedCase{"ProductTypeUnreadableStopsAfterTheBaseText",
                     std::nullopt,
                     kNt4Sp5,
                     {{kProductOptions, RegistryValue{false, "", std::nullopt}}},
                     "Microsoft Windows NT "},
        DetailedCase{"ProductTypeSizeAbove255StopsAfterTheBaseText",
                     std::nullopt,
                     kNt4Sp5,
                     {{kProductOptions, RegistryValue{true, "WinNT", 256}}},
                     "Microsoft Windows NT "},
        DetailedCase{"BasicOnlyXpTakesTheRegistryPath",
                     std::nullopt,
                     kXpSp2,
                     {{kProductOptions, Text("WinNT")}},
                     "Microsoft Windows XP Workstation 5.1 Service Pack 2 (Build 2600)"},
        DetailedCase{"BuildNumberKeepsOnlyItsLow16Bits",
                     Record(2, 5, 1, 0x12340A28, "Service Pack 2", kVerNtWorkstation),
                     std::nullopt,
                     {},
                     "Microsoft Windows XP Professional Service Pack 2 (Build 2600)"},
        DetailedCase{"Windows98SecondEdition",
                     Record(1, 4, 10, 0x040A08AE, " A "),
                     std::nullopt,
                     {},
                     "Microsoft Windows 98 SE "},
        DetailedCase{"Windows98FirstEdition",
                     Record(1, 4, 10, 0x040A07CE, " B"),
                     std::nullopt,
                     {},
                     "Microsoft Windows 98 "},
        DetailedCase{"Windows95Osr2FromC",
                     Record(1, 4, 0, 950, " C"),
                     std::nullopt,
                     {},
                     "Microsoft Windows 95 OSR2 "},
        DetailedCase{"Windows95Osr2FromB",
                     Record(1, 4, 0, 950, " B"),
                     std::nullopt,
                     {},
                     "Microsoft Windows 95 OSR2 "},
        DetailedCase{"Windows95FirstRelease",
                     Record(1, 4, 0, 950, " A"),
                     std::nullopt,
                     {},
                     "Microsoft Windows 95 "},
        DetailedCase{"WindowsMillennium",
                     Record(1, 4, 90, 3000, " "),
                     std::nullopt,
                     {},
                     "Microsoft Windows Millennium Edition"},
        DetailedCase{
            "Windows9xUnknownVersion", Record(1, 4, 3, 0, ""), std::nullopt, {}, "Unknown"},
        DetailedCase{"Win32s", Record(0, 3, 10, 0, ""), std::nullopt, {}, "Microsoft Win32s"},
        DetailedCase{"UnknownPlatform", Record(3, 5, 1, 2600, ""), std::nullopt, {}, "Unknown"},
        DetailedCase{"BothVersionQueriesFail", std::nullopt, std::nullopt, {}, "Unknown"}),
    [](const ::testing::TestParamInfo<DetailedCase>& info) { return info.param.name; });

TEST(DetailedDescriptionQueries, TriesTheExtendedRecordFirstThenTheBasicOne) {
    FakeWindows windows;
    std::string description;
    DescribeDetailedWindows(windows, description);
    EXPECT_EQ(windows.versionQueries, (std::vector<std::uint32_t>{156, 148}));
}

TEST(DetailedDescriptionQueries, ServicePackTextWithoutTerminatorStaysInsideItsField) {
    OsVersionInfoEx info = Record(2, 5, 1, 2600, "", kVerNtWorkstation);
    std::memset(info.szCSDVersion, 'x', sizeof info.szCSDVersion);
    FakeWindows windows;
    windows.extended = info;
    std::string description;
    DescribeDetailedWindows(windows, description);
    EXPECT_EQ(description,
              "Microsoft Windows XP Professional " + std::string(128, 'x') + " (Build 2600)");
}

TEST(DetailedDescriptionQueries, RegistryErrorClosesTheKeyAndReachesTheCaller) {
    FakeWindows windows;
    windows.basic = kNt4Sp5;
    windows.keys = {{kProductOptions, Text("WinNT")}};
    windows.throwOnRegistryRead = true;
    std::string description;
    EXPECT_THROW(DescribeDetailedWindows(windows, description), std::runtime_error);
    EXPECT_EQ(windows.openKeys, 0);
}

struct BasicCase {
    const char* name;
    std::optional<OsVersionInfoEx> basic;
    const char* expected;
};

void PrintTo(const BasicCase& row, std::ostream* out) {
    *out << row.name;
}

class BasicDescription : public ::testing::TestWithParam<BasicCase> {};

TEST_P(BasicDescription, FormatsTheBasicRecord) {
    FakeWindows windows;
    windows.basic = GetParam().basic;
    std::string description = "stale";
    DescribeBasicWindows(windows, description);
    EXPECT_EQ(description, GetParam().expected);
    EXPECT_EQ(windows.versionQueries, std::vector<std::uint32_t>{148});
}

INSTANTIATE_TEST_SUITE_P(
    WindowsRecords, BasicDescription,
    ::testing::Values(BasicCase{"NtRecord", Record(2, 5, 1, 2600, "Service Pack 2"),
                                "Windows NT Version 5.1 (Build 2600 : Service Pack 2)"},
                      BasicCase{"BuildNumberIsPrintedWhole", Record(1, 4, 10, 0x040A08AE, " A "),
                                "Windows 95 Version 4.10 (Build 67766446 :  A )"},
                      BasicCase{"BuildNumberIsReadSignedLikePercentD",
                                Record(2, 6, 0, 0x80000001, ""),
                                "Windows NT Version 6.0 (Build -2147483647 : )"},
                      BasicCase{"Win32sPlatformName", Record(0, 3, 10, 0, ""),
                                "Windows 3.1 Version 3.10 (Build 0 : )"},
                      BasicCase{"UnknownPlatformHasNoName", Record(3, 1, 0, 7, "x"),
                                " Version 1.0 (Build 7 : x)"},
                      BasicCase{"FailedQueryReadsAsWin32sZeros", std::nullopt,
                                "Windows 3.1 Version 0.0 (Build 0 : )"}),
    [](const ::testing::TestParamInfo<BasicCase>& info) { return info.param.name; });

TEST(PlatformNameTest, NamesTheThreePlatformsAndLeavesOthersAlone) {
    const std::vector<std::pair<std::uint32_t, std::string>> names = {
        {0, "Windows 3.1"}, {1, "Windows 95"}, {2, "Windows NT"}};
    for (const auto& [id, name] : names) {
        std::string text = "before";
        PlatformName(id, text);
        EXPECT_EQ(text, name) << id;
    }
    for (const std::uint32_t id : {3u, 0xFFFFFFFFu}) {
        std::string text = "before";
        PlatformName(id, text);
        EXPECT_EQ(text, "before") << id;
    }
}

// The routines the fallback chain is made of, each either writing a text or raising.
std::function<void(std::string&)> Writes(std::string text) {
    return [text](std::string& out) { out = text; };
}
std::function<void(std::string&)> RaisesAfterWriting(std::string partial) {
    return [partial](std::string& out) {
        out = partial;
        throw std::runtime_error("query failed");
    };
}

TEST(DescriptionFallbacks, DetailedTextIsKeptEvenWhenItIsUnknown) {
    std::string description;
    DescribeWithFallbacks(Writes("Unknown"), Writes("basic"), kWindowsLastFallback, description);
    EXPECT_EQ(description, "Unknown");
}

TEST(DescriptionFallbacks, ErrorInDetailedSelectsBasic) {
    FakeWindows windows;
    windows.basic = Record(2, 5, 1, 2600, "Service Pack 2");
    std::string description;
    DescribeWithFallbacks(
        RaisesAfterWriting("Microsoft Windows XP "),
        [&windows](std::string& out) { DescribeBasicWindows(windows, out); }, kWindowsLastFallback,
        description);
    EXPECT_EQ(description, "Windows NT Version 5.1 (Build 2600 : Service Pack 2)");
}

TEST(DescriptionFallbacks, ErrorsInBothGiveTheLastFallback) {
    std::string description;
    DescribeWithFallbacks(RaisesAfterWriting("Unknown"), RaisesAfterWriting(" Version"),
                          kWindowsLastFallback, description);
    EXPECT_EQ(description, "Microsoft Windows");
    DescribeWithFallbacks(RaisesAfterWriting("Unknown"), RaisesAfterWriting(" Version"),
                          kPosixLastFallback, description);
    EXPECT_EQ(description, "Unknown");
}

TEST(DescriptionFallbacks, VersionQueryErrorRunsThroughTheWholeWindowsChain) {
    FakeWindows windows;
    windows.throwOnVersion = true;
    std::string description;
    DescribeWithFallbacks([&](std::string& out) { DescribeDetailedWindows(windows, out); },
                          [&](std::string& out) { DescribeBasicWindows(windows, out); },
                          kWindowsLastFallback, description);
    EXPECT_EQ(description, "Microsoft Windows");
}

const KernelIdentity kDebianKernel{"Linux", "6.1.0-18-amd64", "x86_64"};
constexpr const char* kDebianOsRelease =
    "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\n"
    "VERSION_ID=\"12\"\nVERSION=\"12 (bookworm)\"\nID=debian\n";

struct PosixCase {
    const char* name;
    std::map<std::string, std::string> files;
    std::optional<KernelIdentity> kernel;
    const char* expected;
};

void PrintTo(const PosixCase& row, std::ostream* out) {
    *out << row.name;
}

class PosixDescription : public ::testing::TestWithParam<PosixCase> {};

TEST_P(PosixDescription, JoinsDistributionAndKernel) {
    testing::FakePosix posix;
    posix.files = GetParam().files;
    posix.kernel = GetParam().kernel;
    std::string description = "stale";
    DescribeDetailedPosix(posix, description);
    EXPECT_EQ(description, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    LinuxSystems, PosixDescription,
    ::testing::Values(
        PosixCase{"PrettyNameAndKernel",
                  {{"/etc/os-release", kDebianOsRelease}},
                  kDebianKernel,
                  "Debian GNU/Linux 12 (bookworm) (Linux 6.1.0-18-amd64 x86_64)"},
        PosixCase{"VendorFileWhenEtcHasNone",
                  {{"/usr/lib/os-release", "PRETTY_NAME='Arch Linux'\n"}},
                  kDebianKernel,
                  "Arch Linux (Linux 6.1.0-18-amd64 x86_64)"},
        PosixCase{"EtcFileWinsOverVendorFile",
                  {{"/etc/os-release", "PRETTY_NAME=Local\n"},
                   {"/usr/lib/os-release", "PRETTY_NAME=Vendor\n"}},
                  std::nullopt,
                  "Local"},
        PosixCase{"NameAndVersionWithoutPrettyName",
                  {{"/etc/os-release", "NAME=\"Fedora Linux\"\nVERSION=\"39 (Workstation)\"\n"}},
                  kDebianKernel,
                  "Fedora Linux 39 (Workstation) (Linux 6.1.0-18-amd64 x86_64)"},
        PosixCase{"EmptyPrettyNameFallsBackToName",
                  {{"/etc/os-release", "PRETTY_NAME=\"\"\nNAME=Alpine\n"}},
                  std::nullopt,
                  "Alpine"},
        PosixCase{"FileNamingNothingIsLinux",
                  {{"/etc/os-release", "# nothing here\n"}},
                  std::nullopt,
                  "Linux"},
        PosixCase{
            "NoOsReleaseGivesTheKernelAlone", {}, kDebianKernel, "Linux 6.1.0-18-amd64 x86_64"},
        PosixCase{
            "EmptyKernelFieldsAreLeftOut", {}, KernelIdentity{"Linux", "6.1.0", ""}, "Linux 6.1.0"},
        PosixCase{"UnameFailingGivesTheDistributionAlone",
                  {{"/etc/os-release", kDebianOsRelease}},
                  std::nullopt,
                  "Debian GNU/Linux 12 (bookworm)"},
        PosixCase{"NothingKnownIsUnknown", {}, std::nullopt, "Unknown"}),
    [](const ::testing::TestParamInfo<PosixCase>& info) { return info.param.name; });

TEST(PosixBasicDescription, FormatsTheKernelIdentity) {
    testing::FakePosix posix;
    posix.kernel = kDebianKernel;
    std::string description;
    DescribeBasicPosix(posix, description);
    EXPECT_EQ(description, "Linux Version 6.1.0-18-amd64 (x86_64)");
    posix.kernel.reset();
    DescribeBasicPosix(posix, description);
    EXPECT_EQ(description, " Version  ()");
}

}  // namespace
}  // namespace youbi
