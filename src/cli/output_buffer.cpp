/*
 * Hands gathered bytes to the stream and remembers the first failure, after which neither fwrite
 * nor fflush is called again.
 */
#include "cli/output_buffer.h"

namespace youbi {

void OutputBuffer::Write(const char* data, std::size_t size) {
    if (!failed_ && size != 0 && std::fwrite(data, 1, size, file_) != size) {
        failed_ = true;
    }
}

bool OutputBuffer::Flush() {
    Write(buffer_.data(), size_);
    // Reset even after a failure, so Append finds room again.
    size_ = 0;
    if (!failed_ && std::fflush(file_) != 0) {
        failed_ = true;
    }
    return !failed_;
}

}  // namespace youbi
