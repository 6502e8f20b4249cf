// Runs a piece of code in a child process whose files may not grow beyond a few bytes, the
// way a full disk or an exhausted quota stops a write, without root or a small file system.
#pragma once

#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace youbi::testing {

struct ChildResult {
    bool exited = false;
    int status = -1;     // the child's exit status
    int signal = 0;      // the signal that ended it
    std::string output;  // what the child wrote to its pipe
};

// What a write past the limit does in the child: fail with EFBIG (the signal ignored, as the
// programs do), or end the child with SIGXFSZ (the system's default).
enum class FileSizeSignal { Ignored, Default };

// `body` gets the write end of a pipe for what it wants to report and returns the child's
// exit status. A child that a signal ends reports `signal` instead of an exit.
inline ChildResult RunWithFileSizeLimit(rlim_t limitBytes, const std::function<int(int)>& body,
                                        FileSizeSignal fileSizeSignal = FileSizeSignal::Ignored) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        ::signal(SIGXFSZ, fileSizeSignal == FileSizeSignal::Ignored ? SIG_IGN : SIG_DFL);
        const rlimit limit{limitBytes, limitBytes};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            ::_exit(99);
        }
        ::_exit(body(pipeEnds[1]));
    }
    ::close(pipeEnds[1]);
    ChildResult result;
    char buffer[512];
    ssize_t got = 0;
    while ((got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0) {
        result.output.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(pipeEnds[0]);
    int status = 0;
    if (child > 0 && ::waitpid(child, &status, 0) == child) {
        if (WIFEXITED(status)) {
            result.exited = true;
            result.status = WEXITSTATUS(status);
        } else if (WIFSIGNALED(status)) {
            result.signal = WTERMSIG(status);
        }
    }
    return result;
}

// In a child: root reads and writes every file, so a permission is tried as the ordinary
// user "nobody". False when the child cannot become one.
inline bool BecomeOrdinaryUser() {
    return ::geteuid() != 0 ||
           (::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0);
}

inline void Report(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
        if (written <= 0) {
            return;
        }
        done += static_cast<std::size_t>(written);
    }
}

}  // namespace youbi::testing
