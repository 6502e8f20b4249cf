// Programs the end-to-end tests start: each runs in a process group of its own, so that a
// wrapper (faketime) and the program it starts end together, and none outlives the test.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace youbi::e2e {

struct Environment {
    std::vector<std::string> set;    // "NAME=value", replacing the inherited value
    std::vector<std::string> unset;  // names removed from the inherited environment
};

class ChildProcess {
  public:
    ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() { Stop(); }

    // Starts argv with the given environment; stdout and stderr go to logPath (or are
    // discarded when it is empty). keepFd, when not -1, stays open in the child.
    // Returns false and sets Error() when the program cannot be started.
    bool Start(const std::vector<std::string>& argv, const Environment& environment,
               const std::string& logPath, int keepFd = -1);

    bool Running();
    pid_t Pid() const { return pid_; }
    // The exit code once Running() has seen the program end (128 + signal for a signal), -1
    // before that or when it was stopped.
    int ExitCode() const { return exitCode_; }
    const std::string& Error() const { return error_; }

    // Ends the whole group: a polite SIGTERM first, SIGKILL after the grace time.
    void Stop(std::chrono::milliseconds grace = std::chrono::milliseconds(2000));

  private:
    pid_t pid_ = -1;
    int exitCode_ = -1;
    std::string error_;
};

struct CommandResult {
    bool started = false;
    bool timedOut = false;
    int exitCode = -1;
    std::string output;  // stdout; stderr is kept apart so that it cannot spoil the output
    std::string errors;
};

// Runs a helper program to its end (killing it at the deadline) and collects its output.
CommandResult RunCommand(const std::vector<std::string>& argv, const Environment& environment,
                         std::chrono::milliseconds timeout = std::chrono::milliseconds(10000));

// The inherited environment with the changes applied, as execve() wants it.
std::vector<std::string> BuildEnvironment(const Environment& environment);

}  // namespace youbi::e2e
