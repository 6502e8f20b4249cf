/*
 * Runs a private X display and drives it as a user would. Start brings up the server and then
 * connects the XClient to the name that server reports; Stop undoes both. Input goes through
 * xdotool processes and the clipboard through xclip, both run with ProgramEnvironment so that they
 * reach this display, while window geometry and pictures come over the X connection. A failed
 * Start or xdotool call leaves its reason in error_, which the next failure overwrites.
 */
#include "desktop.h"

#include <thread>

namespace youbi::e2e {

bool Desktop::Start(const std::string& artifactFolder, const ScreenShape& shape) {
    folder_ = artifactFolder;
    if (!display_.Start(folder_ + "/xvfb.log", shape)) {
        error_ = display_.Error();
        return false;
    }
    if (!x_.Open(display_.Name())) {
        error_ = "cannot connect to the virtual display " + display_.Name();
        return false;
    }
    // At 96 no property is written. A 144 dpi screen gets the line "Xft.dpi:", a tab and "144".
    if (shape.dotsPerInch != 96 &&
        !x_.SetResources("Xft.dpi:\t" + std::to_string(shape.dotsPerInch) + "\n")) {
        error_ = "cannot set the X resources of " + display_.Name();
        return false;
    }
    return true;
}

void Desktop::Stop() {
    // The connection goes first, while its server still runs: by default Xlib ends the whole
    // process when it finds a connection broken.
    x_.Close();
    display_.Stop();
}

Environment Desktop::ProgramEnvironment() const {
    // Programs keep their settings beside the test's other files, never in the user's own
    // configuration.
    return {{"DISPLAY=" + display_.Name(), "XDG_CONFIG_HOME=" + folder_ + "/config"},
            {"WAYLAND_DISPLAY", "XAUTHORITY"}};
}

bool Desktop::Xdotool(const std::vector<std::string>& arguments) {
    std::vector<std::string> argv = {"xdotool"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    // xdotool reads the text it types as multibyte text of its locale: a UTF-8 one, whatever
    // the test's own (a fresh root shell has none).
    Environment environment = ProgramEnvironment();
    environment.set.push_back("LC_ALL=C.UTF-8");
    const CommandResult result = RunCommand(argv, environment);
    if (!result.started || result.timedOut || result.exitCode != 0) {
        error_ = "xdotool failed: " + result.errors;
        return false;
    }
    return true;
}

bool Desktop::Click(Window window, int x, int y, int button) {
    // --sync waits until the pointer has moved, so the button is not pressed at the old place; a
    // failed move skips the click.
    return Xdotool({"mousemove", "--sync", "--window", std::to_string(window), std::to_string(x),
                    std::to_string(y)}) &&
           Xdotool({"click", std::to_string(button)});
}

bool Desktop::Hover(Window window, int x, int y) {
    return Xdotool({"mousemove", "--sync", "--window", std::to_string(window), std::to_string(x),
                    std::to_string(y)});
}

bool Desktop::Type(const std::string& text) {
    return Xdotool({"type", "--delay", "20", text});
}

bool Desktop::PressKey(Window window, const std::string& key) {
    // Without a window manager nobody hands out the focus; the pointer is put over the
    // window as well, for a server that still follows the pointer.
    const auto box = x_.Geometry(window);
    if (box) {
        // The result is ignored, since the move only helps; the two calls below decide.
        Xdotool({"mousemove", "--sync", "--window", std::to_string(window),
                 std::to_string(box->width / 2), std::to_string(box->height / 2)});
    }
    // The key is sent without a window, so it goes to whatever has the focus; hence the wait for
    // the focus first.
    return Xdotool({"windowfocus", "--sync", std::to_string(window)}) &&
           Xdotool({"key", "--clearmodifiers", key});
}

std::string Desktop::Clipboard() {
    const CommandResult result = RunCommand({"xclip", "-o", "-selection", "clipboard"},
                                            ProgramEnvironment(), std::chrono::milliseconds(5000));
    // A failed read and an empty clipboard both give an empty string, and error_ stays as it was.
    if (!result.started || result.timedOut || result.exitCode != 0) {
        return {};
    }
    return result.output;
}

std::string Desktop::ClipboardOnceItIs(const std::string& expected,
                                       std::chrono::milliseconds timeout) {
    std::string seen;
    WaitFor(
        [&] {
            seen = Clipboard();
            return seen == expected;
        },
        timeout, std::chrono::milliseconds(50));
    return seen;
}

std::string Desktop::Screenshot(const std::string& name) {
    const std::string path = folder_ + "/" + name + ".ppm";
    if (!x_.GrabScreen().Save(path)) {
        return "(no screenshot: cannot write " + path + ")";
    }
    return path;
}

bool Desktop::WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout,
                      std::chrono::milliseconds interval) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // The condition comes before the deadline check, so it runs at least once even with a zero
        // timeout. A slow condition can overrun the deadline, as it is never interrupted.
        if (condition()) {
            return true;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(interval);
    }
}

}  // namespace youbi::e2e
