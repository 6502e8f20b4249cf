/*
 * Starts Xvfb and learns its display number through a pipe whose write end the server inherits.
 * Start launches the server through ChildProcess, waits up to 20 seconds for a complete line and
 * turns it into the display name. If no such line comes, the server is stopped again.
 */
#include "virtual_display.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>

namespace youbi::e2e {

bool VirtualDisplay::Start(const std::string& logPath, const ScreenShape& shape) {
    int numberPipe[2];
    if (pipe2(numberPipe, O_CLOEXEC) != 0) {
        error_ = "cannot create a pipe for Xvfb";
        return false;
    }
    const std::string size =
        std::to_string(shape.width) + "x" + std::to_string(shape.height) + "x24";
    const std::vector<std::string> argv = {
        "Xvfb", "-displayfd", std::to_string(numberPipe[1]),     "-screen",   "0",
        size,   "-dpi",       std::to_string(shape.dotsPerInch), "-nolisten", "tcp",
        "-br",  "-noreset"};
    // The write end is named by number in argv, so it is also passed as keepFd to stay open under
    // that number across the exec.
    if (!server_.Start(argv, {}, logPath, numberPipe[1])) {
        error_ = "cannot start Xvfb: " + server_.Error();
        close(numberPipe[0]);
        close(numberPipe[1]);
        return false;
    }
    // With this copy closed, a server that exits early brings end of file, and the loop below
    // stops without waiting for the deadline.
    close(numberPipe[1]);
    // Xvfb writes the display number once it accepts connections.
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The number may come in pieces, so only the newline ends it: "1" then "2\n" gives ":12".
    while (number.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd fd{numberPipe[0], POLLIN, 0};
        if (poll(&fd, 1, 100) > 0) {
            char buffer[16];
            const auto got = read(numberPipe[0], buffer, sizeof buffer);
            if (got <= 0) {
                break;
            }
            number.append(buffer, static_cast<std::size_t>(got));
        }
    }
    close(numberPipe[0]);
    if (number.find('\n') == std::string::npos) {
        error_ = "Xvfb did not report a display number (see " + logPath + ")";
        server_.Stop();
        return false;
    }
    name_ = ":" + number.substr(0, number.find('\n'));
    return true;
}

}  // namespace youbi::e2e
