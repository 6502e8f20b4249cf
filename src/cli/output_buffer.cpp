/*
 * Sends gathered bytes to the stream and records a failure in failed_, which later calls check
 * before they touch the stream again.
 */
#include "cli/output_buffer.h"

#include "cli/standard_stream.h"

namespace youbi {

void OutputBuffer::Write(const char* data, std::size_t size) {
    if (!failed_ && size != 0 && !WriteStreamText(file_, std::string_view(data, size))) {
        failed_ = true;
    }
}

bool OutputBuffer::Flush() {
    Write(buffer_.data(), size_);
    // Emptied even after a failure, so that Append finds room in the buffer again.
    size_ = 0;
    if (!failed_ && std::fflush(file_) != 0) {
        failed_ = true;
    }
    return !failed_;
}

}  // namespace youbi
