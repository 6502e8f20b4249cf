// What the system texts ask of a POSIX system, behind an interface that tests replace.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace youbi {

// The fields of uname(2) that describe the kernel.
struct KernelIdentity {
    std::string sysname;  // "Linux"
    std::string release;  // "6.1.0-18-amd64"
    std::string machine;  // "x86_64"
};

// The byte counts of sysinfo(2), already multiplied by its memory unit.
struct KernelMemory {
    std::uint64_t totalRam = 0;
    std::uint64_t freeRam = 0;
};

// A file read at given offsets, so that a large executable is never loaded whole.
class RandomAccessFile {
  public:
    virtual ~RandomAccessFile() = default;
    virtual std::uint64_t Size() const = 0;
    // Fills all of out from offset; false when the file ends early or cannot be read.
    virtual bool ReadAt(std::uint64_t offset, std::span<std::byte> out) const = 0;
};

class PosixSystemQuery {
  public:
    virtual ~PosixSystemQuery() = default;
    // The whole of a small text file; false when it is missing, unreadable or too large.
    virtual bool ReadSmallTextFile(const std::string& path, std::string& content) const = 0;
    virtual bool Uname(KernelIdentity& identity) const = 0;
    virtual bool SysInfo(KernelMemory& memory) const = 0;
    // Null when the path cannot be opened as a regular file.
    virtual std::unique_ptr<RandomAccessFile> OpenFile(const std::string& path) const = 0;
};

// The real system.
const PosixSystemQuery& PosixSystem();

}  // namespace youbi
