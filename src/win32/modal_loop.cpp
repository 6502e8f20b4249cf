#include "win32/modal_loop.h"

namespace youbi::win32 {

void RunModal(HWND owner, HWND window, const std::function<bool()>& done) {
    const bool ownerWasEnabled = owner != nullptr && IsWindowEnabled(owner);
    if (ownerWasEnabled) {
        EnableWindow(owner, FALSE);
    }
    MSG message;
    bool quit = false;
    int quitCode = 0;
    while (!done() && IsWindow(window)) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got <= 0) {
            quit = got == 0;
            quitCode = static_cast<int>(message.wParam);
            break;
        }
        if (IsDialogMessageW(window, &message)) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // The owner is enabled again before the modal window goes, so that Windows hands the
    // activation back to it rather than to another program.
    if (ownerWasEnabled) {
        EnableWindow(owner, TRUE);
        SetActiveWindow(owner);
    }
    if (quit) {
        PostQuitMessage(quitCode);
    }
}

}  // namespace youbi::win32
