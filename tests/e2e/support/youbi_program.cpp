// Before the X headers: Xlib's macros (None, Bool, Status) would break GoogleTest's templates.
#include <gtest/gtest.h>

#include "youbi_program.h"

#include <cstdlib>
#include <filesystem>

namespace youbi::e2e {

std::string ProgramPath() {
    // A variable that is set but empty counts as not set, and the path compiled in is used.
    if (const char* path = std::getenv("YOUBI_E2E_PROGRAM"); path != nullptr && *path != '\0') {
        return path;
    }
    return YOUBI_E2E_PROGRAM;
}

std::string TestArtifactFolder(const std::string& root) {
    // There is a current test only while one runs, its fixture's SetUp and TearDown included;
    // elsewhere this pointer is null.
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    const std::string folder = root + "/" + info->test_suite_name() + "." + info->name();
    std::filesystem::create_directories(folder);
    return folder;
}

Environment JapaneseDesktopEnvironment(const Desktop& desktop) {
    Environment environment = desktop.ProgramEnvironment();
    environment.set.insert(environment.set.end(),
                           {"LANG=ja_JP.UTF-8", "TZ=UTC", "QT_QPA_PLATFORM=xcb"});
    // LC_ALL and the single LC_ variables take precedence over LANG, and LANGUAGE over the message
    // locale, so LANG=ja_JP.UTF-8 counts only once they are gone.
    environment.unset.insert(
        environment.unset.end(),
        {"LC_ALL", "LC_TIME", "LC_MESSAGES", "LANGUAGE", "QT_SCALE_FACTOR",
         "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_STYLE_OVERRIDE", "QT_QPA_PLATFORMTHEME"});
    return environment;
}

bool PinClock(Environment& environment, const std::string& clock) {
    const std::string libfaketime = YOUBI_LIBFAKETIME;
    if (libfaketime.empty()) {
        return false;
    }
    // The @ makes the clock start at the given time and run on from there; without it the time
    // would stand still.
    environment.set.insert(environment.set.end(),
                           {"LD_PRELOAD=" + libfaketime, "FAKETIME=@" + clock});
    return true;
}

Window WaitForWindow(Desktop& desktop, ChildProcess& program, const std::string& title,
                     std::chrono::milliseconds timeout) {
    Window found = None;
    Desktop::WaitFor(
        [&] {
            const auto windows = desktop.X().WindowsNamed(title);
            found = windows.empty() ? None : windows.front();
            // A program that has ended can show no more windows, so the wait stops early; the
            // window is looked up first.
            return found != None || !program.Running();
        },
        timeout);
    return found;
}

Box WaitForFirstFrame(Desktop& desktop, Window window) {
    Box selection;
    // The whole window is grabbed anew each time. A half-painted cell, or a second patch of the
    // same colour, gives bounds other than 31 × 18 and the wait goes on.
    const bool painted = Desktop::WaitFor([&] {
        selection = desktop.X().Grab(window).BoundsOf(kSkyBlue);
        return selection.width == 31 && selection.height == 18;
    });
    // After a timeout `selection` may still hold bounds of the wrong size, so an empty box is
    // returned in its place.
    return painted ? selection : Box{};
}

Window StartYoubi(Desktop& desktop, ChildProcess& program, const Environment& environment,
                  const std::string& logPath, std::string& error, std::chrono::milliseconds timeout,
                  const std::vector<std::string>& arguments) {
    std::vector<std::string> argv = {ProgramPath()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    if (!program.Start(argv, environment, logPath)) {
        error = program.Error();
        return None;
    }
    const Window main = WaitForWindow(desktop, program, kMainTitle, timeout);
    if (main == None) {
        // Asking whether the program still runs tells a window that never came from an early exit.
        error = program.Running() ? "no window titled " + kMainTitle + " appeared"
                                  : ProgramPath() + " ended before it showed its window";
    }
    return main;
}

}  // namespace youbi::e2e
