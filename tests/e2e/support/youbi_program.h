// What every end-to-end test does to start youbi: the program's path, a folder for the
// test's files, the environment of a Japanese desktop, the clock pinned, and the wait for
// the main window.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "child_process.h"
#include "desktop.h"
#include "screen_colours.h"
#include "x_client.h"

namespace youbi::e2e {

inline const std::string kMainTitle = "曜日確認ツール";
inline const std::string kInfoTitle = "youbi Ver.0.6.9.1 - InfoForm";

// The program under test: YOUBI_E2E_PROGRAM from the environment, else the one just built.
std::string ProgramPath();

// <root>/<suite>.<test> of the running test, made if missing.
std::string TestArtifactFolder(const std::string& root);

// The environment youbi gets on an X desktop: Japanese locale, UTC, Qt's xcb platform and
// none of the user's locale, scale or style overrides.
Environment JapaneseDesktopEnvironment(const Desktop& desktop);

// Pins the clock at `clock` ("2024-03-14 10:00:00", UTC) by preloading libfaketime itself
// rather than through the faketime wrapper, whose named semaphores outlive a killed run and
// can make a later one fail to start. False when libfaketime is not installed.
bool PinClock(Environment& environment, const std::string& clock);

// The first viewable top-level window with this title; None when the program ends first or
// none appears in time.
Window WaitForWindow(Desktop& desktop, ChildProcess& program, const std::string& title,
                     std::chrono::milliseconds timeout);

// The start-up selection, the calendar's one sky-blue cell of 31 × 18, once the window's
// first frame shows it; an empty box when it does not appear in time.
Box WaitForFirstFrame(Desktop& desktop, Window window);

// Starts youbi with this environment, its output going to logPath, and waits for its main
// window. None, with the reason in `error`, when it does not start or shows no window.
Window StartYoubi(Desktop& desktop, ChildProcess& program, const Environment& environment,
                  const std::string& logPath, std::string& error,
                  std::chrono::milliseconds timeout = std::chrono::seconds(30),
                  const std::vector<std::string>& arguments = {});

}  // namespace youbi::e2e
