// The Windows system behind the system texts: the calls the texts rely on, with the
// records mapped onto the plain structs of windows_system_query.h. Linked with version.lib
// and advapi32.lib.

#include <windows.h>
#include <winver.h>

#include <cstring>
#include <vector>

#include "platform/system/internal/windows_system_query.h"

namespace youbi {
namespace {

std::wstring Widen(const std::string& text, UINT codePage, DWORD flags) {
    if (text.empty()) {
        return std::wstring();
    }
    const int length = ::MultiByteToWideChar(codePage, flags, text.data(),
                                             static_cast<int>(text.size()), nullptr, 0);
    if (length <= 0) {
        return std::wstring();
    }
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(codePage, flags, text.data(), static_cast<int>(text.size()), wide.data(),
                          length);
    return wide;
}

std::string Narrow(const std::wstring& wide, UINT codePage, bool& lossy) {
    lossy = false;
    if (wide.empty()) {
        return std::string();
    }
    BOOL usedDefault = FALSE;
    // CP_UTF8 takes neither a default character nor the no-best-fit flag.
    const bool ansi = codePage != CP_UTF8;
    const DWORD flags = ansi ? WC_NO_BEST_FIT_CHARS : 0;
    const int length =
        ::WideCharToMultiByte(codePage, flags, wide.data(), static_cast<int>(wide.size()), nullptr,
                              0, nullptr, ansi ? &usedDefault : nullptr);
    if (length <= 0) {
        lossy = true;
        return std::string();
    }
    std::string text(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(codePage, flags, wide.data(), static_cast<int>(wide.size()), text.data(),
                          length, nullptr, ansi ? &usedDefault : nullptr);
    lossy = usedDefault != FALSE;
    return text;
}

// The ANSI calls take paths in the ANSI code page. A path that code page cannot spell
// would name a different file, so such a path counts as one without a version block.
bool AnsiPath(const std::string& utf8Path, std::string& ansiPath) {
    const std::wstring wide = Widen(utf8Path, CP_UTF8, MB_ERR_INVALID_CHARS);
    if (wide.empty()) {
        return false;
    }
    bool lossy = false;
    ansiPath = Narrow(wide, CP_ACP, lossy);
    return !lossy && !ansiPath.empty();
}

#if defined(_MSC_VER)
#pragma warning(push)
#pragma warning(disable : 4996)  // GetVersionExA is deprecated, but it is the call we rely on
#elif defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#endif
BOOL QueryVersion(OSVERSIONINFOEXA& native) {
    return ::GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&native));
}
#if defined(_MSC_VER)
#pragma warning(pop)
#elif defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

class RealWindowsSystem final : public WindowsSystemQuery {
  public:
    bool QueryVersionEx(OsVersionInfoEx& info) const override {
        const bool extended = info.dwOSVersionInfoSize == kOsVersionInfoExSize;
        OSVERSIONINFOEXA native{};
        native.dwOSVersionInfoSize = extended ? sizeof(OSVERSIONINFOEXA) : sizeof(OSVERSIONINFOA);
        if (!QueryVersion(native)) {
            return false;
        }
        info.dwMajorVersion = native.dwMajorVersion;
        info.dwMinorVersion = native.dwMinorVersion;
        info.dwBuildNumber = native.dwBuildNumber;
        info.dwPlatformId = native.dwPlatformId;
        static_assert(sizeof info.szCSDVersion == sizeof native.szCSDVersion);
        std::memcpy(info.szCSDVersion, native.szCSDVersion, sizeof info.szCSDVersion);
        if (extended) {
            info.wServicePackMajor = native.wServicePackMajor;
            info.wServicePackMinor = native.wServicePackMinor;
            info.wSuiteMask = native.wSuiteMask;
            info.wProductType = native.wProductType;
        }
        return true;
    }

    bool OpenRegistryKey(const std::string& subKey, RegistryKey& key) const override {
        HKEY handle = nullptr;
        if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, subKey.c_str(), 0, KEY_QUERY_VALUE, &handle) !=
            ERROR_SUCCESS) {
            return false;
        }
        key = reinterpret_cast<RegistryKey>(handle);
        return true;
    }

    bool QueryRegistryValue(RegistryKey key, const std::string& valueName, unsigned char* data,
                            std::uint32_t& size) const override {
        DWORD stored = size;
        const LONG result = ::RegQueryValueExA(reinterpret_cast<HKEY>(key), valueName.c_str(),
                                               nullptr, nullptr, data, &stored);
        size = stored;
        return result == ERROR_SUCCESS;
    }

    void CloseRegistryKey(RegistryKey key) const override {
        ::RegCloseKey(reinterpret_cast<HKEY>(key));
    }

    void QueryMemoryStatus(MemoryStatus& status) const override {
        // The extended record counts in 64 bits on every Windows, and GlobalMemoryStatus's
        // record clamps to 4 GiB - 1 in a 32-bit program.
        MEMORYSTATUSEX native{};
        native.dwLength = sizeof native;
        if (!::GlobalMemoryStatusEx(&native)) {
            return;
        }
        status.dwMemoryLoad = native.dwMemoryLoad;
        status.dwTotalPhys = native.ullTotalPhys;
        status.dwAvailPhys = native.ullAvailPhys;
        status.dwTotalPageFile = native.ullTotalPageFile;
        status.dwAvailPageFile = native.ullAvailPageFile;
        status.dwTotalVirtual = native.ullTotalVirtual;
        status.dwAvailVirtual = native.ullAvailVirtual;
    }

    std::uint32_t FileVersionInfoSize(const std::string& path) const override {
        std::string ansiPath;
        if (!AnsiPath(path, ansiPath)) {
            return 0;
        }
        DWORD unused = 0;
        return ::GetFileVersionInfoSizeA(ansiPath.c_str(), &unused);
    }

    bool ReadFileVersionInfo(const std::string& path, std::uint32_t size,
                             void* data) const override {
        std::string ansiPath;
        if (!AnsiPath(path, ansiPath)) {
            return false;
        }
        return ::GetFileVersionInfoA(ansiPath.c_str(), 0, size, data) != FALSE;
    }

    bool QueryVersionValue(const void* block, const std::string& subBlock, const void*& value,
                           std::uint32_t& length) const override {
        LPVOID found = nullptr;
        UINT foundLength = 0;
        if (!::VerQueryValueA(block, subBlock.c_str(), &found, &foundLength)) {
            return false;
        }
        value = found;
        length = foundLength;
        return true;
    }
};

}  // namespace

const WindowsSystemQuery& WindowsSystem() {
    static const RealWindowsSystem system;
    return system;
}

std::string AnsiToUtf8(const std::string& ansi) {
    bool lossy = false;
    return Narrow(Widen(ansi, CP_ACP, 0), CP_UTF8, lossy);
}

}  // namespace youbi
