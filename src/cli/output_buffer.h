// Output gathered in one fixed buffer and written in large pieces (WriteStreamText), each
// write checked: once a write fails, nothing more is written and Failed() stays true.
#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <string_view>

namespace youbi {

class OutputBuffer {
  public:
    explicit OutputBuffer(std::FILE* file) : file_(file) {}

    void Append(std::string_view text) {
        if (text.size() > buffer_.size() - size_) {
            Flush();
            if (text.size() > buffer_.size()) {
                Write(text.data(), text.size());
                return;
            }
        }
        text.copy(buffer_.data() + size_, text.size());
        size_ += text.size();
    }

    void Append(char c) {
        if (size_ == buffer_.size()) {
            Flush();
        }
        buffer_[size_++] = c;
    }

    // Writes what is gathered and flushes the stream; false once anything failed.
    bool Flush();

    bool Failed() const { return failed_; }

  private:
    void Write(const char* data, std::size_t size);

    std::FILE* file_;
    bool failed_ = false;
    std::array<char, 64 * 1024> buffer_{};
    std::size_t size_ = 0;
};

}  // namespace youbi
