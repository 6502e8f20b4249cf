// The Debian package as a user gets it: lintian's verdict on it, and an installation into a
// clean Debian root by apt from the package's own metadata, where both programs must run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/desktop.h"

namespace youbi::e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const std::string kMainTitle = "曜日確認ツール";
const std::string kDesktopEntry = "usr/share/applications/org.example.youbi.desktop";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
        text.pop_back();
    }
    return text;
}

std::string Report(const CommandResult& result) {
    if (!result.started) {
        return "(could not be started)";
    }
    std::string text = result.timedOut ? "(timed out) " : "";
    text += "exit " + std::to_string(result.exitCode) + "\n" + result.output + result.errors;
    // A failed apt or debootstrap run says why at its end.
    return text.size() > 6000 ? "..." + text.substr(text.size() - 6000) : text;
}

// youbi_<version>_<architecture>.deb as scripts/package.sh leaves it in the build folder.
fs::path PackagePath() {
    const CommandResult arch = RunCommand({"dpkg", "--print-architecture"}, {});
    return fs::path(YOUBI_DEB_FOLDER) /
           ("youbi_" YOUBI_VERSION "-1_" + Trimmed(arch.output) + ".deb");
}

#define SKIP_WITHOUT_PACKAGE(package)                                                      \
    if (!fs::is_regular_file(package)) {                                                   \
        GTEST_SKIP() << package.string() << " is not built; scripts/package.sh builds it " \
                     << "(scripts/test.sh does so before the tests)";                      \
    }

TEST(DebianPackage, HasNoLintianErrorsAndDependsOnWhatTheProgramsLink) {
    const fs::path package = PackagePath();
    SKIP_WITHOUT_PACKAGE(package);
    const CommandResult lintian =
        RunCommand({"lintian", "--fail-on", "error", package.string()}, {}, 300s);
    ASSERT_TRUE(lintian.started) << "lintian is not installed";
    EXPECT_EQ(lintian.exitCode, 0) << Report(lintian);
    EXPECT_EQ(lintian.output.find("E: "), std::string::npos) << lintian.output;
    // Not even a warning about the licence: the copyright file is machine-readable and
    // names the terms of everything the package ships.
    std::istringstream tags(lintian.output);
    for (std::string tag; std::getline(tags, tag);) {
        EXPECT_EQ(tag.find("copyright"), std::string::npos) << tag;
    }

    // The libraries come from dpkg-shlibdeps; the toolkit's platform plugin and the font are
    // loaded at run time, so the package names them itself.
    const CommandResult depends =
        RunCommand({"dpkg-deb", "--field", package.string(), "Depends"}, {});
    for (const char* needed :
         {"libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6", "libicu72",
          "libfontconfig1", "qt6-qpa-plugins", "fonts-ipafont-gothic"}) {
        EXPECT_NE(depends.output.find(needed), std::string::npos)
            << needed << " missing from Depends: " << depends.output;
    }
}

TEST(DebianPackage, ItsCopyrightFileNamesEveryLicenceOfWhatItShips) {
    const fs::path package = PackagePath();
    SKIP_WITHOUT_PACKAGE(package);
    const fs::path unpacked = fs::path(YOUBI_PACKAGE_TEST_FOLDER) / "unpacked-copyright";
    fs::remove_all(unpacked);
    const CommandResult extract =
        RunCommand({"dpkg-deb", "--extract", package.string(), unpacked.string()}, {}, 60s);
    ASSERT_EQ(extract.exitCode, 0) << Report(extract);
    const std::string text = ReadFile(unpacked / "usr/share/doc/youbi/copyright");

    // Both programs are C++ and use ICU: a program that does not load one of these libraries
    // at run time carries it inside, and the copyright file must name it and its terms.
    struct Library {
        const char* soname;
        std::vector<std::string> named;
    };
    const Library libraries[] = {
        {"libicuuc.so", {"ICU's common library", "Copyright © 1991-2022 Unicode, Inc."}},
        {"libstdc++.so", {"libstdc++", "GCC Runtime Library Exception"}},
    };
    for (const char* program : {"usr/bin/youbi", "usr/bin/youbi-format"}) {
        const CommandResult dynamic =
            RunCommand({"readelf", "--dynamic", (unpacked / program).string()}, {});
        ASSERT_EQ(dynamic.exitCode, 0) << Report(dynamic);
        for (const Library& library : libraries) {
            if (dynamic.output.find(std::string("[") + library.soname) == std::string::npos) {
                for (const std::string& name : library.named) {
                    EXPECT_NE(text.find(name), std::string::npos)
                        << program << " carries " << library.soname << "; not named: " << name;
                }
            }
        }
    }
    fs::remove_all(unpacked);
    EXPECT_TRUE(text.starts_with(
        "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"))
        << text;
    EXPECT_NE(text.find("Files: *\nCopyright: 2026-2027 the youbi developers\nLicense: Expat\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Permission is hereby granted, free of charge"), std::string::npos);
    EXPECT_NE(text.find("政府標準利用規約（第2.0版）"), std::string::npos);
    EXPECT_NE(text.find("内閣府ホームページ「国民の祝日について」"), std::string::npos)
        << "the holiday list's source is named, as its terms ask";
}

// A Debian root of the test's own in the build folder; what it downloads is kept beside it
// for the next run, nothing outside the build folder.
class CleanDebianRoot : public testing::Test {
  protected:
    void SetUp() override {
        package_ = PackagePath();
        SKIP_WITHOUT_PACKAGE(package_);
        if (geteuid() != 0) {
            GTEST_SKIP() << "installing into a Debian root needs root (debootstrap, chroot)";
        }
        const char* mirror = std::getenv("YOUBI_DEBIAN_MIRROR");
        mirror_ = mirror != nullptr && *mirror != '\0' ? mirror : "http://deb.debian.org/debian";
        const CommandResult reach =
            RunCommand({"wget", "--quiet", "--spider", "--tries=1", "--timeout=15",
                        mirror_ + "/dists/bookworm/Release"},
                       {}, 30s);
        if (!reach.started || reach.exitCode != 0) {
            GTEST_SKIP() << "the package registry " << mirror_ << " cannot be reached";
        }

        const fs::path work = YOUBI_PACKAGE_TEST_FOLDER;
        cache_ = work / "cache";
        fs::create_directories(cache_ / "debootstrap");
        fs::create_directories(cache_ / "apt");
        std::string pattern = (work / "root-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        artifacts_ = work / "artifacts";
        fs::create_directories(artifacts_);
    }

    void TearDown() override {
        if (root_.empty()) {
            return;
        }
        // Every mount lived in the namespace of one command, so none is left; a root that
        // still has one is left alone rather than deleted through it.
        const std::string mounts = ReadFile("/proc/self/mounts");
        if (mounts.find(root_.string()) != std::string::npos) {
            ADD_FAILURE() << "something is still mounted in " << root_ << "; it is not deleted";
            return;
        }
        std::error_code error;
        fs::remove_all(root_, error);
    }

    // A command inside the root, with /proc of its own, without the caller's environment.
    std::vector<std::string> InRoot(const std::vector<std::string>& command,
                                    const std::vector<std::string>& environment) const {
        std::vector<std::string> argv = {"unshare",
                                         "--mount",
                                         "--fork",
                                         "--pid",
                                         "--mount-proc=" + (root_ / "proc").string(),
                                         "chroot",
                                         root_.string(),
                                         "/usr/bin/env",
                                         "-i",
                                         "PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin",
                                         "HOME=/root"};
        argv.insert(argv.end(), environment.begin(), environment.end());
        argv.insert(argv.end(), command.begin(), command.end());
        return argv;
    }

    CommandResult RunInRoot(const std::vector<std::string>& command,
                            const std::vector<std::string>& environment = {},
                            std::chrono::milliseconds timeout = 60s) const {
        return RunCommand(InRoot(command, environment), {}, timeout);
    }

    void CopyDebs(const fs::path& from, const fs::path& to) const {
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(from, error)) {
            if (entry.path().extension() == ".deb") {
                fs::copy_file(entry.path(), to / entry.path().filename(),
                              fs::copy_options::skip_existing, error);
            }
        }
    }

    fs::path package_;
    std::string mirror_;
    fs::path cache_;
    fs::path root_;
    fs::path artifacts_;
};

TEST_F(CleanDebianRoot, AptInstallsThePackageAndBothProgramsRun) {
    const CommandResult bootstrap = RunCommand(
        {"debootstrap", "--variant=minbase", "--cache-dir=" + (cache_ / "debootstrap").string(),
         "bookworm", root_.string(), mirror_},
        {}, 900s);
    ASSERT_EQ(bootstrap.exitCode, 0) << "debootstrap failed: " << Report(bootstrap);

    // Only what the package's Depends name (and theirs) is installed: no recommendations.
    const fs::path archives = root_ / "var/cache/apt/archives";
    CopyDebs(cache_ / "apt", archives);
    fs::copy_file(package_, root_ / "tmp" / package_.filename());
    const std::vector<std::string> apt = {"DEBIAN_FRONTEND=noninteractive", "LANG=C.UTF-8"};
    const CommandResult update = RunInRoot({"apt-get", "update", "-q"}, apt, 600s);
    ASSERT_EQ(update.exitCode, 0) << "apt-get update failed: " << Report(update);
    const CommandResult install =
        RunInRoot({"apt-get", "install", "-y", "-q", "--no-install-recommends",
                   "/tmp/" + package_.filename().string()},
                  apt, 900s);
    CopyDebs(archives, cache_ / "apt");
    ASSERT_EQ(install.exitCode, 0) << "apt-get install failed: " << Report(install);

    const CommandResult format =
        RunInRoot({"youbi-format", "--date", "1980-01-01"}, {"LANG=ja_JP.UTF-8", "TZ=UTC"});
    EXPECT_EQ(format.exitCode, 0) << Report(format);
    EXPECT_EQ(format.output,
              "1980/01/01(Tue)\n"
              "<p id=\"d19800101\">1980/01/01(Tue)<ul>\n"
              "1980年1月1日\n"
              "昭和55年1月1日(火曜日)\n"
              "昭55.1.1(Tue)\n")
        << format.errors;

    // The menu entry's command, started the way a launcher does: its words, no field codes.
    std::istringstream entry(ReadFile(root_ / kDesktopEntry));
    std::string line;
    std::vector<std::string> exec;
    while (std::getline(entry, line)) {
        if (line.starts_with("Exec=")) {
            std::istringstream words(line.substr(5));
            for (std::string word; words >> word;) {
                if (!(word.size() == 2 && word[0] == '%')) {
                    exec.push_back(word);
                }
            }
            break;
        }
    }
    ASSERT_FALSE(exec.empty()) << "no Exec in " << kDesktopEntry;

    // The test's own X server; the program in the root reaches it through the server's
    // abstract socket, which a chroot does not hide.
    Desktop desktop;
    ASSERT_TRUE(desktop.Start(artifacts_.string())) << desktop.Error();
    ChildProcess youbi;
    const std::string log = (artifacts_ / "youbi-in-root.log").string();
    ASSERT_TRUE(youbi.Start(InRoot(exec, {"DISPLAY=" + desktop.DisplayName(), "LANG=ja_JP.UTF-8",
                                          "QT_QPA_PLATFORM=xcb"}),
                            {}, log))
        << youbi.Error();
    const bool shown = Desktop::WaitFor(
        [&] { return !desktop.X().WindowsNamed(kMainTitle).empty() || !youbi.Running(); }, 60s);
    EXPECT_TRUE(shown && !desktop.X().WindowsNamed(kMainTitle).empty())
        << "no window titled " << kMainTitle << " appeared; screenshot "
        << desktop.Screenshot("package-no-window") << ", log " << log << ":\n"
        << ReadFile(log);
    youbi.Stop();
    desktop.Stop();
}

}  // namespace
}  // namespace youbi::e2e
