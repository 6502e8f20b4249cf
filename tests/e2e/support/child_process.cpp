/*
 * Starts programs by fork and exec and collects how they end, for a long-running child as well as
 * for a helper run to completion. Both ways go through Spawn, which prepares arguments and
 * environment before the fork and learns over a pipe whether the exec succeeded. The child leads
 * its own process group, so signals go to the negative pid and reach its descendants in that group
 * too. A pid counts as live until waitpid has reaped it, after which ChildProcess sets pid_ to -1.
 */
#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace youbi::e2e {
namespace {

using Clock = std::chrono::steady_clock;

// The result points into the strings of texts, so the vector must stay alive and unchanged until
// exec.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> result;
    result.reserve(texts.size() + 1);
    for (auto& text : texts) {
        result.push_back(text.data());
    }
    result.push_back(nullptr);
    return result;
}

// Runs in the forked child: only async-signal-safe work from here to exec.
[[noreturn]] void ExecChild(char** argv, char** envp, int out, int err, int keepFd, int errorPipe) {
    // Parent and child both call setpgid: whichever runs first creates the group, so a later
    // kill(-pid) finds it.
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int devNull = open("/dev/null", O_RDONLY);
    if (devNull >= 0) {
        dup2(devNull, STDIN_FILENO);
    }
    if (out >= 0) {
        dup2(out, STDOUT_FILENO);
    }
    if (err >= 0) {
        dup2(err, STDERR_FILENO);
    }
    // Clearing the descriptor flags removes FD_CLOEXEC, which would close keepFd at exec.
    if (keepFd >= 0) {
        fcntl(keepFd, F_SETFD, 0);
    }
    execvpe(argv[0], argv, envp);
    const int code = errno;
    [[maybe_unused]] const auto written = write(errorPipe, &code, sizeof code);
    // _exit skips the exit handlers and stdio buffers copied from the parent, which exit would run
    // and flush a second time.
    _exit(127);
}

// Forks and execs; returns the pid, or -1 with the reason in error.
pid_t Spawn(const std::vector<std::string>& argv, const Environment& environment, int out, int err,
            int keepFd, std::string& error) {
    if (argv.empty()) {
        error = "no program given";
        return -1;
    }
    // These copies are made before the fork because allocating memory in the child is not
    // async-signal-safe.
    std::vector<std::string> args = argv;
    std::vector<std::string> env = BuildEnvironment(environment);
    std::vector<char*> argp = Pointers(args);
    std::vector<char*> envp = Pointers(env);
    int errorPipe[2];
    if (pipe2(errorPipe, O_CLOEXEC) != 0) {
        error = std::strerror(errno);
        return -1;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(errorPipe[0]);
        ExecChild(argp.data(), envp.data(), out, err, keepFd, errorPipe[1]);
    }
    // The parent's write end must go first, or the read below would never see the end of the pipe.
    close(errorPipe[1]);
    if (pid < 0) {
        error = std::strerror(errno);
        close(errorPipe[0]);
        return -1;
    }
    setpgid(pid, pid);
    // The pipe closes on a successful exec; otherwise it carries the exec's errno.
    int code = 0;
    const auto got = read(errorPipe[0], &code, sizeof code);
    close(errorPipe[0]);
    if (got == static_cast<ssize_t>(sizeof code)) {
        // Reaps the child whose exec failed, so that no zombie stays behind.
        waitpid(pid, nullptr, 0);
        error = "cannot run " + argv.front() + ": " + std::strerror(code);
        return -1;
    }
    return pid;
}

// Reads until end of file or an error. On a non-blocking descriptor an empty pipe also ends the
// loop; a blocking one would wait here.
void Drain(int fd, std::string& into) {
    char buffer[4096];
    for (;;) {
        const auto got = read(fd, buffer, sizeof buffer);
        if (got <= 0) {
            return;
        }
        into.append(buffer, static_cast<std::size_t>(got));
    }
}

}  // namespace

std::vector<std::string> BuildEnvironment(const Environment& environment) {
    std::vector<std::string> result;
    auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
    // With "LANG=C" in set, an inherited "LANG=ja_JP.UTF-8" is dropped, so the name does not
    // appear twice.
    auto replaced = [&](const std::string& name) {
        return std::ranges::find(environment.unset, name) != environment.unset.end() ||
               std::ranges::any_of(environment.set,
                                   [&](const std::string& e) { return nameOf(e) == name; });
    };
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        if (!replaced(nameOf(text))) {
            result.push_back(text);
        }
    }
    result.insert(result.end(), environment.set.begin(), environment.set.end());
    return result;
}

bool ChildProcess::Start(const std::vector<std::string>& argv, const Environment& environment,
                         const std::string& logPath, int keepFd) {
    Stop();
    exitCode_ = -1;
    int log = -1;
    if (!logPath.empty()) {
        log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    } else {
        log = open("/dev/null", O_WRONLY | O_CLOEXEC);
    }
    if (log < 0) {
        error_ = "cannot open " + logPath + ": " + std::strerror(errno);
        return false;
    }
    pid_ = Spawn(argv, environment, log, log, keepFd, error_);
    close(log);
    return pid_ > 0;
}

// Also reaps: the call that finds the child ended stores its exit code and clears pid_. A child
// ended by SIGKILL (9) gives 128 + 9 = 137.
bool ChildProcess::Running() {
    if (pid_ <= 0) {
        return false;
    }
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        // The group may still hold the real program when the wrapper ended first.
        kill(-pid_, SIGKILL);
        pid_ = -1;
        return false;
    }
    return true;
}

void ChildProcess::Stop(std::chrono::milliseconds grace) {
    if (pid_ <= 0) {
        return;
    }
    kill(-pid_, SIGTERM);
    const auto deadline = Clock::now() + grace;
    bool reaped = false;
    while (Clock::now() < deadline) {
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            reaped = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Sent even when the leader was reaped in time, since other members of the group may have
    // ignored SIGTERM.
    kill(-pid_, SIGKILL);
    if (!reaped) {
        waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
}

CommandResult RunCommand(const std::vector<std::string>& argv, const Environment& environment,
                         std::chrono::milliseconds timeout) {
    CommandResult result;
    int out[2];
    int err[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
        result.errors = std::strerror(errno);
        return result;
    }
    if (pipe2(err, O_CLOEXEC) != 0) {
        result.errors = std::strerror(errno);
        close(out[0]);
        close(out[1]);
        return result;
    }
    const pid_t pid = Spawn(argv, environment, out[1], err[1], -1, result.errors);
    close(out[1]);
    close(err[1]);
    if (pid < 0) {
        close(out[0]);
        close(err[0]);
        return result;
    }
    result.started = true;
    fcntl(out[0], F_SETFL, O_NONBLOCK);
    fcntl(err[0], F_SETFL, O_NONBLOCK);
    const auto deadline = Clock::now() + timeout;
    int status = 0;
    for (;;) {
        pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
        // Waits at most 10 ms, so the exit and the deadline are checked even while the program
        // prints nothing.
        poll(fds, 2, 10);
        // Both pipes are emptied in each round; a full one would block the program in its write.
        Drain(out[0], result.output);
        Drain(err[0], result.errors);
        if (waitpid(pid, &status, WNOHANG) == pid) {
            break;
        }
        if (Clock::now() > deadline) {
            result.timedOut = true;
            kill(-pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
    }
    kill(-pid, SIGKILL);
    // Picks up what was written between the last round's drain and the exit.
    Drain(out[0], result.output);
    Drain(err[0], result.errors);
    close(out[0]);
    close(err[0]);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

}  // namespace youbi::e2e
