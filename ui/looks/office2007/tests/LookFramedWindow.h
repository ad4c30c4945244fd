#pragma once
#include <afxwin.h>

#include "testing/win32/win32/TestWindow.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"

// A shown window whose frame messages go to the look, as the library's
// frames and dialogs route them; Wnd is the class the look sees.
template <typename Wnd>
class LookFramedWindow {
 public:
  explicit LookFramedWindow(CDovoVisualManager2007& look, DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                            SIZE clientSize = SIZE{240, 160})
      : window_(
            clientSize,
            [&look, this](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
              if (message == WM_NCPAINT && wnd_.GetSafeHwnd() != nullptr) {
                painted_ = look.OnNcPaint(&wnd_, buttons_, CRect());
                return 0;
              }
              if (message == WM_NCACTIVATE && wnd_.GetSafeHwnd() != nullptr) {
                look.OnNcActivate(&wnd_, static_cast<BOOL>(wParam));
                return TRUE;
              }
              return ::DefWindowProcW(hwnd, message, wParam, lParam);
            },
            style) {
    wnd_.Attach(window_.handle());
  }
  ~LookFramedWindow() { wnd_.Detach(); }
  LookFramedWindow(const LookFramedWindow&) = delete;
  LookFramedWindow& operator=(const LookFramedWindow&) = delete;

  Wnd& wnd() { return wnd_; }
  BOOL painted() const { return painted_; }
  // The window's size with its frame.
  CSize size() {
    CRect rect;
    wnd_.GetWindowRect(rect);
    return rect.Size();
  }
  // Records the activation and repaints the frame.
  void Activate(BOOL active) { wnd_.SendMessage(WM_NCACTIVATE, active, 0); }

 private:
  Wnd wnd_;
  CObList buttons_;
  BOOL painted_ = FALSE;
  wintest::TestWindow window_;
};
