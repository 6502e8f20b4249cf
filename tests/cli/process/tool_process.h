// youbi-format started as a process of its own, without a shell, its output collected.
#pragma once

#include <string>
#include <vector>

namespace youbi::testing {

struct ToolRun {
    int status = -1;  // the exit status, 128 + the signal when killed, negative when not started
    std::string out;
    std::string err;
};

// Runs `program` with exactly the given arguments and environment. With `stdinPath` the
// tool reads that file as its standard input; otherwise it inherits the test's.
ToolRun RunTool(const std::vector<std::string>& arguments,
                const std::vector<std::string>& environment,
                const std::string& program = YOUBI_FORMAT_PATH, const std::string& stdinPath = {});

}  // namespace youbi::testing
