/*
 * Renders a stream of dates, one input line at a time, through patterns that are prepared
 * beforehand. A line passes through decoding, the blank test and the date reader; what succeeds
 * goes to the output buffer, and what fails leaves a numbered message on the error stream without
 * stopping the run. Read and write failures do end it. The exit status is settled after the last
 * flush, and the caller that opened the input closes it.
 */
#include "cli/dates_from.h"

#include <unistd.h>

#include <cstring>
#include <optional>
#include <string_view>

#include "cli/bulk_line.h"
#include "cli/input_file.h"
#include "cli/line_encoding.h"
#include "cli/line_reader.h"
#include "cli/locale_choice.h"
#include "cli/output_buffer.h"
#include "cli/pattern_lines.h"
#include "cli/standard_stream.h"
#include "dateformat/date_pattern.h"
#include "locale/date_locale.h"
#include "locale/japanese_eras.h"
#include "locale/user_locale.h"
#include "text/message_quote.h"

namespace youbi {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Matches the reader's callback form, which carries its context as an untyped pointer; it must be
// the OutputBuffer registered with it.
void FlushOutput(void* output) {
    static_cast<OutputBuffer*>(output)->Flush();
}

}  // namespace

int FormatDatesFrom(int inputFd, std::FILE* output, std::FILE* errors,
                    const DateLocaleTables& tables, const std::vector<std::string>& patterns,
                    const EraList& eras, InputEncoding encoding) {
    // Each pattern is compiled once and written for every line.
    const std::vector<CompiledPattern> compiled = CompileToolPatterns(tables, patterns);

    OutputBuffer out(output);
    LineReader reader(inputFd);
    // What is done goes out before the reader waits, so that a line typed or piped in
    // comes back at once.
    reader.SetBeforeWait(FlushOutput, &out);
    // These are declared outside the loop so that their storage can be reused from line to line.
    FormatBuffer text;
    std::string problem;
    std::string decoded;
    bool anyBad = false;
    // Blank and bad lines are counted too, so the number in a message matches the line in the
    // input.
    for (unsigned long number = 1;; ++number) {
        std::string_view line;
        const LineReader::Status status = reader.Next(line);
        if (status == LineReader::Status::End) {
            break;
        }
        // The lines finished before the failure are written out first, and only then is the error
        // reported.
        if (status == LineReader::Status::Failed) {
            out.Flush();
            WriteMessage(errors,
                         std::string("cannot read the input: ") + std::strerror(reader.Error()));
            return kExitFailure;
        }
        // A byte order mark can only stand at the very start of the input. Left in place, it would
        // become part of the first date.
        if (number == 1 && encoding == InputEncoding::Utf8 && line.starts_with(kByteOrderMark)) {
            line.remove_prefix(kByteOrderMark.size());
        }
        // UTF-8 lines are read as they are, without the call to DecodeInputLine: with it,
        // 10^6 ISO dates took 0.060 s of user time instead of 0.044 s.
        const std::string_view raw = line;
        PatternFields fields{};
        if (status == LineReader::Status::TooLong) {
            // Such a line is reported like any other bad one, and reading goes on with the next.
            problem = "line longer than " + std::to_string(kMaxLineBytes) + " bytes";
        } else if (encoding != InputEncoding::Utf8 &&
                   !DecodeInputLine(raw, encoding, decoded, line, problem)) {
            // `problem` names the encoding.
        } else if (IsBlankLine(line)) {
            // An empty line goes out and anyBad stays as it was.
            out.Append('\n');
            if (out.Failed()) {
                break;
            }
            continue;
        } else if (ReadBulkLine(line, eras, fields, problem)) {
            // Tabs separate the patterns and the last one ends the line: two patterns give text,
            // tab, text, line end.
            for (std::size_t i = 0; i < compiled.size(); ++i) {
                WritePattern(compiled[i], fields, text);
                out.Append(text.Text());
                out.Append(i + 1 < compiled.size() ? '\t' : '\n');
            }
            if (out.Failed()) {
                break;
            }
            continue;
        } else if (encoding == InputEncoding::Utf8) {
            // Looked at only now, so that good lines pay nothing for it.
            if (std::string notUtf8 = NotUtf8Problem(raw); !notUtf8.empty()) {
                // Bytes that are not UTF-8 explain the failure better than the date reader's
                // complaint, so they replace it.
                problem = std::move(notUtf8);
            }
        }
        // Only bad lines get here, since blank and rendered ones have continued. They add nothing
        // to the output.
        anyBad = true;
        WriteMessage(errors, "line " + std::to_string(number) + ": " + problem);
    }
    // A failed write outranks bad input in the exit status. The breaks above lead here as well.
    if (!out.Flush()) {
        WriteMessage(errors, "cannot write the output");
        return kExitFailure;
    }
    return anyBad ? kExitBadInput : kExitSuccess;
}

int RunDatesFrom(const CommandLine& line) {
    const std::string& path = *line.datesFrom;
    // Descriptor 0 is standard input, used for the path "-". It also serves below as the mark of a
    // descriptor that is not ours to close.
    int fd = 0;
    if (path != "-") {
        int error = 0;
        fd = OpenInputFile(path, error);
        if (fd < 0) {
            WriteMessage(stderr,
                         "cannot open " + QuoteForMessage(path) + ": " + std::strerror(error));
            return kExitBadInput;
        }
    }
    const std::optional<DateLocaleTables> loaded = LoadPatternTables(line, stderr);
    if (!loaded) {
        // The input is already open at this point, so this early return has to close it too.
        if (fd != 0) {
            ::close(fd);
        }
        return kExitBadInput;
    }
    const DateLocaleTables& tables = *loaded;
    const int status = FormatDatesFrom(fd, stdout, stderr, tables, line.patterns, JapaneseEras(),
                                       line.inputEncoding.value_or(InputEncoding::Utf8));
    if (fd != 0) {
        ::close(fd);
    }
    return status;
}

}  // namespace youbi
