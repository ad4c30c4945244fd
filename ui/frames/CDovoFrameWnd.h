#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "ui/frames/CDovoFrameHooks.h"

class CDovoBaseControlBar;
class COleClientItem;
class CDovoToolBar;

// The library's main frame window. Every frame of the library is listed
// from construction to destruction, so that a look switch reaches them all.
class CDovoFrameWnd : public CDovoFrameHooks<CFrameWnd> {
  DECLARE_DYNCREATE(CDovoFrameWnd)

 public:
  CDovoFrameWnd() { GetFrameList().AddTail(this); }
  ~CDovoFrameWnd() override {
    CList<CFrameWnd*, CFrameWnd*>& frames = GetFrameList();
    POSITION position = frames.Find(this);
    if (position != nullptr) frames.RemoveAt(position);
  }

  static CList<CFrameWnd*, CFrameWnd*>& GetFrameList() {
    static CList<CFrameWnd*, CFrameWnd*> frames;
    return frames;
  }

  // Told the menu the menu bar shows after the Customize dialog reset it.
  virtual void OnMenuBarReset(HMENU hMenu) { (void)hMenu; }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    return CaptionWindowProc(message, wParam, lParam);
  }

  // --- Creation, layout and the dock manager's operations ---
  BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                 CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  // Does nothing while minimized: the bars keep their places.
  void RecalcLayout(BOOL bNotify = TRUE) override;
  // The dock sites, then the view in what they leave.
  virtual void AdjustDockingLayout(HDWP hdwp = nullptr);
  virtual void AdjustClientArea();
  BOOL NegotiateBorderSpace(UINT nBorderCmd, LPRECT lpRectBorder) override;
  // With the menu bar or the ribbon shown the frame keeps no menu of its own.
  void OnUpdateFrameMenu(HMENU hMenuAlt) override;
  void DelayUpdateFrameMenu(HMENU hMenuAlt) override;
  // A caption the look draws shows a changed title at once.
  void OnUpdateFrameTitle(BOOL bAddToTitle) override;
  // The top-level frame learns which of its frames shows print preview, so
  // that closing it closes only the preview.
  void OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState) override;
  // Ends print preview from outside the preview's own bar.
  void CloseInPrintPreview();

  // A ribbon that takes the caption, or a ribbon status bar, is remembered
  // by the frame implementation before the dock manager lists the bar.
  BOOL AddControlBar(CDovoBaseControlBar* pBar, BOOL bTail = TRUE);
  void DockControlBar(CDovoBaseControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);
  CDovoBaseControlBar* GetControlBar(UINT nID);

  // --- Context help ---
  // Shift+F1's help mode, with the toolbars' buttons still lit under the
  // mouse while it runs; the main frame maps ID_CONTEXT_HELP here.
  afx_msg void EnterContextHelp();
  // Help asked for with no topic starts the help mode, unless it runs
  // already; any other request goes to the help file.
  void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT) override;
  void HtmlHelp(DWORD_PTR dwData, UINT nCmd = 0x000F) override;
  // Set while EnterContextHelp runs.
  BOOL m_bContextHelp = FALSE;

  BOOL m_bWasMaximized = FALSE;
  BOOL m_bIsMinimized = FALSE;
  // Set once WM_CLOSE goes on outside print preview.
  BOOL m_bClosing = FALSE;
  // The frame that shows print preview inside this one (this one too);
  // null otherwise. A handle: that frame may go without telling.
  HWND m_hPrintPreviewFrame = nullptr;

 protected:
  // A shortcut's command first closes an open menu, which then takes it,
  // or runs the user tool of that command.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  afx_msg void OnClose();
  afx_msg void OnDestroy();
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnSizing(UINT fwSide, LPRECT pRect);
  afx_msg void OnExitSizeMove();
  afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
  afx_msg void OnActivateApp(BOOL bActive, DWORD dwThreadID);
  afx_msg LRESULT OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu);
  afx_msg UINT OnPowerBroadcast(UINT nPowerEvent, LPARAM nEventData);
  afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
  // The toolbar, status bar and rebar commands show or hide the frame's
  // bar of that ID; without such a bar they are left to others.
  afx_msg BOOL OnBarCheck(UINT nID);
  afx_msg void OnUpdateControlBarMenu(CCmdUI* pCmdUI);
  // The new look reaches the floating frames, the bars and the view.
  afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnToolbarCreateNew(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnToolbarDelete(WPARAM wParam, LPARAM lParam);
  // Closes the print preview shown in this frame; FALSE when none shows.
  BOOL ClosePrintPreviewFrame();
  // The library's print preview takes the area the docked bars leave.
  void PlacePrintPreviewView(CView& view, BOOL notify);
  // The bars and the view; item is the one active in place, if any.
  void LayOutBarsAndPane(BOOL bNotify, COleClientItem* item);
  // WM_CLOSE in two steps with the state saved between them.
  BOOL DocumentsLetFrameClose();
  void CloseAgreedFrame();

  DECLARE_MESSAGE_MAP()
};
