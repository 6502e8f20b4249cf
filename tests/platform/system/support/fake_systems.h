// Stand-ins for the operating system and the shell in the information window's tests: each
// answers from fields that a test fills, and records what it was asked.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/shell/shell.h"
#include "platform/system/internal/system_query.h"
#include "platform/system/internal/windows_system_query.h"

namespace youbi::testing {

// A POSIX system with the given small files, kernel identity and kernel memory figures.
class FakePosix : public PosixSystemQuery {
  public:
    std::map<std::string, std::string> files;
    std::optional<KernelIdentity> kernel;
    std::optional<KernelMemory> memory;

    bool ReadSmallTextFile(const std::string& path, std::string& content) const override {
        const auto found = files.find(path);
        if (found == files.end()) {
            return false;
        }
        content = found->second;
        return true;
    }
    bool Uname(KernelIdentity& identity) const override {
        if (!kernel) {
            return false;
        }
        identity = *kernel;
        return true;
    }
    bool SysInfo(KernelMemory& figures) const override {
        if (!memory) {
            return false;
        }
        figures = *memory;
        return true;
    }
    std::unique_ptr<RandomAccessFile> OpenFile(const std::string&) const override {
        return nullptr;
    }
};

// A Windows system on which every query fails; a test overrides the calls it is about.
class QuietWindows : public WindowsSystemQuery {
  public:
    bool QueryVersionEx(OsVersionInfoEx&) const override { return false; }
    bool OpenRegistryKey(const std::string&, RegistryKey&) const override { return false; }
    bool QueryRegistryValue(RegistryKey, const std::string&, unsigned char*,
                            std::uint32_t&) const override {
        return false;
    }
    void CloseRegistryKey(RegistryKey) const override {}
    void QueryMemoryStatus(MemoryStatus&) const override {}
    std::uint32_t FileVersionInfoSize(const std::string&) const override { return 0; }
    bool ReadFileVersionInfo(const std::string&, std::uint32_t, void*) const override {
        return false;
    }
    bool QueryVersionValue(const void*, const std::string&, const void*&,
                           std::uint32_t&) const override {
        return false;
    }
};

// A shell that opens nothing and keeps every request.
class RecordingShell : public Shell {
  public:
    void Open(const ShellOpenRequest& request) override { opened.push_back(request); }
    void ShowProperties(const std::string& filePath) override { properties.push_back(filePath); }
    std::vector<ShellOpenRequest> opened;
    std::vector<std::string> properties;
};

}  // namespace youbi::testing
