#pragma once
#include <afxwin.h>

#include "ui/frames/CDovoFrameHooks.h"

class CDovoPopupMenu;

// The frame window of the application while it is active in place inside
// another application's window. Gradients that span a whole frame are
// measured from it then, rather than from a window's own top-level frame.
class CDovoOleIPFrameWnd : public CDovoFrameHooks<CFrameWnd> {
 public:
  // The in-place frame that is active now, or null; the frame sets it while it is active.
  static inline CFrameWnd* m_pActiveFrame = nullptr;
};
