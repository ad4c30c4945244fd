#pragma once
#include <afxpriv.h>
#include <afxwin.h>

#include "ui/bars/CDovoToolBar.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/frames/CDovoFrameImpl.h"

class CDovoControlBar;
class CDovoDockingControlBar;
class CDovoMiniFrameWnd;
class CDovoPopupMenu;
class CDovoToolbarButton;
class CDovoToolbarMenuButton;

// What every library frame kind adds to its MFC frame class alike: the
// frame implementation, the dock manager, and the hooks through which menus
// and toolbars ask the frame.
template <class FrameBase>
class CDovoFrameHooks : public FrameBase {
 public:
  CDovoFrameHooks() { m_dockManager.Create(this); }

  CDovoDockManager* GetDockManager() { return &m_dockManager; }
  // Bars placed in, and taken out of, the dock manager's list.
  BOOL InsertControlBar(CDovoBaseControlBar* pBar, CDovoBaseControlBar* pTarget, BOOL bAfter = TRUE) {
    return m_dockManager.InsertControlBar(pBar, pTarget, bAfter);
  }
  void RemoveControlBarFromDockManager(CDovoBaseControlBar* pBar, BOOL bDestroy = TRUE, BOOL bAdjustLayout = FALSE,
                                       BOOL bAutoHide = FALSE, CDovoBaseControlBar* pBarReplacement = nullptr) {
    m_dockManager.RemoveControlBarFromDockManager(pBar, bDestroy, bAdjustLayout, bAutoHide, pBarReplacement);
  }
  // The bar under a screen point, and whether a point lies near a dock
  // site, as the frame's dock manager answers them.
  CDovoBaseControlBar* ControlBarFromPoint(CPoint point, int nSensitivity, bool bExactBar,
                                           CRuntimeClass* pRTCBarType = nullptr) const {
    return const_cast<CDovoDockManager&>(m_dockManager)
        .ControlBarFromPoint(point, nSensitivity, bExactBar, pRTCBarType);
  }
  BOOL IsPointNearDockSite(CPoint point, DWORD& dwBarAlignment, BOOL& bOuterEdge) const {
    return m_dockManager.IsPointNearDockSite(point, dwBarAlignment, bOuterEdge);
  }

  // Draws the side band of a popup menu opened in the frame; the library's frames leave it empty.
  virtual void OnDrawMenuLogo(CDC* pDC, CDovoPopupMenu* pMenu, const CRect& rectBand) {
    (void)pDC;
    (void)pMenu;
    (void)rectBand;
  }
  // A floating frame of the frame's bars was moved: the dock manager may
  // dock its bar here and then. FALSE when it did, and the floating frame
  // may be gone.
  virtual BOOL OnMoveMiniFrame(CWnd* pFrame) { return m_dockManager.OnMoveMiniFrame(pFrame); }

  // The frame may give a button's tip text: a menu button asks through
  // OnGetButtonToolTip, a toolbar for its other buttons through
  // GetButtonToolTipText. FALSE lets the button or the bar make its own.
  virtual BOOL OnGetButtonToolTip(CDovoToolbarButton* pButton, CString& strText) {
    (void)pButton;
    (void)strText;
    return FALSE;
  }
  virtual BOOL GetButtonToolTipText(CDovoToolbarButton* pButton, CString& strText) {
    (void)pButton;
    (void)strText;
    return FALSE;
  }
  // Draws the image of a menu item that has none of its own in the image
  // rectangle; TRUE when it drew one. The ribbon's element of the item's
  // command lends its image; without a ribbon nothing is drawn.
  virtual BOOL OnDrawMenuImage(CDC* pDC, const CDovoToolbarMenuButton* pMenuButton, const CRect& rectImage) {
    return m_Impl.DrawRibbonMenuImage(pDC, pMenuButton, rectImage);
  }

  // Popup menu hooks: the frame may refuse a menu about to show, or a bar
  // torn off a menu, and hears when a menu closes.
  virtual BOOL OnShowPopupMenu(CDovoPopupMenu* pMenuPopup) {
    m_Impl.PopupMenuShown(pMenuPopup);
    return TRUE;
  }
  virtual void OnClosePopupMenu(CDovoPopupMenu* pMenuPopup) { m_Impl.PopupMenuClosed(pMenuPopup); }
  virtual BOOL OnTearOffMenu(CDovoPopupMenu* pMenuPopup, CDovoControlBar* pBar) {
    (void)pMenuPopup;
    (void)pBar;
    return TRUE;
  }
  // A toolbar's "Add or Remove Buttons" sub-menu gets the original buttons
  // the user removed from the toolbar.
  virtual BOOL OnShowCustomizePane(CDovoPopupMenu* pMenuPane, UINT uiToolbarID) {
    m_Impl.OnShowCustomizePane(pMenuPane, uiToolbarID);
    return TRUE;
  }

  // Asked by a floating frame and by a docking pane before their close
  // buttons close them; FALSE keeps them open.
  virtual BOOL OnCloseMiniFrame(CDovoMiniFrameWnd* pWnd) {
    (void)pWnd;
    return TRUE;
  }
  virtual BOOL OnCloseDockingBar(CDovoDockingControlBar* pBar) {
    (void)pBar;
    return TRUE;
  }

  // The items of the bars menu show and hide their bars, and the
  // full-screen command switches full screen, when no handler of the frame
  // claims their commands.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override {
    if (FrameBase::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    if (m_dockManager.ProcessControlBarContextMenuCommand(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    return m_Impl.OnFullScreenCommand(nID, nCode, pExtra, pHandlerInfo);
  }

  // The library's windows (open popup menu, menu bar, toolbars) see keys
  // and clicks before the frame translates them.
  BOOL PreTranslateMessage(MSG* pMsg) override {
    BOOL translate = TRUE;
    if (m_Impl.PreTranslateFrameMessage(*pMsg, translate)) return TRUE;
    return translate && FrameBase::PreTranslateMessage(pMsg);
  }

  CDovoFrameImpl m_Impl{this};
  // Docks the frame's bars.
  CDovoDockManager m_dockManager;

 protected:
  // Print preview: the dock manager takes the library's bars out and back,
  // and what the base notes of them is not kept, so that it never shows
  // them again.
  void SetBarsPreviewMode(BOOL preview, CPrintPreviewState* state) {
    m_dockManager.SetPrintPreviewMode(preview, state);
    const DWORD barStates = state != nullptr ? state->dwStates : 0;
    FrameBase::OnSetPreviewMode(preview, state);
    if (state != nullptr) state->dwStates = barStates;
  }
  // Shift+F1's help mode, with the toolbars' buttons still lit under the
  // mouse while the frame holds it; `running` is set meanwhile.
  void RunContextHelp(BOOL& running) {
    const HWND window = this->m_hWnd;
    running = TRUE;
    if (!this->m_bHelpMode && this->CanEnterHelpMode()) CDovoToolBar::SetMouseHook(TRUE);
    this->OnContextHelp();
    // A frame closed from within the help mode is gone with its members.
    if (!::IsWindow(window)) {
      CDovoToolBar::SetMouseHook(FALSE);
      return;
    }
    if (!this->m_bHelpMode) CDovoToolBar::SetMouseHook(FALSE);
    running = FALSE;
  }

  // For the top-level frames: the frame implementation sees every message
  // first for the caption and non-client area that the look may draw.
  LRESULT CaptionWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (m_Impl.ProcessCaptionMessage(message, wParam, lParam, result)) return result;
    const HWND window = this->m_hWnd;
    result = FrameBase::WindowProc(message, wParam, lParam);
    // A message that ended the window (WM_CLOSE among them) has deleted the
    // frame with it: only the handle map may be asked.
    if (CWnd::FromHandlePermanent(window) != this) return result;
    m_Impl.AfterCaptionMessage(message, wParam, lParam, result);
    return result;
  }
};
