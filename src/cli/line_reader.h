// Lines of a file or a pipe, read through one fixed buffer: memory stays the same whatever
// the size of the input, and a line that arrives on a pipe is handed over without waiting
// for more.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace youbi {

// Longer lines are reported as such and skipped whole.
inline constexpr std::size_t kMaxLineBytes = 4096;

class LineReader {
  public:
    enum class Status {
        Line,     // `line` holds the next line without its "\n"
        TooLong,  // the next line was longer than kMaxLineBytes; it has been skipped
        End,      // no more lines
        Failed,   // reading failed; `Error()` says why
    };

    // Reads from `fd`, which stays open and owned by the caller.
    explicit LineReader(int fd) : fd_(fd) {}

    // Called when the reader is about to wait for more input, so that what has been
    // produced so far can be written out first.
    void SetBeforeWait(void (*beforeWait)(void*), void* context) {
        beforeWait_ = beforeWait;
        context_ = context;
    }

    Status Next(std::string_view& line);
    int Error() const { return error_; }

  private:
    bool Fill();

    int fd_;
    int error_ = 0;
    bool ended_ = false;
    void (*beforeWait_)(void*) = nullptr;
    void* context_ = nullptr;
    // Room for a whole line of the longest kind and then some, so that a read is never
    // smaller than 60 KiB.
    std::array<char, 64 * 1024 + kMaxLineBytes> buffer_{};
    std::size_t begin_ = 0;  // first unread byte
    std::size_t end_ = 0;    // one past the last byte read
};

}  // namespace youbi
