/*
 * Runs the QSettings probe as a child process and translates between its text protocol and setting
 * values. Both public functions build an argument list and hand it to Run, which collects what the
 * child prints and reports whether it exited with 0. Reading works in batches and rebuilds one set
 * of values per printed block, so the rows of kSettingTable must stand in the order in which the
 * probe prints its settings. Texts cross the process boundary as four hex digits per UTF-16 unit,
 * which keeps control characters and line ends out of the lines and arguments.
 */
#include "settings/support/qsettings_probe_client.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "settings/internal/qt_utf8_decoder.h"

namespace youbi::testing {
namespace {

std::string Run(const std::vector<std::string>& arguments, bool& ok) {
    int pipeEnds[2];
    ok = false;
    if (::pipe(pipeEnds) != 0) {
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeEnds[1], 1);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        std::vector<char*> argv;
        std::string program = YOUBI_QSETTINGS_PROBE;
        argv.push_back(program.data());
        // execv takes pointers to writable text, so they point into these copies, which must not
        // change or move until the call.
        std::vector<std::string> copies = arguments;
        for (std::string& argument : copies) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    std::string output;
    char buffer[65536];
    ssize_t got = 0;
    // The output is drained before the wait: a child that fills the pipe would block and not exit.
    // End of file arrives once every write end is closed, the parent's own included.
    while ((got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0) {
        output.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(pipeEnds[0]);
    int status = 0;
    // A failed fork gives -1, which waitpid would take as any child, so it is ruled out first. A
    // failed execv shows up as exit status 127.
    ok = child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
    return output;
}

std::u16string FromHex(const std::string& hex) {
    std::u16string text;
    for (std::size_t i = 0; i + 4 <= hex.size(); i += 4) {
        text += static_cast<char16_t>(std::stoul(hex.substr(i, 4), nullptr, 16));
    }
    return text;
}

// Expects well-formed UTF-8, as the lead byte alone decides how many bytes are taken.
std::string ToHex(std::string_view utf8) {
    std::string hex;
    char unit[16];
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b0 = static_cast<unsigned char>(utf8[i]);
        std::size_t size = b0 < 0x80 ? 1 : b0 < 0xE0 ? 2 : b0 < 0xF0 ? 3 : 4;
        char32_t code = size == 1   ? b0
                        : size == 2 ? (b0 & 0x1F)
                        : size == 3 ? (b0 & 0x0F)
                                    : (b0 & 0x07);
        for (std::size_t k = 1; k < size; ++k) {
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        i += size;
        // Code points beyond four digits become a surrogate pair: 1F600 less 10000 is F600, whose
        // upper bits give D83D and lower ten bits DE00.
        if (code >= 0x10000) {
            std::snprintf(unit, sizeof unit, "%04x", 0xD800 + ((code - 0x10000) >> 10));
            hex += unit;
            code = 0xDC00 + ((code - 0x10000) & 0x3FF);
        }
        std::snprintf(unit, sizeof unit, "%04x", static_cast<unsigned>(code));
        hex += unit;
    }
    return hex;
}

}  // namespace

// Returns an empty list as soon as one batch fails, dropping the batches already read.
std::vector<SettingValues> ReadWithQSettings(const std::vector<std::string>& files) {
    std::vector<SettingValues> results;
    // A thousand names at a time, within what one command line holds.
    constexpr std::size_t kPerRun = 1000;
    for (std::size_t first = 0; first < files.size(); first += kPerRun) {
        std::vector<std::string> arguments{"read"};
        const std::size_t last = std::min(files.size(), first + kPerRun);
        arguments.insert(arguments.end(), files.begin() + first, files.begin() + last);
        bool ok = false;
        std::istringstream output(Run(arguments, ok));
        if (!ok) {
            return {};
        }
        SettingValues values;
        std::size_t row = 0;
        std::string line;
        while (std::getline(output, line)) {
            if (line == "--") {
                results.push_back(values);
                values = SettingValues();
                row = 0;
                continue;
            }
            // The row advances for a "default" line too, which leaves the setting at its initial
            // value.
            const Setting setting = kSettingTable[row++].setting;
            if (line.rfind("text:", 0) == 0) {
                values.SetText(setting, settings_internal::EncodeUtf8(FromHex(line.substr(5))));
            } else if (line == "on" || line == "off") {
                values.SetOn(setting, line == "on");
            }
        }
    }
    return results;
}

bool WriteWithQSettings(const std::string& file,
                        const std::vector<std::pair<std::string, std::string>>& values) {
    std::vector<std::string> arguments{"write", file};
    for (const auto& [key, text] : values) {
        arguments.push_back(key);
        // An empty text becomes an empty argument, which still fills its place in the pair.
        arguments.push_back(ToHex(text));
    }
    bool ok = false;
    Run(arguments, ok);
    return ok;
}

}  // namespace youbi::testing
