#include "support/youbi_exe.h"

namespace youbi::e2e {

bool YoubiExe::Start(const WineStart& start, const std::string& logName) {
    layout_.scale = start.dotsPerInch / 96.0;
    window_ = session_.StartYoubi(
        program_, start, session_.Screen().ArtifactFolder() + "/" + logName + ".log", error_);
    return window_ != None;
}

bool YoubiExe::Click(int x, int y, int button) {
    return session_.Screen().Click(window_, x, y, button);
}

bool YoubiExe::Click(const Box& box, int button) {
    return Click(Centre(box.x, box.width), Centre(box.y, box.height), button);
}

bool YoubiExe::Key(const std::string& key) {
    return session_.Screen().PressKey(window_, key);
}

bool YoubiExe::ShowPage(int page) {
    // The page buttons' centres in the row above the pages.
    static constexpr int kButtonCentres[] = {50, 131, 195};
    return Click(layout_.S(kButtonCentres[page]), layout_.S(13));
}

Window YoubiExe::WaitForWindow(const std::string& title, std::chrono::milliseconds timeout) {
    Window found = None;
    Desktop::WaitFor(
        [&] {
            const auto windows = session_.Screen().X().WindowsNamed(title);
            found = windows.empty() ? None : windows.front();
            return found != None;
        },
        timeout);
    return found;
}

}  // namespace youbi::e2e
