#include "app/shell/PumpWaitingMessages.h"

#include <windows.h>

bool PumpWaitingMessages(const WorkerControl& workers) {
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    // The quit belongs to the message loop, which must still see it.
    if (msg.message == WM_QUIT) {
      ::PostQuitMessage(static_cast<int>(msg.wParam));
      return true;
    }
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
  return workers.StopRequested;
}
