// `youbi.exe --pick` (forms/pick_request.h): the running window of this user and session is
// found through a named file mapping that holds its handle. A second `youbi.exe --pick` sends
// that window a registered message, which brings it to the front in pick mode, and ends.
#pragma once

#include <windows.h>

#include <string>

namespace youbi::win32 {

// The mapping's name: in the session's own namespace, with the user's SID in it.
std::wstring PickObjectName();

// The message the running window answers with kPickTaken.
UINT PickMessage();
inline constexpr LRESULT kPickTaken = 0x7069636b;  // "pick"

// True when a running window of the class took the request; it then comes to the front by
// itself (this process, which the user just started, lets it take the foreground).
bool HandPickToRunningWindow(const std::wstring& name, const wchar_t* windowClass);

// Makes `window` the one that answers, unless another live window of the class already does;
// the place is given up again at the end. Failing quietly: the window then answers nothing.
class PickAnswerer {
  public:
    PickAnswerer(const std::wstring& name, HWND window, const wchar_t* windowClass);
    ~PickAnswerer();
    PickAnswerer(const PickAnswerer&) = delete;
    PickAnswerer& operator=(const PickAnswerer&) = delete;

  private:
    HANDLE mapping_ = nullptr;
    volatile LONG64* slot_ = nullptr;
    LONG64 own_ = 0;
};

}  // namespace youbi::win32
