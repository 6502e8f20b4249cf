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

// Runs `program` with the given arguments and the test's own environment, its standard
// output on /dev/full (where every write fails) and its errors discarded. Returns the exit
// status as ToolRun::status reads.
int RunToolIntoFullDevice(const std::vector<std::string>& arguments,
                          const std::string& program = YOUBI_FORMAT_PATH);

}  // namespace youbi::testing
