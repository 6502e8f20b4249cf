/*
 * Loads a file's version block through the query interface, looks up the file version string in it
 * and copies that text out before the block is freed. On each early return versionText stays as
 * the caller passed it.
 */
#include "platform/system/internal/windows_version_record.h"

#include <cstring>
#include <functional>
#include <vector>

#include "platform/system/internal/version_record_format.h"

namespace youbi {

void ReadWindowsFileVersion(const WindowsSystemQuery& system, const std::string& path,
                            std::string& versionText) {
    const std::uint32_t size = system.FileVersionInfoSize(path);
    if (size == 0) {
        return;
    }
    // The vector frees the block on every way out, exceptions included.
    std::vector<unsigned char> block(size);
    system.ReadFileVersionInfo(path, size, block.data());
    const void* value = nullptr;
    std::uint32_t length = 0;
    // On success value is expected to point into block, so the text must be copied while block
    // lives.
    if (!system.QueryVersionValue(block.data(), std::string(kFileVersionQuery), value, length)) {
        return;
    }
    const auto* text = static_cast<const unsigned char*>(value);
    const unsigned char* const begin = block.data();
    const unsigned char* const end = begin + block.size();
    // std::less orders even unrelated pointers, which the built-in comparison does not promise.
    // Past this test at least one byte is available.
    if (text == nullptr || std::less<>()(text, begin) || !std::less<>()(text, end)) {
        return;
    }
    const auto available = static_cast<std::size_t>(end - text);
    versionText.assign(reinterpret_cast<const char*>(text),
                       strnlen(reinterpret_cast<const char*>(text), available));
}

}  // namespace youbi
