/*
 * Starts a program directly with posix_spawnp and turns its end into one number. RunTool catches
 * standard output and errors through two pipes, which it drains before it waits for the exit;
 * RunToolIntoFullDevice connects them to devices and only waits. Both build their argument arrays
 * with Command and Pointers, and the strings behind those arrays must stay alive until the spawn
 * call returns.
 */
#include "cli/process/tool_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves the declaration of this variable to the program that uses it.
extern char** environ;

namespace youbi::testing {
namespace {

// A null-terminated array of the texts, as exec wants it; the texts must outlive it.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (auto& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// By convention the first argument is the program itself, so the given arguments start at index 1.
std::vector<std::string> Command(const std::string& program,
                                 const std::vector<std::string>& arguments) {
    std::vector<std::string> argvText = {program};
    argvText.insert(argvText.end(), arguments.begin(), arguments.end());
    return argvText;
}

// Also reaps the child, so it does not remain as a zombie. An exit with 2 gives 2, and a kill by
// signal 9 gives 128 + 9 = 137.
int WaitForExit(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

ToolRun RunTool(const std::vector<std::string>& arguments,
                const std::vector<std::string>& environment, const std::string& program,
                const std::string& stdinPath) {
    std::vector<std::string> argvText = Command(program, arguments);
    std::vector<char*> argv = Pointers(argvText);
    std::vector<std::string> envText = environment;
    std::vector<char*> envp = Pointers(envText);

    int outPipe[2];
    int errPipe[2];
    if (pipe(outPipe) != 0 || pipe(errPipe) != 0) {
        ADD_FAILURE() << "pipe failed";
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child carries out these actions in the order they are added. The pipe ends must be
    // copied onto 1 and 2 before the originals are closed further down.
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    if (!stdinPath.empty()) {
        posix_spawn_file_actions_addopen(&actions, 0, stdinPath.c_str(), O_RDONLY, 0);
    }
    for (const int fd : {outPipe[0], outPipe[1], errPipe[0], errPipe[1]}) {
        posix_spawn_file_actions_addclose(&actions, fd);
    }
    pid_t pid = 0;
    const int spawned =
        posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its write ends. While one is open, reading never reports the end,
    // even after the child has exited.
    close(outPipe[1]);
    close(errPipe[1]);
    ToolRun run;
    if (spawned != 0) {
        close(outPipe[0]);
        close(errPipe[0]);
        // posix_spawnp returns the error number itself, so a program that is not found (ENOENT, 2
        // on Linux) gives -2, which no exit status can equal.
        run.status = -spawned;
        return run;
    }
    // Both pipes are watched together. If one were read to its end first, a child filling the
    // other would block, and neither side would get on.
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    std::string* sinks[2] = {&run.out, &run.err};
    int open = 2;
    while (open > 0) {
        // The ten seconds start anew with each call, so they limit a silence and not the whole
        // run.
        if (poll(fds, 2, 10'000) <= 0) {
            break;
        }
        for (int i = 0; i < 2; ++i) {
            // A hang-up is answered with a read as well: bytes still in the pipe come first, and
            // the read that returns nothing then closes the entry.
            if (fds[i].fd >= 0 && (fds[i].revents & (POLLIN | POLLHUP)) != 0) {
                char buffer[4096];
                const ssize_t count = read(fds[i].fd, buffer, sizeof buffer);
                if (count > 0) {
                    sinks[i]->append(buffer, static_cast<std::size_t>(count));
                } else {
                    close(fds[i].fd);
                    // poll skips entries with a negative descriptor, so the array keeps its order
                    // and index i still matches its sink.
                    fds[i].fd = -1;
                    --open;
                }
            }
        }
    }
    // Only a loop left early through the break has descriptors to close here; the others are
    // already -1.
    for (const auto& fd : fds) {
        if (fd.fd >= 0) {
            close(fd.fd);
        }
    }
    run.status = WaitForExit(pid);
    return run;
}

int RunToolIntoFullDevice(const std::vector<std::string>& arguments, const std::string& program) {
    std::vector<std::string> argvText = Command(program, arguments);
    std::vector<char*> argv = Pointers(argvText);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child opens the devices straight onto 1 and 2. With no pipes, there is nothing to drain
    // before the wait.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned =
        posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return spawned != 0 ? -spawned : WaitForExit(pid);
}

}  // namespace youbi::testing
