// The Windows description rules. The record and the registry come from the query
// interface, so these rules run and are tested on every platform.
#include <array>
#include <cstring>

#include "platform/system/internal/os_description.h"
#include "platform/system/system_texts.h"

namespace youbi {
namespace {

constexpr const char* kProductOptionsKey = "SYSTEM\\CurrentControlSet\\Control\\ProductOptions";
constexpr const char* kHotfixQ246009Key =
    "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Hotfix\\Q246009";
constexpr std::uint32_t kProductTypeBufferSize = 255;

// "%d" of the platform's formatter: the 32 bits read as a signed number.
std::string SignedDecimal(std::uint32_t value) {
    // A value of 0xFFFFFFFF comes out as "-1".
    return std::to_string(static_cast<std::int32_t>(value));
}

// The service pack text up to its terminator, never past the end of the field.
std::string ServicePackText(const OsVersionInfoEx& info) {
    // A text that fills the whole field has no terminator, and strnlen then stops at the field's
    // size.
    const std::size_t length = strnlen(info.szCSDVersion, sizeof info.szCSDVersion);
    return std::string(info.szCSDVersion, length);
}

// Only the letters a to z are folded, independent of the locale; all other bytes must match
// exactly.
bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'a' && x <= 'z') {
            x = static_cast<char>(x - 'a' + 'A');
        }
        if (y >= 'a' && y <= 'z') {
            y = static_cast<char>(y - 'a' + 'A');
        }
        if (x != y) {
            return false;
        }
    }
    return true;
}

// Sets the whole text rather than adding to it. A version other than 4.0, 4.10 and 4.90 leaves the
// caller's "Unknown" in place. The release letter is the second character of the service pack
// field, so " B" on 4.0 gives "Microsoft Windows 95 OSR2 ".
void AppendWindows9xName(const OsVersionInfoEx& info, std::string& description) {
    const char marker = info.szCSDVersion[1];
    if (info.dwMajorVersion == 4 && info.dwMinorVersion == 0) {
        description = "Microsoft Windows 95 ";
        if (marker == 'C' || marker == 'B') {
            description += "OSR2 ";
        }
    } else if (info.dwMajorVersion == 4 && info.dwMinorVersion == 10) {
        description = "Microsoft Windows 98 ";
        if (marker == 'A') {
            description += "SE ";
        }
    } else if (info.dwMajorVersion == 4 && info.dwMinorVersion == 90) {
        description = "Microsoft Windows Millennium Edition";
    }
}

const char* NtBaseText(const OsVersionInfoEx& info) {
    if (info.dwMajorVersion == 5 && info.dwMinorVersion == 2) {
        return "Microsoft Windows .NET Server 2003 family, ";
    }
    if (info.dwMajorVersion == 5 && info.dwMinorVersion == 1) {
        return "Microsoft Windows XP ";
    }
    if (info.dwMajorVersion == 5 && info.dwMinorVersion == 0) {
        return "Microsoft Windows 2000 ";
    }
    // Reached only after the three known 5.x versions, so everything up to major version 4 is NT,
    // while 5.3 or 6.0 falls through to the text with the question mark.
    if (info.dwMajorVersion <= 4) {
        return "Microsoft Windows NT ";
    }
    return "Windows NT product family? ";
}

// Needs the product type and suite fields, so it is called only when the extended query succeeded.
// The texts end in a blank because the service pack or build part follows directly.
const char* ExtendedProductText(const OsVersionInfoEx& info) {
    const std::uint16_t suite = info.wSuiteMask;
    if (info.wProductType == kVerNtWorkstation) {
        if (info.dwMajorVersion == 4) {
            return "Workstation 4.0 ";
        }
        return (suite & kVerSuitePersonal) != 0 ? "Home Edition " : "Professional ";
    }
    if (info.wProductType == kVerNtServer) {
        if (info.dwMajorVersion == 5 && info.dwMinorVersion == 2) {
            // Datacenter is tested before Enterprise, so a mask with both bits set is named
            // Datacenter.
            if ((suite & kVerSuiteDatacenter) != 0) {
                return "Datacenter Edition ";
            }
            if ((suite & kVerSuiteEnterprise) != 0) {
                return "Enterprise Edition ";
            }
            if (suite == kVerSuiteBlade) {
                return "Web Edition ";
            }
            return "Standard Edition ";
        }
        if (info.dwMajorVersion == 5 && info.dwMinorVersion == 0) {
            if ((suite & kVerSuiteDatacenter) != 0) {
                return "Datacenter Server ";
            }
            if ((suite & kVerSuiteEnterprise) != 0) {
                return "Advanced Server ";
            }
            return "Server ";
        }
        return (suite & kVerSuiteEnterprise) != 0 ? "Server 4.0, Enterprise Edition "
                                                  : "Server 4.0 ";
    }
    // Any other product type adds nothing, and the build part then follows the base name.
    return "";
}

// Older NT releases answer only the basic record; their product type lives in the
// registry. False when the key or the value cannot be read: the description then ends with
// what it has, without a build part.
bool AppendRegistryProductText(const WindowsSystemQuery& system, const OsVersionInfoEx& info,
                               std::string& description) {
    RegistryKey key = 0;
    if (!system.OpenRegistryKey(kProductOptionsKey, key)) {
        return false;
    }
    std::array<unsigned char, kProductTypeBufferSize> buffer{};
    // Goes in as the buffer's capacity and is read afterwards as the length of the value.
    std::uint32_t size = kProductTypeBufferSize;
    bool read = false;
    try {
        read = system.QueryRegistryValue(key, "ProductType", buffer.data(), size);
    } catch (...) {
        // The key is a plain handle without an owner object, so it has to be closed here before
        // the exception travels on; the normal path closes it below.
        system.CloseRegistryKey(key);
        throw;
    }
    system.CloseRegistryKey(key);
    // A size beyond the buffer is refused, because the loop below uses it as its bound.
    if (!read || size > kProductTypeBufferSize) {
        return false;
    }
    std::string productType;
    // Ends at the first zero byte or at the reported size, so a value stored without a terminator
    // is read correctly. Folding to upper case lets "ServerNT" match "SERVERNT".
    for (std::uint32_t i = 0; i < size && buffer[i] != 0; ++i) {
        char c = static_cast<char>(buffer[i]);
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
        productType += c;
    }
    if (productType == "WINNT") {
        description += "Workstation ";
    } else if (productType == "LANMANNT") {
        description += "Server ";
    } else if (productType == "SERVERNT") {
        description += "Advanced Server ";
    }
    // Added even when the product type is none of the three. Workstation on version 4.0 gives
    // "Workstation 4.0 ".
    description +=
        SignedDecimal(info.dwMajorVersion) + "." + SignedDecimal(info.dwMinorVersion) + " ";
    return true;
}

void AppendBuildText(const WindowsSystemQuery& system, const OsVersionInfoEx& info,
                     std::string& description) {
    const std::string servicePack = ServicePackText(info);
    // Only the low 16 bits count as the build: 0x04000565 is shown as 1381.
    const std::string build = std::to_string(info.dwBuildNumber & 0xFFFFu);
    if (info.dwMajorVersion == 4 && EqualIgnoringAsciiCase(servicePack, "Service Pack 6")) {
        RegistryKey key = 0;
        // Being able to open the key is the whole test, and no value is read from it. If it is
        // absent, the text falls through to the plain "Service Pack 6" below.
        if (system.OpenRegistryKey(kHotfixQ246009Key, key)) {
            description += "Service Pack 6a (Build " + build + ")";
            system.CloseRegistryKey(key);
            return;
        }
    }
    // For Windows 2000 Professional the finished text is "Microsoft Windows 2000 Professional
    // Service Pack 4 (Build 2195)".
    description += servicePack + " (Build " + build + ")";
}

}  // namespace

// With an unknown identifier DescribeBasicWindows keeps its empty platformText, and its
// description starts with " Version".
void PlatformName(std::uint32_t platformId, std::string& platformText) {
    switch (platformId) {
        case kVerPlatformWin32s:
            platformText = "Windows 3.1";
            break;
        case kVerPlatformWin32Windows:
            platformText = "Windows 95";
            break;
        case kVerPlatformWin32Nt:
            platformText = "Windows NT";
            break;
        default:
            break;
    }
}

// Builds the text from left to right: base name, product, then service pack and build. "Unknown"
// is set first and remains when both queries fail, when the platform identifier is not known, or
// when a Windows 9x version has no name here.
void DescribeDetailedWindows(const WindowsSystemQuery& system, std::string& description) {
    description = "Unknown";
    OsVersionInfoEx info{};
    // The size field tells the query which form of the record is wanted. The extended form is
    // tried first; if that is refused, the same record is offered again with the smaller size.
    info.dwOSVersionInfoSize = kOsVersionInfoExSize;
    const bool extended = system.QueryVersionEx(info);
    if (!extended) {
        info.dwOSVersionInfoSize = kOsVersionInfoSize;
        if (!system.QueryVersionEx(info)) {
            return;
        }
    }
    switch (info.dwPlatformId) {
        case kVerPlatformWin32s:
            description = "Microsoft Win32s";
            return;
        case kVerPlatformWin32Windows:
            AppendWindows9xName(info, description);
            return;
        case kVerPlatformWin32Nt:
            break;
        default:
            return;
    }
    description = NtBaseText(info);
    // Without the extended form the product fields hold no answer, so the registry supplies the
    // product type. If that fails, the base name alone is the result.
    if (extended) {
        description += ExtendedProductText(info);
    } else if (!AppendRegistryProductText(system, info, description)) {
        return;
    }
    AppendBuildText(system, info, description);
}

void DescribeBasicWindows(const WindowsSystemQuery& system, std::string& description) {
    OsVersionInfoEx info{};
    info.dwOSVersionInfoSize = kOsVersionInfoSize;
    // A failed query leaves the record zeroed, which still makes a text.
    if (!system.QueryVersionEx(info)) {
        // Also discards anything a failed query may have written. The zeroed record gives "Windows
        // 3.1 Version 0.0 (Build 0 : )".
        info = OsVersionInfoEx{};
    }
    std::string platformText;
    PlatformName(info.dwPlatformId, platformText);
    // The build number is printed whole here, high word included: 0x040A08AE appears as 67766446,
    // where AppendBuildText would show 2222.
    description = platformText + " Version " + SignedDecimal(info.dwMajorVersion) + "." +
                  SignedDecimal(info.dwMinorVersion) + " (Build " +
                  SignedDecimal(info.dwBuildNumber) + " : " + ServicePackText(info) + ")";
}

}  // namespace youbi
