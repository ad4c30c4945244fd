#pragma once
#include <afxwin.h>

#include "ui/docking/CDovoDockManager.h"
#include "ui/frames/CDovoFrameWnd.h"

namespace docktest {

// A library frame whose layout is its dock manager's, as the library's own
// frames lay out: the bars take their strips and the rest is left for the
// view. Deletes itself with its window.
class DockingTestFrame : public CDovoFrameWnd {
 public:
  // A visible overlapped frame whose client area is `clientSize`, its
  // window at `origin` on the screen; FALSE when the window cannot be made.
  BOOL CreateWithClient(CSize clientSize, CPoint origin = CPoint(80, 80), DWORD exStyle = 0) {
    const DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN;
    CRect window(origin, clientSize);
    ::AdjustWindowRectEx(window, style, FALSE, exStyle);
    if (!Create(nullptr, L"Docking", style, window, nullptr, nullptr, exStyle)) return FALSE;
    // Wine's non-client metrics may differ from what the rule above assumed.
    CRect client;
    GetClientRect(client);
    const CSize missing = clientSize - client.Size();
    GetWindowRect(window);
    SetWindowPos(nullptr, 0, 0, window.Width() + missing.cx, window.Height() + missing.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
  }

  void RecalcLayout(BOOL notify = TRUE) override { m_dockManager.RecalcLayout(notify); }

  // The window's rectangle in the frame's client coordinates.
  CRect RectInClient(const CWnd& window) const {
    CRect rect;
    window.GetWindowRect(rect);
    ScreenToClient(rect);
    return rect;
  }
};

}  // namespace docktest
