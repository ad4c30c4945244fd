#pragma once
#include <afxwin.h>

#include "ui/frames/CDovoFrameHooks.h"

class CDovoPopupMenu;

// The library's MDI main frame window.
class CDovoMDIFrameWnd : public CDovoFrameHooks<CMDIFrameWnd> {
 public:
  // With a menu bar the menu of the active child, or the frame's own, goes
  // to the bar; the window keeps no menu, and the MDI client lists the
  // children in that menu's Window popup.
  void OnUpdateFrameMenu(HMENU hMenuAlt) override;
  // The Window popup of the menu shown last, remembered for the bar.
  HMENU GetWindowMenuPopup(HMENU hMenuBar) override;
  HMENU m_hmenuWindow = nullptr;
  // Called before a popup shows: the bar's Window menu gets the MDI
  // client's list of children at its end.
  BOOL ShowPopupMenu(CDovoPopupMenu* pMenuPopup);

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    return CaptionWindowProc(message, wParam, lParam);
  }

  // Tab activation: the frame's tab groups switch tabs without locking the MDI client's redraw.
  BOOL m_bSuppressTabRedrawLock = FALSE;
};
