#include "desktop.h"

#include <thread>

namespace youbi::e2e {

bool Desktop::start(const std::string& artifactFolder) {
    m_folder = artifactFolder;
    if (!m_display.start(m_folder + "/xvfb.log")) {
        m_error = m_display.error();
        return false;
    }
    if (!m_x.open(m_display.name())) {
        m_error = "cannot connect to the virtual display " + m_display.name();
        return false;
    }
    return true;
}

void Desktop::stop() {
    m_x.close();
    m_display.stop();
}

Environment Desktop::environment() const {
    return {{"DISPLAY=" + m_display.name()}, {"WAYLAND_DISPLAY", "XAUTHORITY"}};
}

bool Desktop::xdotool(const std::vector<std::string>& arguments) {
    std::vector<std::string> argv = {"xdotool"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    const CommandResult result = runCommand(argv, environment());
    if (!result.started || result.timedOut || result.exitCode != 0) {
        m_error = "xdotool failed: " + result.errors;
        return false;
    }
    return true;
}

bool Desktop::click(Window window, int x, int y, int button) {
    return xdotool({"mousemove", "--sync", "--window", std::to_string(window), std::to_string(x),
                    std::to_string(y)}) &&
           xdotool({"click", std::to_string(button)});
}

bool Desktop::pressKey(Window window, const std::string& key) {
    // Without a window manager nobody hands out the focus; the pointer is put over the
    // window as well, for a server that still follows the pointer.
    const auto box = m_x.geometry(window);
    if (box) {
        xdotool({"mousemove", "--sync", "--window", std::to_string(window),
                 std::to_string(box->width / 2), std::to_string(box->height / 2)});
    }
    return xdotool({"windowfocus", "--sync", std::to_string(window)}) &&
           xdotool({"key", "--clearmodifiers", key});
}

std::string Desktop::clipboard() {
    const CommandResult result = runCommand({"xclip", "-o", "-selection", "clipboard"},
                                            environment(), std::chrono::milliseconds(5000));
    if (!result.started || result.timedOut || result.exitCode != 0) {
        return {};
    }
    return result.output;
}

std::string Desktop::screenshot(const std::string& name) {
    const std::string path = m_folder + "/" + name + ".ppm";
    if (!m_x.grabScreen().save(path)) {
        return "(no screenshot: cannot write " + path + ")";
    }
    return path;
}

bool Desktop::waitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout,
                      std::chrono::milliseconds interval) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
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
