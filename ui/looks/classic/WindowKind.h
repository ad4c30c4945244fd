#pragma once
#include <afxwin.h>

// Whether the window is a Wnd or derives from one; false for no window.
template <typename Wnd>
BOOL Is(const CWnd* wnd) {
  return dynamic_cast<const Wnd*>(wnd) != nullptr;
}
