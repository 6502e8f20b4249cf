#include "cli/line_reader.h"

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "cli/read_bytes.h"

namespace youbi {
namespace {

// Eight bytes at a time: a word with a "\n" in it has a zero byte after the XOR, which the
// classic borrow test finds. A line of a dozen bytes takes two looks; a look per byte, or a
// call of memchr per line, took over a tenth of youbi-format --dates-from's time.
const char* FindNewline(const char* from, const char* end) {
    constexpr std::uint64_t kOnes = 0x0101'0101'0101'0101u;
    constexpr std::uint64_t kHighs = 0x8080'8080'8080'8080u;
    constexpr std::uint64_t kNewlines = kOnes * '\n';
    const char* p = from;
    if constexpr (std::endian::native == std::endian::little) {
        for (; end - p >= 8; p += 8) {
            std::uint64_t word;
            std::memcpy(&word, p, sizeof word);
            const std::uint64_t x = word ^ kNewlines;
            const std::uint64_t found = (x - kOnes) & ~x & kHighs;
            if (found != 0) {
                // The lowest marked byte is the first newline; bytes above it may be marked
                // falsely by the borrow, those below never are.
                return p + std::countr_zero(found) / 8;
            }
        }
    }
    for (; p != end; ++p) {
        if (*p == '\n') {
            return p;
        }
    }
    return nullptr;
}

}  // namespace

bool LineReader::Fill() {
    if (ended_) {
        return false;
    }
    if (begin_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    if (beforeWait_ != nullptr) {
        beforeWait_(context_);
    }
    const long count = ReadBytes(fd_, buffer_.data() + end_, buffer_.size() - end_);
    if (count < 0) {
        error_ = errno;
        ended_ = true;
        return false;
    }
    if (count == 0) {
        ended_ = true;
        return false;
    }
    end_ += static_cast<std::size_t>(count);
    return true;
}

LineReader::Status LineReader::Next(std::string_view& line) {
    bool skipping = false;  // inside a line too long to keep
    std::size_t searched = begin_;
    for (;;) {
        const char* found = FindNewline(buffer_.data() + searched, buffer_.data() + end_);
        if (found != nullptr) {
            const auto at = static_cast<std::size_t>(found - buffer_.data());
            const std::size_t start = begin_;
            begin_ = at + 1;
            if (skipping || at - start > kMaxLineBytes) {
                return Status::TooLong;
            }
            line = std::string_view(buffer_.data() + start, at - start);
            return Status::Line;
        }
        if (end_ - begin_ > kMaxLineBytes) {
            // No end in sight: drop what has come of the line and look for its end.
            skipping = true;
            begin_ = end_;
        }
        searched = end_ - begin_;  // offset after the move that Fill makes
        if (!Fill()) {
            if (error_ != 0) {
                return Status::Failed;
            }
            if (skipping) {
                begin_ = end_;
                return Status::TooLong;
            }
            if (begin_ == end_) {
                return Status::End;
            }
            // The last line has no "\n".
            line = std::string_view(buffer_.data() + begin_, end_ - begin_);
            begin_ = end_;
            return Status::Line;
        }
    }
}

}  // namespace youbi
