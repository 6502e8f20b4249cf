#include "cli/line_reader.h"

#include <cerrno>
#include <cstring>

#include "cli/read_bytes.h"

namespace youbi {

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
        const void* found = std::memchr(buffer_.data() + searched, '\n', end_ - searched);
        if (found != nullptr) {
            const auto at =
                static_cast<std::size_t>(static_cast<const char*>(found) - buffer_.data());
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
