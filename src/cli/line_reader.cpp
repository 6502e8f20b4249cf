#include "cli/line_reader.h"

#include <cerrno>
#include <cstring>

#include "cli/read_bytes.h"

namespace youbi {
namespace {

// Most lines are a date of a dozen bytes: a plain look at the first bytes beats the call of
// memchr, which takes over for longer lines.
const char* FindNewline(const char* from, const char* end) {
    const char* const shortEnd = end - from > 32 ? from + 32 : end;
    for (const char* p = from; p != shortEnd; ++p) {
        if (*p == '\n') {
            return p;
        }
    }
    return static_cast<const char*>(
        std::memchr(shortEnd, '\n', static_cast<std::size_t>(end - shortEnd)));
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
