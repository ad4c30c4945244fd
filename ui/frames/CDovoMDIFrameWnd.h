#pragma once
#include <afxwin.h>

#include <vector>

#include "ui/frames/CDovoFrameHooks.h"
#include "ui/frames/CDovoMainClientAreaWnd.h"

class CDovoBaseControlBar;
class CDovoDockingControlBar;
class CDovoMDIChildWnd;
class COleClientItem;
class CDovoPopupMenu;

// The library's MDI main frame window.
class CDovoMDIFrameWnd : public CDovoFrameHooks<CMDIFrameWnd> {
  DECLARE_DYNCREATE(CDovoMDIFrameWnd)

 public:
  // Lets the desktop's requests for the children's taskbar images through
  // the privilege filter.
  CDovoMDIFrameWnd();
  // The frame implementation docks through the frame's dock manager and
  // gives the window the stored placement.
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  // The resource becomes the frame's default one, with the toolbars'
  // stored size read first and the workspace's state loaded after; a menu
  // bar takes the frame's default menu.
  BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                 CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;
  // Makes the MDI client and, with m_bDoSubclass, hands it to the client
  // area object.
  BOOL CreateClient(LPCREATESTRUCT lpCreateStruct, CMenu* pWindowMenu) override;
  // The MDI client's window, subclassed.
  CDovoMainClientAreaWnd m_wndClientArea;
  BOOL m_bDoSubclass = TRUE;
  // A menu the MDI client is about to put on the frame goes to the menu bar
  // instead: TRUE when it did, and the client must set no frame menu.
  // Null stands for the frame's own menu.
  virtual BOOL OnSetMenu(HMENU hmenu);

  // The frame's bars, kept by its dock manager. A caption-drawing ribbon and
  // a ribbon status bar are remembered as the frame's own on the way.
  BOOL AddControlBar(CDovoBaseControlBar* pBar, BOOL bTail = TRUE);
  void DockControlBar(CDovoBaseControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);
  CDovoBaseControlBar* GetControlBar(UINT nID);
  // Ends the print preview of the active library child.
  void ClosePrintPreviewChild();
  // Asked for the border left, the dock sites are laid out first: the
  // answer is what the docked bars leave.
  BOOL NegotiateBorderSpace(UINT nBorderCmd, LPRECT lpRectBorder) override;

  // The dock manager's bars, then the client area in what they leave.
  // Nothing while minimized: the bars keep their places.
  void RecalcLayout(BOOL bNotify = TRUE) override;
  // The item active in place in the active child's view, if any.
  COleClientItem* GetInPlaceActiveItem();
  virtual void AdjustDockingLayout(HDWP hdwp = nullptr);
  virtual void AdjustClientArea();
  // Hides every bar, or shows those it hid; FALSE when there was nothing to
  // hide or to show.
  virtual BOOL ShowControlBars(BOOL bShow);

  // The frame may paint the MDI client's background itself: TRUE when it
  // did. The library's frame leaves it to the look.
  virtual BOOL OnEraseMDIClientBackground(CDC* pDC) {
    (void)pDC;
    return FALSE;
  }

  // The MDI client was placed anew, in the frame's client coordinates.
  virtual void OnSizeMDIClient(const CRect& rectOld, const CRect& rectNew) {
    (void)rectOld;
    (void)rectNew;
  }

  // Help on the ribbon element with the focus comes first; a shortcut's
  // command first closes an open menu, which then takes it, or runs the
  // user tool of that command; nothing runs while toolbars are customized.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // Ctrl+F4 first ends what holds the mouse (a tab being dragged), then
  // reaches the MDI client's own keys and the accelerators.
  BOOL PreTranslateMessage(MSG* pMsg) override;
  virtual void CancelCaptureWindow(CWnd* pWnd);

  // The MDI child that shows print preview, which closing the frame ends
  // first; the child sets and clears it.
  CMDIChildWnd* m_pPrintPreviewChild = nullptr;
  // Set while WM_CLOSE closes the frame: sizes then only reach the base.
  BOOL m_bClosing = FALSE;
  // What the last WM_SIZE said.
  BOOL m_bWasMaximized = FALSE;
  BOOL m_bIsMinimized = FALSE;

  // With a menu bar the menu of the active child, or the frame's own, goes
  // to the bar; the window keeps no menu, and the MDI client lists the
  // children in that menu's Window popup.
  void OnUpdateFrameMenu(HMENU hMenuAlt) override;
  // The Window popup of the menu shown last, remembered for the bar.
  HMENU GetWindowMenuPopup(HMENU hMenuBar) override;
  HMENU m_hmenuWindow = nullptr;
  // The menu bar and the ribbon show the active child's system menu and
  // caption buttons while that child is maximized, and drop them otherwise.
  void ShowActiveChildMaximizeMode();
  // Called before a popup shows: the bar's Window menu gets the MDI
  // client's list of children at its end.
  BOOL ShowPopupMenu(CDovoPopupMenu* pMenuPopup);
  // A command of the application's that shows a window manager, listed at
  // the Window menu's end in place of the client's "More Windows..." item;
  // 0 for none. With m_bShowWindowsDlgAlways it is listed even while the
  // client lists every child itself.
  UINT m_uiWindowsDlgMenuId = 0;
  CString m_strWindowsDlgMenuText;
  BOOL m_bShowWindowsDlgAlways = FALSE;

  // --- Context help and print preview ---
  // Help asked for with no topic while the help mode runs starts it again;
  // any other request goes to the help file.
  void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT) override;
  void HtmlHelp(DWORD_PTR dwData, UINT nCmd = 0x000F) override;
  // Set while Shift+F1's help mode runs.
  BOOL m_bContextHelp = FALSE;
  // The MDI tabs step aside for the preview, and the library's bars leave
  // and come back through the dock manager.
  void OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState) override;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // The frame's own sizing places the caption, in its order and never
    // while the frame closes.
    if (message == WM_SIZE) return CMDIFrameWnd::WindowProc(message, wParam, lParam);
    return CaptionWindowProc(message, wParam, lParam);
  }

  // --- Tab groups ---
  // A new tab window object, its window not yet made, for the MDI tab
  // window or a tab group; the client area owns it.
  virtual CDovoTabWnd* CreateTabGroupWnd() { return new CDovoTabWnd; }
  // The MDI tabs' context menu at `point` (screen coordinates), or after a
  // tab was dropped (tabDrop) with no marker shown. `allowedItems` are the
  // client area's bits; the library offers only turning a pane's document
  // back into a pane. TRUE when a menu was shown.
  virtual BOOL OnShowMDITabContextMenu(CPoint point, DWORD allowedItems, BOOL tabDrop);

  // --- Saved MDI state ---
  // The number in the state's registry key.
  int m_nMDIStateNumber = 0;
  BOOL LoadMDIState(LPCTSTR profileName) { return m_wndClientArea.LoadState(profileName, m_nMDIStateNumber); }
  BOOL SaveMDIState(LPCTSTR profileName) { return m_wndClientArea.SaveState(profileName, m_nMDIStateNumber); }
  // The first window of a saved document, with the object its child stored
  // (null for none; the caller deletes it afterwards). The application opens
  // its documents: the library opens none.
  virtual CDovoMDIChildWnd* CreateDocumentWindow(LPCTSTR documentName, CObject* object) {
    (void)documentName;
    (void)object;
    return nullptr;
  }
  // Another window of a document already open; without tabs the application
  // opens the document again and its first view's frame answers.
  virtual CDovoMDIChildWnd* CreateNewWindow(LPCTSTR documentName, CObject* object);
  // The class of the objects the children store with their documents; a
  // saved state holding any other is refused. None by default.
  virtual CRuntimeClass* GetDocumentObjectClass() const { return nullptr; }

  // The library children of the MDI client that have a taskbar tab.
  int GetTaskbarTabsCount() const;
  // Posts WM_CLOSE to the open backstage view; FALSE when none is open.
  BOOL CloseRibbonBackstageView();

  // FALSE locks the MDI client's redraw while a child is activated or
  // closed, for applications whose children flicker; the library's frames
  // draw as they go by default.
  static inline BOOL m_bNoRedrawLock = TRUE;

  // Tab activation: the frame's tab groups switch tabs without locking the MDI client's redraw.
  BOOL m_bSuppressTabRedrawLock = FALSE;

  // --- Panes as tabbed documents ---
  // The MDI client's tabbed modes: 1 single MDI tabs, 2 tab groups, 0
  // neither (written when `mode` is given). TRUE when either is on.
  BOOL GetMDIClientMode(int* mode) const;
  // The panes' menus may turn a pane into a document.
  BOOL CanConvertBarsToTabbedDocuments() const { return m_bCanConvertBarsToTabbedDocuments; }
  BOOL m_bCanConvertBarsToTabbedDocuments = FALSE;
  // The pane becomes the document of a new MDI child titled and iconed as
  // the pane; null when the child cannot be made.
  virtual CDovoMDIChildWnd* ConvertBarToTabbedDocument(CDovoDockingControlBar* bar);
  // The child's pane docks back to the place it had and the child closes;
  // FALSE when the child hosts no pane.
  virtual BOOL ConvertTabbedDocumentToBar(CDovoMDIChildWnd* child);
  // Panes whose document was closed: hidden here, they become documents
  // again when shown.
  void AddHiddenTabbedBar(HWND bar);
  void RemoveHiddenTabbedBar(HWND bar);
  BOOL IsHiddenTabbedBar(HWND bar) const;

 protected:
  // Listed with the library's frames from here to WM_DESTROY, the frame
  // hears of every new look.
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  // Shift+F1's help mode, with the toolbars' buttons lit under the mouse.
  afx_msg void OnContextHelp();
  // Another window of the active child's document, maximized when the
  // active child was.
  afx_msg void OnWindowNew();
  afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
  // Floating frames belong to the active application only.
  afx_msg void OnActivateApp(BOOL bActive, DWORD dwThreadID);
  afx_msg void OnDestroy();
  afx_msg void OnClose();
  // A minimized frame hides its floating frames; a border drag moves the
  // docked bars only, a maximize or restore lays everything out. The
  // caption's region and buttons follow the new size.
  afx_msg void OnSize(UINT nType, int cx, int cy);
  // Auto-hidden panes take their places at the edges the frame has now.
  afx_msg void OnExitSizeMove();
  afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
  // Floating frames are no children of the frame: the idle update and a
  // new look are sent to them as to the bars.
  afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
  afx_msg UINT OnPowerBroadcast(UINT nPowerEvent, LPARAM nEventData);
  // A character a library bar of the frame takes is its, not the system menu's.
  afx_msg LRESULT OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu);
  // Posted after print preview began or ended; nothing more is done with it here.
  afx_msg LRESULT OnPostSetPreviewFrame(WPARAM wParam, LPARAM lParam);
  // The View menu's bar items show or hide the bar of their id.
  afx_msg BOOL OnBarCheck(UINT nID);
  afx_msg void OnUpdateControlBarMenu(CCmdUI* pCmdUI);
  // A user toolbar made or deleted by the customization dialog.
  afx_msg LRESULT OnToolbarCreateNew(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnToolbarDelete(WPARAM wParam, LPARAM lParam);
  // After a taskbar tab brought the frame back: the frame lays out and
  // draws anew (wParam: it was minimized).
  afx_msg LRESULT OnAfterTaskbarActivate(WPARAM wParam, LPARAM lParam);
  // A right click on an MDI tab selects it and shows the tabs' context
  // menu; one on the bare client shows the bars menu.
  afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
  // A toolbar may show its own popup menu.
  afx_msg LRESULT OnToolbarPopupMenu(WPARAM, LPARAM) { return TRUE; }
  DECLARE_MESSAGE_MAP()

 private:
  std::vector<HWND> m_hiddenTabbedBars;
  // The in-place item's tools take their border space anew.
  void RecalcInPlaceLayout(COleClientItem* item);
  // An ordinary border drag: only the docked bars and the client move.
  void ResizeDockedBars(UINT nType, int cx, int cy);
  // Selects the tab under the screen point and, off its close button, shows
  // the tabs' context menu.
  void ShowTabContextMenu(CDovoTabWnd& tabWnd, CPoint point);
};
