// Files that look like settings files and are broken in every way a hand, an editor or a
// crash can break one: sections and keys in odd spellings, values with quotes, escapes,
// lists, typed values, blanks, broken UTF-8 and line ends of every kind. The same seed gives
// the same files.
#pragma once

#include <random>
#include <string>
#include <vector>

namespace youbi::testing {

// Builds one file and advances the caller's generator, so repeated calls give different files. The
// order of the draws decides the result: a new list entry or an extra draw changes the files a
// seed gives.
inline std::string GeneratedIniFile(std::mt19937& random) {
    // Real section names stand beside near misses; %50 and %U0050 both spell the P of Patterns.
    static const std::vector<std::string> kSections = {
        "[Patterns]",       "[Options]",         "[General]",
        "[patterns]",       "[Patterns/E]",      "[%50atterns]",
        "[Patterns\\Sub]",  "[ Patterns ]",      "[Patterns",
        "[Options]x",       "[%general]",        "[Options/]",
        "[Pat%terns]",      "[Patterns/Edit3/]", "[]",
        "[Patterns]\t;c",   "[%U0050atterns]",   "[Opt\xc3\xa9ons]",
        "[Patterns/A\xff]",
    };
    // The last key is split into two literals because the E of Edit1 would otherwise be read as
    // another digit of the hex escape before it.
    static const std::vector<std::string> kKeys = {
        "Edit1",
        "Edit2",
        "Edit3",
        "Edit4",
        "Edit5",
        "ShowHint",
        "EnglishDayNames",
        "ShowHolidays",
        " Edit2 ",
        "Edit%31",
        "edit1",
        "Patterns\\Edit1",
        "Options\\ShowHint",
        "Edit1\t",
        "/Edit1",
        "Edit\\1",
        "\"Edit1\"",
        ";Edit1",
        "Edit%U00315",
        "\xef\xbb\xbf"
        "Edit1",
    };
    // Many pieces gain a meaning by what is drawn next: @String( needs a closing bracket, d83d
    // needs de00, and e3 81 is completed by 81.
    static const std::vector<std::string> kPieces = {
        "yyyy",
        "'/'",
        " ",
        "\t",
        "\"",
        "\\\"",
        "\\\\",
        "\\n",
        "\\x41",
        "\\x1b1",
        "\\101",
        "\\q",
        "\\",
        ",",
        ";",
        "=",
        "@",
        "@@",
        "@String(",
        "@Variant(\\0\\0\\0\\n\\0\\0\\0\\x4\\0a\\0b)",
        "@Invalid()",
        "@Rect(1 2 3 4)",
        "@Size(1 2)",
        "@Point(1)",
        "@ByteArray(x)",
        ")",
        "(",
        "true",
        "FALSE",
        "True ",
        "\xe6\x97\xa5",
        "\xf0\x9f\x98\x80",
        "\xff",
        "\xe3\x81",
        "\x81",
        "\xc0\xaf",
        "\xef\xbb\xbf",
        "\r",
        "\n",
        "\r\n",
        "\\\r\n",
        "\\\n",
        "\x01",
        "%",
        "\\x",
        "\\0",
        "\\xd83d",
        "\\xde00",
        "\\xdc00",
    };
    static const std::vector<std::string> kLineEnds = {"\n", "\r\n", "\r", "\n\n", "\n\r"};
    // Returns a reference into the list, which must not be empty, or size() - 1 would wrap around.
    auto pick = [&](const std::vector<std::string>& list) -> const std::string& {
        return list[std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(random)];
    };
    // True for percent out of 100 draws: chance(5) holds for 0 to 4.
    auto chance = [&](int percent) {
        return std::uniform_int_distribution<int>(0, 99)(random) < percent;
    };
    std::string file;
    if (chance(5)) {
        file += "\xef\xbb\xbf";
    }
    // Zero lines are possible and give an empty file or a lone byte order mark.
    const int lines = std::uniform_int_distribution<int>(0, 14)(random);
    for (int line = 0; line < lines; ++line) {
        if (chance(8)) {
            file += ' ';
        }
        // The second chance is drawn after the first fails, so about 22 lines in 100 are sections,
        // 5 are comments and 73 are keys.
        if (chance(22)) {
            file += pick(kSections);
        } else if (chance(6)) {
            file += "; " + pick(kPieces);
        } else {
            file += pick(kKeys);
            // Without an equals sign the pieces run straight on from the key.
            if (!chance(4)) {
                file += chance(10) ? " = " : "=";
            }
            const int pieces = std::uniform_int_distribution<int>(0, 6)(random);
            for (int p = 0; p < pieces; ++p) {
                file += pick(kPieces);
            }
        }
        // The last line goes without a line end in 30 files of 100, so a file can stop inside a
        // quote or an escape.
        if (line + 1 < lines || chance(70)) {
            file += pick(kLineEnds);
        }
    }
    return file;
}

}  // namespace youbi::testing
