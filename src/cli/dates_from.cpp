#include "cli/dates_from.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>

#include "cli/bulk_line.h"
#include "cli/line_reader.h"
#include "cli/locale_choice.h"
#include "text/message_quote.h"
#include "cli/output_buffer.h"
#include "locale/date_locale.h"
#include "dateformat/date_pattern.h"
#include "dateformat/default_patterns.h"
#include "locale/english_day_names.h"
#include "locale/japanese_eras.h"
#include "locale/user_locale.h"

namespace youbi {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void FlushOutput(void* output) {
    static_cast<OutputBuffer*>(output)->Flush();
}

}  // namespace

int FormatDatesFrom(int inputFd, std::FILE* output, std::FILE* errors,
                    const DateLocaleTables& tables, const std::vector<std::string>& patterns,
                    const EraList& eras) {
    std::vector<std::string_view> used;
    if (patterns.empty()) {
        used.assign(std::begin(kDefaultPatterns), std::end(kDefaultPatterns));
    } else {
        used.assign(patterns.begin(), patterns.end());
    }
    // Each pattern is compiled once and written for every line.
    std::vector<CompiledPattern> compiled;
    for (const std::string_view pattern : used) {
        compiled.push_back(CompilePattern(pattern, tables));
    }

    OutputBuffer out(output);
    LineReader reader(inputFd);
    // What is done goes out before the reader waits, so that a line typed or piped in
    // comes back at once.
    reader.SetBeforeWait(FlushOutput, &out);
    FormatBuffer text;
    std::string problem;
    bool anyBad = false;
    for (unsigned long number = 1;; ++number) {
        std::string_view line;
        const LineReader::Status status = reader.Next(line);
        if (status == LineReader::Status::End) {
            break;
        }
        if (status == LineReader::Status::Failed) {
            out.Flush();
            std::fprintf(errors, "youbi-format: cannot read the input: %s\n",
                         std::strerror(reader.Error()));
            return kExitFailure;
        }
        if (number == 1 && line.starts_with(kByteOrderMark)) {
            line.remove_prefix(kByteOrderMark.size());
        }
        DateTime value = 0;
        if (status == LineReader::Status::Line && IsBlankLine(line)) {
            out.Append('\n');
            if (out.Failed()) {
                break;
            }
            continue;
        }
        if (status == LineReader::Status::TooLong) {
            problem = "line longer than " + std::to_string(kMaxLineBytes) + " bytes";
        } else if (ReadBulkLine(line, eras, value, problem)) {
            for (std::size_t i = 0; i < compiled.size(); ++i) {
                WritePattern(compiled[i], value, text);
                out.Append(text.Text());
                out.Append(i + 1 < compiled.size() ? '\t' : '\n');
            }
            if (out.Failed()) {
                break;
            }
            continue;
        }
        anyBad = true;
        std::fprintf(errors, "youbi-format: line %lu: %s\n", number, problem.c_str());
    }
    if (!out.Flush()) {
        std::fprintf(errors, "youbi-format: cannot write the output\n");
        return kExitFailure;
    }
    return anyBad ? kExitBadInput : kExitSuccess;
}

int RunDatesFrom(const CommandLine& line) {
    const std::string& path = *line.datesFrom;
    int fd = 0;
    if (path != "-") {
        fd = ::open(path.c_str(), O_RDONLY);
        struct stat info {};
        int error = 0;
        if (fd < 0 || ::fstat(fd, &info) != 0) {
            error = errno;
        } else if (S_ISDIR(info.st_mode)) {
            error = EISDIR;
        }
        if (error != 0) {
            if (fd >= 0) {
                ::close(fd);
            }
            std::fprintf(stderr, "youbi-format: cannot open %s: %s\n",
                         QuoteForMessage(path).c_str(), std::strerror(error));
            return kExitBadInput;
        }
    }
    std::optional<DateLocaleTables> loaded = LoadToolLocale(line.locale, stderr);
    if (!loaded) {
        if (fd != 0) {
            ::close(fd);
        }
        return kExitBadInput;
    }
    DateLocaleTables& tables = *loaded;
    if (!line.localeDayNames) {
        UseEnglishShortDayNames(tables);
    }
    const int status = FormatDatesFrom(fd, stdout, stderr, tables, line.patterns, JapaneseEras());
    if (fd != 0) {
        ::close(fd);
    }
    return status;
}

}  // namespace youbi
