#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "ui/docking/CDovoDockManager.h"
#include "ui/frames/CDovoFrameImpl.h"

class CDovoControlBar;
class CDovoPopupMenu;
class CDovoToolbarButton;
class CDovoToolbarMenuButton;

// The library's main frame window. Every frame of the library is listed
// from construction to destruction, so that a look switch reaches them all.
class CDovoFrameWnd : public CFrameWnd {
 public:
  CDovoFrameWnd() : m_Impl(this) {
    GetFrameList().AddTail(this);
    m_dockManager.Create(this);
  }
  ~CDovoFrameWnd() override {
    CList<CFrameWnd*, CFrameWnd*>& frames = GetFrameList();
    POSITION position = frames.Find(this);
    if (position != nullptr) frames.RemoveAt(position);
  }

  static CList<CFrameWnd*, CFrameWnd*>& GetFrameList() {
    static CList<CFrameWnd*, CFrameWnd*> frames;
    return frames;
  }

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

  // Told the menu the menu bar shows after the Customize dialog reset it.
  virtual void OnMenuBarReset(HMENU hMenu) { (void)hMenu; }

  // The library's windows (open popup menu, menu bar, toolbars) see keys
  // and clicks before the frame translates them.
  BOOL PreTranslateMessage(MSG* pMsg) override {
    BOOL translate = TRUE;
    if (m_Impl.PreTranslateFrameMessage(*pMsg, translate)) return TRUE;
    return translate && CFrameWnd::PreTranslateMessage(pMsg);
  }

  // The frame implementation sees every message first for the caption and
  // non-client area that the look may draw.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    LRESULT result = 0;
    if (m_Impl.ProcessCaptionMessage(message, wParam, lParam, result)) return result;
    result = CFrameWnd::WindowProc(message, wParam, lParam);
    m_Impl.AfterCaptionMessage(message, wParam, lParam, result);
    return result;
  }

  CDovoFrameImpl m_Impl;
  // Docks the frame's bars.
  CDovoDockManager m_dockManager;
};
