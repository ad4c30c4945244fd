#pragma once
#include <afxole.h>
#include <afxwin.h>

#include "ui/frames/CDovoFrameHooks.h"

class CDovoBaseControlBar;
class CDovoPopupMenu;
class CDovoToolbarMenuButton;

// What both in-place frames of a server add to their MFC frame class alike:
// while active they are the library's current frame, they route the mouse
// and keys to the library's menus, and the server's bars dock in the
// container's frame through a library container frame. Instantiated for
// the two in-place frame classes only.
template <class InPlaceBase>
class CDovoOleInPlaceFrameHooks : public CDovoFrameHooks<InPlaceBase> {
 public:
  // The frame implementation docks through the frame's dock manager.
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  // Presses and moves of the mouse and keys reach the library's menus, bars
  // and popup menus first; a left button's release never does.
  BOOL PreTranslateMessage(MSG* pMsg) override;
  // The container's frame window gets a library container frame over its
  // handle, once: the server's bars are made in it and dock there.
  BOOL OnCreateControlBars(CFrameWnd* pWndFrame, CFrameWnd* pWndDoc) override;
  // The toolbar, status bar and rebar commands show or hide the frame's bar
  // of that ID, wherever it is; without such a bar they are left to others.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
  // The resource becomes the frame's default one, with the toolbars'
  // stored size setting read first.
  BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                 CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;
  // The bars leave the preview and come back as they were: the preview's
  // record of the visible bars is the dock manager's to keep.
  void OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState) override;

  // --- Context help ---
  // Help without a topic is Shift+F1's help mode, with the toolbars'
  // buttons lit under the mouse while it runs.
  void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT) override;
  void HtmlHelp(DWORD_PTR dwData, UINT nCmd = 0x000F) override;
  void EnterContextHelp();
  // Set while the help mode runs.
  BOOL m_bContextHelp = FALSE;

  virtual void AdjustDockingLayout(HDWP hdwp = nullptr) { this->m_dockManager.AdjustDockingLayout(hdwp); }
  // Hides every bar, or shows those it hid; FALSE when there was nothing to
  // hide or to show.
  virtual BOOL ShowControlBars(BOOL bShow) {
    const BOOL answer = this->m_dockManager.ShowControlBars(bShow);
    AdjustDockingLayout(nullptr);
    return answer;
  }
  // In place, popup menus open without the frame's say and their items
  // get no images from the frame.
  BOOL OnShowPopupMenu(CDovoPopupMenu* pMenuPopup) override {
    (void)pMenuPopup;
    return TRUE;
  }
  BOOL OnDrawMenuImage(CDC* pDC, const CDovoToolbarMenuButton* pMenuButton, const CRect& rectImage) override {
    (void)pDC;
    (void)pMenuButton;
    (void)rectImage;
    return FALSE;
  }

  BOOL AddControlBar(CDovoBaseControlBar* pBar, BOOL bTail = TRUE) {
    return this->m_dockManager.AddControlBar(pBar, bTail);
  }
  void DockControlBar(CDovoBaseControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr) {
    this->m_dockManager.DockControlBar(pBar, nDockBarID, lpRect);
  }

  // The window that was the library's current frame before this frame
  // became it; it is current again when this frame is deactivated or goes.
  HWND m_hwndPrevFrame = nullptr;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // A shortcut's command first closes an open menu, which then takes it,
  // or runs the user tool of that command; no command runs while toolbars
  // are customized.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  // In print preview the preview view fills what the bars leave.
  void PlacePrintPreviewView();

 private:
  void Activated(UINT state);
  void BeforeDestroy();
  void RestorePreviousFrame();
};
