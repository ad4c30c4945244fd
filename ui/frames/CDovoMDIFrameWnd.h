#pragma once
#include <afxwin.h>

#include "ui/docking/CDovoDockManager.h"
#include "ui/frames/CDovoFrameImpl.h"

class CDovoControlBar;
class CDovoPopupMenu;
class CDovoToolbarButton;
class CDovoToolbarMenuButton;

// The library's MDI main frame window.
class CDovoMDIFrameWnd : public CMDIFrameWnd {
 public:
  CDovoMDIFrameWnd() : m_Impl(this) { m_dockManager.Create(this); }

  CDovoDockManager* GetDockManager() { return &m_dockManager; }

  // Draws the side band of a popup menu opened in the frame; the library's frames leave it empty.
  virtual void OnDrawMenuLogo(CDC* pDC, CDovoPopupMenu* pMenu, const CRect& rectBand) {
    (void)pDC;
    (void)pMenu;
    (void)rectBand;
  }
  // The frame may give a toolbar button's tip text; FALSE lets the bar make its own.
  virtual BOOL GetButtonToolTipText(CDovoToolbarButton* pButton, CString& strText) {
    (void)pButton;
    (void)strText;
    return FALSE;
  }
  // Draws the image of a menu item that has none of its own in the image
  // rectangle; TRUE when it drew one. The base frame draws nothing.
  virtual BOOL OnDrawMenuImage(CDC* pDC, const CDovoToolbarMenuButton* pMenuButton, const CRect& rectImage) {
    (void)pDC;
    (void)pMenuButton;
    (void)rectImage;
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

  // The library's windows (open popup menu, menu bar, toolbars) see keys
  // and clicks before the frame translates them.
  BOOL PreTranslateMessage(MSG* pMsg) override {
    BOOL translate = TRUE;
    if (m_Impl.PreTranslateFrameMessage(*pMsg, translate)) return TRUE;
    return translate && CMDIFrameWnd::PreTranslateMessage(pMsg);
  }

  // The frame implementation sees every message first for the caption and
  // non-client area that the look may draw.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    LRESULT result = 0;
    if (m_Impl.ProcessCaptionMessage(message, wParam, lParam, result)) return result;
    result = CMDIFrameWnd::WindowProc(message, wParam, lParam);
    m_Impl.AfterCaptionMessage(message, wParam, lParam, result);
    return result;
  }

  CDovoFrameImpl m_Impl;
  // Docks the frame's bars.
  CDovoDockManager m_dockManager;
};
