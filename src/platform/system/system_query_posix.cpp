// The POSIX system behind the system texts: plain reads and the two kernel calls.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>

#include "platform/system/internal/system_query.h"

namespace youbi {
namespace {

// os-release and /proc/meminfo are a few kilobytes; anything larger is not what we expect.
constexpr std::size_t kSmallFileLimit = 256 * 1024;

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }

  private:
    int fd_;
};

class PosixFile final : public RandomAccessFile {
  public:
    PosixFile(int fd, std::uint64_t size) : fd_(fd), size_(size) {}
    std::uint64_t Size() const override { return size_; }
    bool ReadAt(std::uint64_t offset, std::span<std::byte> out) const override {
        std::size_t done = 0;
        while (done < out.size()) {
            if (offset + done > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max())) {
                return false;
            }
            const ssize_t got = ::pread(fd_.get(), out.data() + done, out.size() - done,
                                        static_cast<off_t>(offset + done));
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                return false;
            }
            done += static_cast<std::size_t>(got);
        }
        return true;
    }

  private:
    FileDescriptor fd_;
    std::uint64_t size_;
};

std::string FieldText(const char* field, std::size_t capacity) {
    return std::string(field, strnlen(field, capacity));
}

std::uint64_t SaturatingProduct(std::uint64_t count, std::uint64_t unit) {
    if (unit != 0 && count > std::numeric_limits<std::uint64_t>::max() / unit) {
        return std::numeric_limits<std::uint64_t>::max();
    }
    return count * unit;
}

class RealPosixSystem final : public PosixSystemQuery {
  public:
    bool ReadSmallTextFile(const std::string& path, std::string& content) const override {
        const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
        struct stat status {};
        if (fd.get() < 0 || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
            return false;
        }
        // /proc files report a size of 0, so read until the end instead of trusting fstat.
        std::string text;
        char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0) {
                return false;
            }
            if (got == 0) {
                break;
            }
            if (text.size() + static_cast<std::size_t>(got) > kSmallFileLimit) {
                return false;
            }
            text.append(buffer, static_cast<std::size_t>(got));
        }
        content = std::move(text);
        return true;
    }

    bool Uname(KernelIdentity& identity) const override {
        struct utsname names {};
        if (::uname(&names) != 0) {
            return false;
        }
        identity.sysname = FieldText(names.sysname, sizeof names.sysname);
        identity.release = FieldText(names.release, sizeof names.release);
        identity.machine = FieldText(names.machine, sizeof names.machine);
        return true;
    }

    bool SysInfo(KernelMemory& memory) const override {
        struct sysinfo info {};
        if (::sysinfo(&info) != 0) {
            return false;
        }
        const std::uint64_t unit = info.mem_unit == 0 ? 1 : info.mem_unit;
        memory.totalRam = SaturatingProduct(info.totalram, unit);
        memory.freeRam = SaturatingProduct(info.freeram, unit);
        return true;
    }

    std::unique_ptr<RandomAccessFile> OpenFile(const std::string& path) const override {
        // O_NONBLOCK keeps a FIFO at that path from hanging the window; it is refused below.
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (fd < 0) {
            return nullptr;
        }
        struct stat status {};
        if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size < 0) {
            ::close(fd);
            return nullptr;
        }
        return std::make_unique<PosixFile>(fd, static_cast<std::uint64_t>(status.st_size));
    }
};

}  // namespace

const PosixSystemQuery& PosixSystem() {
    static const RealPosixSystem system;
    return system;
}

}  // namespace youbi
