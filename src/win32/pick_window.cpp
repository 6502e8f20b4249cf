#include "win32/pick_window.h"

#include <sddl.h>

#include "forms/pick_request.h"
#include "text/wide_text_win32.h"

namespace youbi::win32 {

namespace {

std::string UserSid() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) {
        return std::string();
    }
    std::string sid;
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::string buffer(size, '\0');
    if (size != 0 && GetTokenInformation(token, TokenUser, buffer.data(), size, &size)) {
        const auto* user = reinterpret_cast<const TOKEN_USER*>(buffer.data());
        wchar_t* text = nullptr;
        if (ConvertSidToStringSidW(user->User.Sid, &text)) {
            sid = Utf8FromWide(text);
            LocalFree(text);
        }
    }
    CloseHandle(token);
    return sid;
}

// A window of the program's class, not a handle that another window has taken over since.
bool IsAnswering(HWND window, const wchar_t* windowClass) {
    if (window == nullptr || !IsWindow(window)) {
        return false;
    }
    wchar_t found[64] = {};
    GetClassNameW(window, found, 64);
    return lstrcmpW(found, windowClass) == 0;
}

HWND WindowOf(LONG64 value) {
    return reinterpret_cast<HWND>(static_cast<INT_PTR>(value));
}

}  // namespace

std::wstring PickObjectName() {
    return L"Local\\" + WideFromUtf8(PickServerName(UserSid(), ""));
}

UINT PickMessage() {
    static const UINT message = RegisterWindowMessageW(L"youbi-pick");
    return message;
}

bool HandPickToRunningWindow(const std::wstring& name, const wchar_t* windowClass) {
    const HANDLE mapping = OpenFileMappingW(FILE_MAP_READ, FALSE, name.c_str());
    if (mapping == nullptr) {
        return false;
    }
    LONG64 value = 0;
    if (const void* view = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, sizeof(LONG64));
        view != nullptr) {
        value = *static_cast<const volatile LONG64*>(view);
        UnmapViewOfFile(view);
    }
    CloseHandle(mapping);
    const HWND window = WindowOf(value);
    if (!IsAnswering(window, windowClass)) {
        return false;
    }
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    AllowSetForegroundWindow(process);
    // A window that does not answer within a second has not taken the request, and this
    // program opens one of its own.
    DWORD_PTR answer = 0;
    const LRESULT sent = SendMessageTimeoutW(window, PickMessage(), 0, 0,
                                             SMTO_ABORTIFHUNG | SMTO_BLOCK, 1000, &answer);
    return sent != 0 && static_cast<LRESULT>(answer) == kPickTaken;
}

PickAnswerer::PickAnswerer(const std::wstring& name, HWND window, const wchar_t* windowClass)
    : own_(static_cast<LONG64>(reinterpret_cast<INT_PTR>(window))) {
    // Made with the user's default rights, which other users do not have.
    mapping_ = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(LONG64),
                                  name.c_str());
    if (mapping_ == nullptr) {
        return;
    }
    void* const view =
        MapViewOfFile(mapping_, FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, sizeof(LONG64));
    if (view == nullptr) {
        CloseHandle(mapping_);
        mapping_ = nullptr;
        return;
    }
    slot_ = static_cast<volatile LONG64*>(view);
    // The place is taken only from nobody or from a window that has gone; two windows that
    // start at once cannot both take it.
    const LONG64 before = *slot_;
    if (IsAnswering(WindowOf(before), windowClass) ||
        InterlockedCompareExchange64(slot_, own_, before) != before) {
        own_ = 0;
    }
}

PickAnswerer::~PickAnswerer() {
    if (slot_ != nullptr) {
        if (own_ != 0) {
            InterlockedCompareExchange64(slot_, 0, own_);
        }
        UnmapViewOfFile(const_cast<LONG64*>(slot_));
    }
    if (mapping_ != nullptr) {
        CloseHandle(mapping_);
    }
}

}  // namespace youbi::win32
