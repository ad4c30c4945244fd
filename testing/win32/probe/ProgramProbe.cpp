// Linked only into the test build of the program: a message-only window on
// the program's user-interface thread that answers what tests in another
// process cannot see from there. A copy of the screen shows them nothing
// but black, so the program draws its windows itself.
#include <windows.h>

#include <cwchar>

#include "testing/win32/probe/ProgramProbe.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/ProgramProbeRequest.h"
#include "testing/win32/win32/Rendering.h"

namespace {

LRESULT SaveScreenshot(const COPYDATASTRUCT& data) {
  if (data.cbData != sizeof(wintest::ProbeScreenshotRequest)) return 0;
  wintest::ProbeScreenshotRequest request = *static_cast<const wintest::ProbeScreenshotRequest*>(data.lpData);
  request.path[MAX_PATH - 1] = '\0';
  const wintest::MemoryCanvas canvas = wintest::captureWindow(request.window);
  return canvas.valid() && wintest::savePng(canvas, request.path) ? 1 : 0;
}

HANDLE OpenHoldEvent(const wchar_t* format) {
  wchar_t name[64] = {};
  ::swprintf(name, 64, format, ::GetCurrentProcessId());
  return ::OpenEventW(EVENT_MODIFY_STATE | SYNCHRONIZE, FALSE, name);
}

// What is posted to the thread is handled in order, the release looked for
// between messages: a click that opens a modal loop is over before the
// hold can end.
void HandlePostedUntil(HANDLE release) {
  const ULONGLONG end = ::GetTickCount64() + wintest::kProbeLongestHoldMs;
  for (;;) {
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) {
        ::PostQuitMessage(static_cast<int>(message.wParam));
        return;
      }
      ::TranslateMessage(&message);
      ::DispatchMessageW(&message);
    }
    const ULONGLONG now = ::GetTickCount64();
    if (now >= end ||
        ::MsgWaitForMultipleObjects(1, &release, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT) == WAIT_OBJECT_0) {
      return;
    }
  }
}

LRESULT Hold(bool handlePosted = false) {
  HANDLE held = OpenHoldEvent(wintest::kProbeHeldEventFormat);
  HANDLE release = OpenHoldEvent(wintest::kProbeReleaseEventFormat);
  if (held != nullptr && release != nullptr) {
    // A release given while nothing was held ends no later hold.
    ::ResetEvent(release);
    ::SetEvent(held);
    if (handlePosted) {
      HandlePostedUntil(release);
    } else {
      ::WaitForSingleObject(release, wintest::kProbeLongestHoldMs);
    }
  }
  if (held != nullptr) ::CloseHandle(held);
  if (release != nullptr) ::CloseHandle(release);
  return 0;
}

// The control and text a hold waits for, and the hook that watches the
// texts the interface thread's windows are given.
wintest::ProbeHoldOnTextRequest g_awaited;
HHOOK g_textHook = nullptr;

bool EndsIn(const wchar_t* text, const wchar_t* end) {
  const size_t length = std::wcslen(text);
  const size_t endLength = std::wcslen(end);
  return length >= endLength && std::wcscmp(text + length - endLength, end) == 0;
}

LRESULT CALLBACK WatchTexts(int code, WPARAM wParam, LPARAM lParam) {
  const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
  const LRESULT next = ::CallNextHookEx(g_textHook, code, wParam, lParam);
  if (code == HC_ACTION && call->message == WM_SETTEXT && call->lParam != 0 &&
      ::GetDlgCtrlID(call->hwnd) == g_awaited.controlId &&
      EndsIn(reinterpret_cast<const wchar_t*>(call->lParam), g_awaited.textEnd)) {
    ::UnhookWindowsHookEx(g_textHook);
    g_textHook = nullptr;
    Hold(g_awaited.handlePosted != FALSE);
  }
  return next;
}

LRESULT HoldOnText(const COPYDATASTRUCT& data) {
  if (data.cbData != sizeof(wintest::ProbeHoldOnTextRequest) || g_textHook != nullptr) return 0;
  g_awaited = *static_cast<const wintest::ProbeHoldOnTextRequest*>(data.lpData);
  g_awaited.textEnd[MAX_PATH - 1] = L'\0';
  g_textHook = ::SetWindowsHookExW(WH_CALLWNDPROCRET, WatchTexts, nullptr, ::GetCurrentThreadId());
  return g_textHook != nullptr ? 1 : 0;
}

wintest::ProgramStateWriter g_stateWriter = nullptr;

LRESULT SaveProgramState(const COPYDATASTRUCT& data) {
  if (data.cbData != sizeof(wintest::ProbeProgramStateRequest) || g_stateWriter == nullptr) return 0;
  wintest::ProbeProgramStateRequest request = *static_cast<const wintest::ProbeProgramStateRequest*>(data.lpData);
  request.path[MAX_PATH - 1] = '\0';
  return g_stateWriter(request.path) ? 1 : 0;
}

LRESULT CALLBACK ProbeProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == wintest::kProbeHoldMessage) return Hold();
  if (message == WM_COPYDATA) {
    const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    if (data != nullptr && data->dwData == wintest::kProbeScreenshot) return SaveScreenshot(*data);
    if (data != nullptr && data->dwData == wintest::kProbeHoldOnText) return HoldOnText(*data);
    if (data != nullptr && data->dwData == wintest::kProbeProgramState) return SaveProgramState(*data);
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

// Made during static initialisation, on the thread that goes on to run the
// program's message loop; it goes with the process.
struct ProgramProbe {
  ProgramProbe() {
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = ProbeProcedure;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.lpszClassName = wintest::kProgramProbeClass;
    ::RegisterClassW(&windowClass);
    ::CreateWindowExW(0, wintest::kProgramProbeClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, windowClass.hInstance,
                      nullptr);
  }
} probe;

}  // namespace

void wintest::SetProgramStateWriter(ProgramStateWriter writer) { g_stateWriter = writer; }
