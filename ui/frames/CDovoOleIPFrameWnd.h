#pragma once
#include <afxwin.h>

#include "ui/docking/CDovoDockManager.h"
#include "ui/frames/CDovoFrameImpl.h"

class CDovoControlBar;
class CDovoPopupMenu;
class CDovoToolbarButton;

// The frame window of the application while it is active in place inside
// another application's window. Gradients that span a whole frame are
// measured from it then, rather than from a window's own top-level frame.
class CDovoOleIPFrameWnd : public CFrameWnd {
 public:
  CDovoOleIPFrameWnd() { m_dockManager.Create(this); }

  CDovoDockManager* GetDockManager() { return &m_dockManager; }

  // The frame may give a toolbar button's tip text; FALSE lets the bar make its own.
  virtual BOOL GetButtonToolTipText(CDovoToolbarButton* pButton, CString& strText) {
    (void)pButton;
    (void)strText;
    return FALSE;
  }

  // Popup menu hooks: the frame may refuse a menu about to show, or a bar
  // torn off a menu, and hears when a menu closes.
  virtual BOOL OnShowPopupMenu(CDovoPopupMenu* pMenuPopup) {
    (void)pMenuPopup;
    return TRUE;
  }
  virtual void OnClosePopupMenu(CDovoPopupMenu* pMenuPopup) { (void)pMenuPopup; }
  virtual BOOL OnTearOffMenu(CDovoPopupMenu* pMenuPopup, CDovoControlBar* pBar) {
    (void)pMenuPopup;
    (void)pBar;
    return TRUE;
  }

  // The in-place frame that is active now, or null; the frame sets it while it is active.
  static inline CFrameWnd* m_pActiveFrame = nullptr;
  CDovoFrameImpl m_Impl;
  // Docks the frame's bars while it is active in place.
  CDovoDockManager m_dockManager;
};
