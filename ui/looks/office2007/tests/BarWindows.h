#pragma once
#include <afxwin.h>

#include <cstdlib>

#include "testing/win32/win32/TestWindow.h"

// A shown top-level window seen through an object of class Parent, for bars
// that ask their parent window.
template <typename Parent>
class HostWindow {
 public:
  explicit HostWindow(DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE) : window_(SIZE{200, 120}, {}, style) {
    wnd_.Attach(window_.handle());
  }
  ~HostWindow() { wnd_.Detach(); }

  Parent& wnd() { return wnd_; }

 private:
  wintest::TestWindow window_;
  Parent wnd_;
};

// Makes bar a shown child window of parent.
inline BOOL CreateBar(CWnd& bar, CWnd& parent, const CRect& rect, UINT id = 1) {
  return bar.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, rect, &parent, id);
}

// Colours a few steps apart, as gradients and rounding leave them.
inline bool Near(COLORREF a, COLORREF b, int tolerance = 6) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
         std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}
