#pragma once
#include "afxres.h"
#include "platform/mfc/CCreateContext.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/CWnd.h"
#include "platform/mfc/HelpIds.h"

#include <vector>

class COleFrameHook;
class CControlBar;
class CDocument;
class CDockState;
class CView;
struct CPrintPreviewState;

// Frame styles kept in the window style's low word.
#define FWS_ADDTOTITLE 0x00008000L
#define FWS_PREFIXTITLE 0x00004000L
#define FWS_SNAPTOBARS 0x00002000L

// The style of views made by CreateView; WS_BORDER becomes a client edge.
#define AFX_WS_DEFAULT_VIEW (WS_CHILD | WS_VISIBLE | WS_BORDER)

// A top-level window that holds bars and one client window (a view, a
// splitter of views, or the MDI client), lays them out, routes commands
// to the active view first, and names itself after its document.
class CFrameWnd : public CWnd {
  DECLARE_DYNCREATE(CFrameWnd)

 public:
  static const CRect rectDefault;

  CFrameWnd();
  ~CFrameWnd() override;

  BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
              const RECT& rect = rectDefault, CWnd* pParentWnd = nullptr, LPCTSTR lpszMenuName = nullptr,
              DWORD dwExStyle = 0, CCreateContext* pContext = nullptr);
  // Title from string nIDResource (up to its first '\n'), menu, accelerators
  // and icon of that id; the default style adds the document to the title.
  virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                         CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
  BOOL LoadAccelTable(LPCTSTR lpszResourceName);
  // The accelerators keys go through: the active document's own when it
  // has them, else the frame's.
  virtual HACCEL GetDefaultAccelerator();
  CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);

  // Bar layout: which of the frame's bars show, which way they lie and
  // where they are, taken into a dock state or applied from one; the bar
  // state forms keep it in the application's profile under lpszProfileName.
  void GetDockState(CDockState& state) const;
  void SetDockState(const CDockState& state);
  void SaveBarState(LPCTSTR lpszProfileName) const;
  void LoadBarState(LPCTSTR lpszProfileName);
  // The frame's bar with id nID, or NULL.
  CControlBar* GetControlBar(UINT nID) const;

  // Layout: bars first (WM_SIZEPARENT), the client window takes the rest.
  virtual void RecalcLayout(BOOL bNotify = TRUE);

  // Views and documents.
  virtual CView* GetActiveView() const { return m_pViewActive; }
  void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
  virtual CDocument* GetActiveDocument();
  virtual CFrameWnd* GetActiveFrame() { return this; }
  void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
  virtual void ActivateFrame(int nCmdShow = -1);

  // Titles and prompts.
  virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
  void UpdateFrameTitleForDocument(LPCTSTR lpszDocName);
  // The document's title with the frame's number when it has one.
  CString GetDocumentTitleWithNumber(LPCTSTR lpszDocName) const;
  CString GetTitle() const { return m_strTitle; }
  void SetTitle(LPCTSTR lpszTitle) { m_strTitle = lpszTitle; }
  // The status-bar prompt of command nID: its string up to the first '\n'.
  virtual void GetMessageString(UINT nID, CString& rMessage) const;
  void SetMessageText(LPCTSTR lpszText);
  void SetMessageText(UINT nID);

  // Print preview: the frame hides its menu and bars while the preview
  // view stands in for its client window, and gives them back after.
  virtual void OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState);

  // Activation. A frame keeps its caption active while one of its floating
  // windows (mini frames with MFS_SYNCACTIVE) has the focus, and tells
  // every floating window it owns, through WM_FLOATSTATUS with the FS_*
  // codes in dwFlags, when it is activated, deactivated, enabled or
  // disabled.
  void NotifyFloatingWindows(DWORD dwFlags);
  // The modal state: while a modal window runs on the frame, the other
  // top-level windows of the thread are disabled too, and enabled again
  // when it ends.
  virtual void BeginModalState();
  virtual void EndModalState();
  BOOL InModalState() const { return m_cModalStack != 0; }

  BOOL IsFrameWnd() const override { return TRUE; }
  BOOL PreTranslateMessage(MSG* pMsg) override;
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;

  // The frame's menu: hMenuAlt, or without one the frame's own. The
  // delayed form waits for the next idle time.
  virtual void OnUpdateFrameMenu(HMENU hMenuAlt);
  virtual void DelayUpdateFrameMenu(HMENU hMenuAlt);

  // Space around the client window that an embedded item may take: what
  // the bars leave (borderGet), whether a border fits (borderRequest), or
  // the border to keep from now on (borderSet).
  enum BorderCmd { borderGet = 1, borderRequest = 2, borderSet = 3 };
  virtual BOOL NegotiateBorderSpace(UINT nBorderCmd, LPRECT lpRectBorder);

  // Context help (Shift+F1 or SC_CONTEXTHELP): the mouse is captured until
  // a click, whose window names the help context through WM_HELPHITTEST,
  // or Escape. A command given meanwhile, from a menu or a shortcut key,
  // is answered with its help instead of being run. The main frame maps
  // ID_CONTEXT_HELP to OnContextHelp itself: a child frame, which sees
  // commands first, must not start a help mode of its own.
  virtual BOOL CanEnterHelpMode();
  afx_msg void OnContextHelp();
  virtual void ExitHelpMode();
  BOOL m_bHelpMode = FALSE;

  // Menu items without a handler are disabled when their popup opens.
  BOOL m_bAutoMenuEnable;
  CString m_strTitle;
  HMENU m_hMenuDefault;
  HACCEL m_hAccelTable;
  UINT m_nIDHelp;
  CRect m_rectBorder;
  // Which of several frames on one document this is, from 1, shown after
  // the document's title as ":2"; 0 when it is the only one, -1 unknown.
  int m_nWindow = -1;
  // Set while an embedded item is active in place in the frame (one of its
  // views or a view of its MDI children); the item owns the hook.
  COleFrameHook* m_pNotifyHook = nullptr;
  // The SW_ command the frame shows or hides itself with at the next idle
  // time, after its bars were updated; -1 when none is pending. Floating
  // frames use it so that they appear and vanish with their bars.
  int m_nShowDelay = -1;

 protected:
  virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void PostNcDestroy() override;

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnDestroy();
  afx_msg void OnClose();
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnSetFocus(CWnd* pOldWnd);
  afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
  afx_msg BOOL OnNcActivate(BOOL bActive);
  afx_msg void OnEnable(BOOL bEnable);
  afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
  afx_msg LRESULT OnActivateTopLevel(WPARAM wParam, LPARAM lParam);
  afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
  afx_msg void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);
  // While a menu waits for input, the status bar catches up with the item
  // it tracks.
  afx_msg void OnEnterIdle(UINT nWhy, CWnd* pWho);
  // The main frame asks the application to save its documents before the
  // session ends, and closes them when it does end.
  afx_msg BOOL OnQueryEndSession();
  afx_msg void OnEndSession(BOOL bEnding);
  // Files dropped on the frame are opened as documents.
  afx_msg void OnDropFiles(HDROP hDropInfo);
  // The help cursor stays while help mode lasts.
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  // Tooltip text of a command: the part of its string resource after the
  // first '\n'.
  afx_msg BOOL OnToolTipText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
  // WM_COMMANDHELP: the topic in lParam, or the frame's own when 0, goes
  // to the application's help; TRUE when there was one.
  afx_msg LRESULT OnCommandHelp(WPARAM wParam, LPARAM lParam);
  // Printer settings changed: the main frame has the application take
  // them up for its printer.
  afx_msg void OnDevModeChange(LPTSTR lpDeviceName);

  CView* m_pViewActive;  // not owned: views belong to their windows
  BOOL m_bInRecalcLayout;
  UINT m_nIDTracking;          // the command whose prompt the status bar shows
  UINT m_nIDLastMessage;       // the prompt it shows now
  HMENU m_hMenuAlt = nullptr;  // the menu a delayed update is to show
  BOOL m_bMenuUpdatePending = FALSE;
  UINT m_cModalStack = 0;
  // The windows BeginModalState disabled, which EndModalState enables.
  std::vector<HWND> m_disabledByModalState;

 private:
  friend class CWinThread;
  // The thread's frames, in a list through this member, for idle updates.
  CFrameWnd* m_pNextFrameWnd = nullptr;
  void AddToFrameList();
  void RemoveFromFrameList();

  DECLARE_MESSAGE_MAP()
};
