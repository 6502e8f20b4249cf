// The Debian source files against the tree they describe: the copyright file's stanzas
// against the files they must cover, and the build dependencies against what the set-up
// script installs (a fresh machine has only what the script gives it).
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/file_bytes.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = YOUBI_SOURCE_FOLDER;
const std::string kHolidayTerms = "Japan-Government-Standard-Terms-of-Use-2.0";

std::string Trimmed(std::string text) {
    const auto first = text.find_first_not_of(" \t\n");
    const auto last = text.find_last_not_of(" \t\n");
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

// The paragraphs of a Debian control-style file, each as its fields (continuation lines
// joined to their field with a newline).
std::vector<std::vector<std::pair<std::string, std::string>>> Paragraphs(const std::string& text) {
    std::vector<std::vector<std::pair<std::string, std::string>>> paragraphs(1);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (Trimmed(line).empty()) {
            if (!paragraphs.back().empty()) {
                paragraphs.emplace_back();
            }
        } else if (line[0] == ' ' || line[0] == '\t') {
            if (!paragraphs.back().empty()) {
                paragraphs.back().back().second += "\n" + line;
            }
        } else if (line[0] != '#' && line.find(':') != std::string::npos) {
            const auto colon = line.find(':');
            paragraphs.back().emplace_back(line.substr(0, colon), Trimmed(line.substr(colon + 1)));
        }
    }
    if (paragraphs.back().empty()) {
        paragraphs.pop_back();
    }
    return paragraphs;
}

std::string Field(const std::vector<std::pair<std::string, std::string>>& paragraph,
                  const std::string& name) {
    for (const auto& [key, value] : paragraph) {
        if (key == name) {
            return value;
        }
    }
    return "";
}

// A Files pattern of the machine-readable copyright format: "*" matches any run of
// characters, slashes included, and "?" any one character.
bool Matches(const std::string& pattern, const std::string& path) {
    if (pattern.empty()) {
        return path.empty();
    }
    if (pattern[0] == '*') {
        for (std::size_t skip = 0; skip <= path.size(); ++skip) {
            if (Matches(pattern.substr(1), path.substr(skip))) {
                return true;
            }
        }
        return false;
    }
    return !path.empty() && (pattern[0] == '?' || pattern[0] == path[0]) &&
           Matches(pattern.substr(1), path.substr(1));
}

// The licence that debian/copyright gives a file of the tree: the last stanza that matches.
std::string LicenceOf(const std::string& path) {
    std::string licence;
    for (const auto& paragraph :
         Paragraphs(youbi::testing::ReadBytes(kSource / "debian/copyright"))) {
        std::istringstream patterns(Field(paragraph, "Files"));
        for (std::string pattern; patterns >> pattern;) {
            if (Matches(pattern, path)) {
                licence = Field(paragraph, "License");
            }
        }
    }
    return licence;
}

TEST(DebianCopyright, FilesPatternsMatchAsTheFormatSays) {
    struct Case {
        const char* why;
        const char* pattern;
        const char* path;
        bool matches;
    };
    const Case cases[] = {
        {"a star crosses folders", "data/*syukujitsu*.csv",
         "data/holidays/syukujitsu-1955-2027.csv", true},
        {"a star may match nothing", "data/*syukujitsu*.csv", "data/syukujitsu-1955-2027.csv",
         true},
        {"the pattern is anchored at the root", "data/*.csv", "tests/data/x.csv", false},
        {"the extension must be there", "data/*syukujitsu*.csv", "data/syukujitsu.txt", false},
        {"a question mark is one character", "data/?.csv", "data/ab.csv", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Matches(c.pattern, c.path), c.matches) << c.why;
    }
}

// The holiday list comes from the government under its own terms: wherever in data/ it is
// put, the copyright file must say so; everything else in the tree is youbi's own.
TEST(DebianCopyright, EveryFileOfTheTreeHasTheLicenceItIsUnder) {
    for (const char* top : {"data", "src", "scripts", "debian", "cmake", "bench", "tests"}) {
        if (!fs::is_directory(kSource / top)) {
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(kSource / top)) {
            if (!entry.is_regular_file()) {
                continue;
            }
            const std::string path = fs::relative(entry.path(), kSource).generic_string();
            const std::string name = entry.path().filename().string();
            const bool holidayList = path.starts_with("data/") && name.starts_with("syukujitsu") &&
                                     entry.path().extension() == ".csv";
            EXPECT_EQ(LicenceOf(path), holidayList ? kHolidayTerms : "Expat") << path;
        }
    }
}

TEST(DebianCopyright, EveryLicenceNamedHasItsText) {
    const auto paragraphs = Paragraphs(youbi::testing::ReadBytes(kSource / "debian/copyright"));
    std::set<std::string> named;
    std::set<std::string> written;
    for (const auto& paragraph : paragraphs) {
        const std::string licence = Field(paragraph, "License");
        const auto newline = licence.find('\n');
        const std::string name = licence.substr(0, newline);
        if (!Field(paragraph, "Files").empty()) {
            named.insert(name);
        }
        if (newline != std::string::npos && Trimmed(licence.substr(newline)).size() > 100) {
            written.insert(name);
        }
    }
    EXPECT_EQ(named, (std::set<std::string>{"Expat", kHolidayTerms}));
    for (const std::string& name : named) {
        EXPECT_TRUE(written.contains(name)) << name << " has no licence text";
    }
}

// The packages scripts/setup.sh installs, as it lists them itself.
std::set<std::string> SetupPackages() {
    const youbi::e2e::CommandResult listed = youbi::e2e::RunCommand(
        {"bash", (kSource / "scripts/setup.sh").string(), "--list-packages"}, {});
    std::set<std::string> packages;
    std::istringstream lines(listed.exitCode == 0 ? listed.output : "");
    for (std::string line; std::getline(lines, line);) {
        packages.insert(Trimmed(line));
    }
    return packages;
}

// A fresh machine gets only what setup.sh installs, so dpkg-checkbuilddeps must find every
// build dependency among them; build-essential is implied by every source package and comes
// only as a recommendation of dpkg-dev, which setup.sh does not install.
TEST(DebianBuildDepends, EveryOneIsInstalledBySetup) {
    const std::set<std::string> installed = SetupPackages();
    ASSERT_FALSE(installed.empty()) << "scripts/setup.sh --list-packages printed nothing";
    EXPECT_TRUE(installed.contains("build-essential"));

    const auto paragraphs = Paragraphs(youbi::testing::ReadBytes(kSource / "debian/control"));
    ASSERT_FALSE(paragraphs.empty());
    std::string depends = Field(paragraphs.front(), "Build-Depends");
    ASSERT_FALSE(depends.empty()) << "debian/control has no Build-Depends";
    depends += "," + Field(paragraphs.front(), "Build-Depends-Arch") + "," +
               Field(paragraphs.front(), "Build-Depends-Indep");
    std::istringstream items(depends);
    for (std::string item; std::getline(items, item, ',');) {
        if (Trimmed(item).empty()) {
            continue;
        }
        // "a (>= 1) [amd64] <!nocheck> | b": any one alternative will do.
        bool found = false;
        std::istringstream alternatives(item);
        for (std::string alternative; std::getline(alternatives, alternative, '|');) {
            std::string name = Trimmed(alternative);
            name = name.substr(0, name.find_first_of(" \t\n([<:"));
            // A virtual package that only debhelper provides.
            if (name == "debhelper-compat") {
                name = "debhelper";
            }
            found = found || installed.contains(name);
        }
        EXPECT_TRUE(found) << Trimmed(item) << " is a build dependency that scripts/setup.sh "
                           << "does not install";
    }
}

}  // namespace
