#pragma once
#include <afxole.h>
#include <afxwin.h>

#include "ui/frames/CDovoOleInPlaceFrameHooks.h"

// The frame window of the application while it is active in place inside
// another application's window. Gradients that span a whole frame are
// measured from it then, rather than from a window's own top-level frame.
class CDovoOleIPFrameWnd : public CDovoOleInPlaceFrameHooks<COleIPFrameWnd> {
  DECLARE_DYNCREATE(CDovoOleIPFrameWnd)

 public:
  // The library's current frame: the in-place frame that is active now, or
  // the frame that was current before it; null when there is none. Bars,
  // menus and looks report to it in place of their top-level frame.
  static inline CFrameWnd* m_pActiveFrame = nullptr;

  // The docking bars and the dock sites, then every bar, after the frame's own
  // layout; a print preview view fills what the bars leave.
  void RecalcLayout(BOOL bNotify = TRUE) override;
};
