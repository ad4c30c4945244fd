/*
 * Helpers that feed input to dialogs under test and search what a recorder saw, with messages
 * built by hand or real mouse input.
 */
#include "ui/controls/tests/DialogTestSupport.h"

namespace dialogtest {

BEGIN_MESSAGE_MAP(CommandDialog, CDovoDialog)
ON_COMMAND(kCommandId, OnTestCommand)
END_MESSAGE_MAP()

bool deliver(HWND target, UINT message, WPARAM wParam, LPARAM lParam) {
  MSG msg = {target, message, wParam, lParam, 0, {0, 0}};
  for (HWND window = target; window != nullptr; window = ::GetParent(window)) {
    // Windows without a permanent CWnd are passed over, and the walk goes on to their parent or
    // owner.
    if (CWnd* wnd = CWnd::FromHandlePermanent(window)) {
      if (wnd->PreTranslateMessage(&msg)) return true;
    }
  }
  ::TranslateMessage(&msg);
  ::DispatchMessage(&msg);
  return false;
}

bool received(const wintest::MessageRecorder& recorder, UINT message) {
  for (const auto& recorded : recorder.messages()) {
    if (recorded.message == message) return true;
  }
  return false;
}

void clickAt(CPoint screen) {
  const int width = ::GetSystemMetrics(SM_CXSCREEN) - 1;
  const int height = ::GetSystemMetrics(SM_CYSCREEN) - 1;
  INPUT inputs[3] = {};
  for (INPUT& input : inputs) {
    input.type = INPUT_MOUSE;
    // Absolute mouse input runs from 0 to 65535 across the screen: on a 1920-pixel width, x = 1919
    // gives 65535 and x = 100 gives 3415.
    input.mi.dx = screen.x * 65535 / width;
    input.mi.dy = screen.y * 65535 / height;
  }
  inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE;
  inputs[2].mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE;
  ::SendInput(3, inputs, sizeof(INPUT));
}

}  // namespace dialogtest
