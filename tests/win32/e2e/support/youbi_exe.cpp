/*
 * Drives one program window from outside by running xdotool against the session's X server. Start
 * stores the window and the layout scale, which the clicks, keys and page switches then rely on,
 * so it has to come first. The input methods report whether xdotool succeeded, not whether the
 * program reacted; a caller has to wait for the effect itself.
 */
#include "support/youbi_exe.h"

#include <vector>

namespace youbi::e2e {

namespace {

bool Xdotool(WineSession& session, const std::vector<std::string>& arguments) {
    std::vector<std::string> argv = {"xdotool"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    const CommandResult result = RunCommand(argv, session.Screen().ProgramEnvironment());
    return result.started && !result.timedOut && result.exitCode == 0;
}

}  // namespace

bool YoubiExe::Start(const WineStart& start, const std::string& logName) {
    // 96 dots per inch is scale 1, so 144 gives 1.5.
    layout_.scale = start.dotsPerInch / 96.0;
    window_ = session_.StartYoubi(
        program_, start, session_.Screen().ArtifactFolder() + "/" + logName + ".log", error_);
    return window_ != None;
}

bool YoubiExe::Click(int x, int y, int button) {
    return ClickIn(window_, x, y, button);
}

bool YoubiExe::ClickIn(Window window, int x, int y, int button) {
    // One command: the server takes the move before the click. (A synchronous move to where
    // the pointer already is would wait for a motion that never comes.)
    return Xdotool(session_, {"mousemove", "--window", std::to_string(window), std::to_string(x),
                              std::to_string(y), "click", std::to_string(button)});
}

bool YoubiExe::Click(const Box& box, int button) {
    return Click(Centre(box.x, box.width), Centre(box.y, box.height), button);
}

bool YoubiExe::Key(const std::string& key, Window window) {
    const std::string target = std::to_string(window == None ? window_ : window);
    // The key command names no window and goes to whichever has the focus, so it is sent only once
    // the focus command has succeeded.
    return Xdotool(session_, {"windowfocus", "--sync", target}) &&
           Xdotool(session_, {"key", "--clearmodifiers", key});
}

bool YoubiExe::Type(const std::string& text, Window window) {
    const std::string target = std::to_string(window == None ? window_ : window);
    return Xdotool(session_, {"windowfocus", "--sync", target}) &&
           Xdotool(session_, {"type", "--delay", "30", text});
}

bool YoubiExe::ShowPage(int page) {
    // The page buttons' centres in the row above the pages.
    static constexpr int kButtonCentres[] = {50, 131, 195};
    // The page indexes the array directly and must be 0, 1 or 2.
    return Click(layout_.S(kButtonCentres[page]), layout_.S(13));
}

Window YoubiExe::WaitForWindow(const std::string& title, std::chrono::milliseconds timeout) {
    Window found = None;
    Desktop::WaitFor(
        [&] {
            const auto windows = session_.Screen().X().WindowsNamed(title);
            // Each poll overwrites the result, so it is still None after a timeout; of several
            // windows with the title, the first listed is taken.
            found = windows.empty() ? None : windows.front();
            return found != None;
        },
        timeout);
    return found;
}

}  // namespace youbi::e2e
