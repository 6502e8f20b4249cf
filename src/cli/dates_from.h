// youbi-format --dates-from: every line of a file or of standard input rendered through the
// patterns, one output line per good input line, the texts separated by tabs, and an empty
// output line for a blank one. It streams:
// memory stays the same whatever the size of the input.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "calendar/date_text.h"
#include "cli/command_line.h"
#include "cli/exit_status.h"
#include "cli/option_values.h"
#include "dateformat/locale_tables.h"

namespace youbi {

// Reads `inputFd` to its end, its lines in `encoding`. A bad line gives
// "youbi-format: line N: reason" on `errors` and no output line; a blank line (IsBlankLine)
// an empty output line and no message. A line that is not in the encoding is a bad line that
// says so. The five
// default patterns when `patterns` is empty. Returns the exit status: kExitFailure when the output
// or the input failed, else kExitBadInput when any line was bad, else kExitSuccess.
int FormatDatesFrom(int inputFd, std::FILE* output, std::FILE* errors,
                    const DateLocaleTables& tables, const std::vector<std::string>& patterns,
                    const EraList& eras, InputEncoding encoding = InputEncoding::Utf8);

// The whole of --dates-from for a command line that has it: the file ("-" for standard
// input), the locale tables, standard output and standard error.
int RunDatesFrom(const CommandLine& line);

}  // namespace youbi
