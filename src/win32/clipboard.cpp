/*
 * Writes and reads the clipboard's Unicode text, converting between the program's UTF-8 and
 * Windows' wide characters. Writing prepares the memory block before opening the clipboard, so the
 * clipboard is held only briefly; each successful opening is paired with a close.
 */
#include "win32/clipboard.h"

#include <cstring>

#include "text/wide_text_win32.h"

namespace youbi::win32 {

namespace {

// Another program may hold the clipboard for a moment; a few short waits cover that.
bool OpenClipboardSoon(HWND owner) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (OpenClipboard(owner)) {
            return true;
        }
        Sleep(20);
    }
    return false;
}

}  // namespace

bool SetClipboardText(HWND owner, const std::string& text) {
    const std::wstring wide = WideFromUtf8(text);
    // Counts the terminating zero, which CF_UNICODETEXT requires: "abc" takes 4 * 2 = 8 bytes.
    const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (memory == nullptr) {
        return false;
    }
    void* const target = GlobalLock(memory);
    if (target == nullptr) {
        GlobalFree(memory);
        return false;
    }
    std::memcpy(target, wide.c_str(), bytes);
    GlobalUnlock(memory);
    if (!OpenClipboardSoon(owner)) {
        GlobalFree(memory);
        return false;
    }
    EmptyClipboard();
    const bool taken = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    // On success the system owns the block and it must not be freed here; on failure it is still
    // ours.
    if (!taken) {
        GlobalFree(memory);
    }
    return taken;
}

std::string ClipboardText(HWND owner) {
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboardSoon(owner)) {
        return std::string();
    }
    std::string text;
    // The handle belongs to the clipboard: the text is copied out before closing, and the block is
    // unlocked but never freed.
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT); data != nullptr) {
        if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data)); wide != nullptr) {
            // The data need not end in a zero within its block.
            const std::size_t room = GlobalSize(data) / sizeof(wchar_t);
            std::size_t length = 0;
            while (length < room && wide[length] != L'\0') {
                ++length;
            }
            text = Utf8FromWide(std::wstring_view(wide, length));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

}  // namespace youbi::win32
