// The Windows records and calls that the system texts rely on, as plain structs and an
// interface, so that the decisions over them can be tested on any platform.
#pragma once

#include <cstdint>
#include <string>

namespace youbi {

inline constexpr std::uint32_t kVerPlatformWin32s = 0;
inline constexpr std::uint32_t kVerPlatformWin32Windows = 1;
inline constexpr std::uint32_t kVerPlatformWin32Nt = 2;

inline constexpr std::uint16_t kVerSuiteEnterprise = 0x0002;
inline constexpr std::uint16_t kVerSuiteDatacenter = 0x0080;
inline constexpr std::uint16_t kVerSuitePersonal = 0x0200;
inline constexpr std::uint16_t kVerSuiteBlade = 0x0400;

inline constexpr std::uint8_t kVerNtWorkstation = 1;
inline constexpr std::uint8_t kVerNtServer = 3;

inline constexpr std::uint32_t kOsVersionInfoExSize = 156;
inline constexpr std::uint32_t kOsVersionInfoSize = 148;

// OSVERSIONINFOEXA; the first 148 bytes are OSVERSIONINFOA.
struct OsVersionInfoEx {
    std::uint32_t dwOSVersionInfoSize = 0;
    std::uint32_t dwMajorVersion = 0;
    std::uint32_t dwMinorVersion = 0;
    std::uint32_t dwBuildNumber = 0;
    std::uint32_t dwPlatformId = 0;
    char szCSDVersion[128] = {};  // ANSI text, meant to be zero-terminated
    std::uint16_t wServicePackMajor = 0;
    std::uint16_t wServicePackMinor = 0;
    std::uint16_t wSuiteMask = 0;
    std::uint8_t wProductType = 0;
    std::uint8_t wReserved = 0;
};
static_assert(sizeof(OsVersionInfoEx) == kOsVersionInfoExSize);

// MEMORYSTATUSEX, in the older record's order. The byte counts are held at 64 bits: the 32-bit
// fields of old builds cannot describe a machine with 4 GiB or more, and SIZE_T is 64 bits wide on
// 64-bit Windows.
struct MemoryStatus {
    std::uint32_t dwLength = 0;
    std::uint32_t dwMemoryLoad = 0;
    std::uint64_t dwTotalPhys = 0;
    std::uint64_t dwAvailPhys = 0;
    std::uint64_t dwTotalPageFile = 0;
    std::uint64_t dwAvailPageFile = 0;
    std::uint64_t dwTotalVirtual = 0;
    std::uint64_t dwAvailVirtual = 0;
};

using RegistryKey = std::uintptr_t;

// The methods are named apart from the calls they stand for: windows.h defines most of those
// names as macros, which would rename the methods in some translation units only.
class WindowsSystemQuery {
  public:
    virtual ~WindowsSystemQuery() = default;
    // GetVersionExA; reads info.dwOSVersionInfoSize to choose the record. True when filled.
    virtual bool QueryVersionEx(OsVersionInfoEx& info) const = 0;
    // RegOpenKeyExA under HKEY_LOCAL_MACHINE for KEY_QUERY_VALUE. True when opened.
    virtual bool OpenRegistryKey(const std::string& subKey, RegistryKey& key) const = 0;
    // RegQueryValueExA: size holds the buffer's size and comes back as the bytes stored.
    virtual bool QueryRegistryValue(RegistryKey key, const std::string& valueName,
                                    unsigned char* data, std::uint32_t& size) const = 0;
    virtual void CloseRegistryKey(RegistryKey key) const = 0;
    // GlobalMemoryStatusEx; status.dwLength is set by the caller. Left as it is on failure.
    virtual void QueryMemoryStatus(MemoryStatus& status) const = 0;
    // GetFileVersionInfoSizeA: 0 when the file has no version block.
    virtual std::uint32_t FileVersionInfoSize(const std::string& path) const = 0;
    // GetFileVersionInfoA into a buffer of the size given.
    virtual bool ReadFileVersionInfo(const std::string& path, std::uint32_t size,
                                     void* data) const = 0;
    // VerQueryValueA over the block read by ReadFileVersionInfo.
    virtual bool QueryVersionValue(const void* block, const std::string& subBlock,
                                   const void*& value, std::uint32_t& length) const = 0;
};

#ifdef _WIN32
// The real system.
const WindowsSystemQuery& WindowsSystem();
// Text of the ANSI code page as UTF-8: the records and resources hold ANSI text.
std::string AnsiToUtf8(const std::string& ansi);
#endif

}  // namespace youbi
