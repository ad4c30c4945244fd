#pragma once
#include "platform/mfc/CCmdTarget.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/WindowMessageMacros.h"

// After the system headers that the class library's headers bring in.
#include <commctrl.h>
#include <oleacc.h>

// The system's function-like macros of these names would swallow the members.
#ifdef GetNextWindow
#undef GetNextWindow
#endif
#ifdef SubclassWindow
#undef SubclassWindow
#endif

// The resource type of a dialog template's initialisation data.
#ifndef RT_DLGINIT
#define RT_DLGINIT MAKEINTRESOURCE(240)
#endif

// TOOLINFO flag of tools that are no buttons: their tip shows at once.
#define TTF_NOTBUTTON 0x80000000L

class CDC;
class CFrameWnd;
class CFont;
class CMenu;
class CRgn;
class CScrollBar;
class CListBox;
class CWndAccessibleProxy;
class CDataExchange;

// RunModalLoop flags.
#define MLF_NOIDLEMSG 0x0001
#define MLF_NOKICKIDLE 0x0002
#define MLF_SHOWONIDLE 0x0004

struct CCreateContext;
struct AFX_THREAD_STATE;
struct _AFX_OCC_DIALOG_INFO;
class COleControlContainer;
class COleControlSite;

// CWnd::m_nFlags: state the class library keeps about a window.
#define WF_TOOLTIPS 0x0001          // EnableToolTips is on
#define WF_TEMPHIDE 0x0002          // hidden for a while, shown again later
#define WF_STAYDISABLED 0x0004      // stays disabled when the system enables it
#define WF_MODALLOOP 0x0008         // in RunModalLoop
#define WF_CONTINUEMODAL 0x0010     // RunModalLoop goes on
#define WF_STAYACTIVE 0x0020        // the caption stays active for a floating window
#define WF_NOPOPMSG 0x0040          // no idle message for popups
#define WF_MODALDISABLE 0x0080      // disabled by a modal state of the frame
#define WF_OLECTLCONTAINER 0x0100   // holds controls
#define WF_KEEPMINIACTIVE 0x0200    // a mini frame keeps its caption active
#define WF_TRACKINGTOOLTIPS 0x0400  // tooltips of the tracking kind
#define WF_NOWIN32ISDIALOGMSG 0x0800

// A window. The object and the system window live separately: Create or
// Attach joins them, Detach or the window's destruction parts them, and a
// window created by this object is destroyed with it. Windows without an
// object of their own are reached through temporary objects (FromHandle)
// that live until the thread is next idle.
class CWnd;
HWND AFXAPI AfxGetSafeHwnd(const CWnd* pWnd);

class CWnd : public CCmdTarget {
  DECLARE_DYNCREATE(CWnd)

 public:
  HWND m_hWnd;
  UINT m_nFlags = 0;  // WF_* flags

  // Insert-after positions for SetWindowPos.
  static const CWnd wndTop;
  static const CWnd wndBottom;
  static const CWnd wndTopMost;
  static const CWnd wndNoTopMost;

  CWnd();
  explicit CWnd(HWND hWnd);
  ~CWnd() override;

  // Handle maps.
  static CWnd* PASCAL FromHandle(HWND hWnd);
  static CWnd* PASCAL FromHandlePermanent(HWND hWnd);
  static void PASCAL DeleteTempMap();
  // Objects in this thread's map, permanent and temporary.
  static size_t PASCAL GetHandleMapCount();
  BOOL Attach(HWND hWndNew);
  HWND Detach();
  BOOL SubclassWindow(HWND hWnd);
  BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
  HWND UnsubclassWindow();
  // Both accept a null object, as callers expect of them.
  HWND GetSafeHwnd() const { return AfxGetSafeHwnd(this); }
  operator HWND() const { return AfxGetSafeHwnd(this); }
  BOOL operator==(const CWnd& wnd) const { return wnd.m_hWnd == m_hWnd; }
  BOOL operator!=(const CWnd& wnd) const { return wnd.m_hWnd != m_hWnd; }

  // Creation and destruction.
  virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                      UINT nID, CCreateContext* pContext = nullptr);
  virtual BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                        int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam = nullptr);
  virtual BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, LPVOID lpParam = nullptr);
  virtual BOOL DestroyWindow();
  virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
  virtual void PreSubclassWindow();
  virtual void CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType = adjustBorder);
  // Help from the program's help file (its own name with ".hlp", or ".chm"
  // for HTML help) for the window's top-level window.
  virtual void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT);
  virtual void HtmlHelp(DWORD_PTR dwData, UINT nCmd = 0x000F);
  enum AdjustType { adjustBorder = 0, adjustOutside = 1 };
  // Lays out the children with ids nIDFirst..nIDLast (bars, through
  // WM_SIZEPARENT) along the client edges and gives child nIDLeftOver the
  // rest; reposQuery only reports the rest in lpRectParam, reposExtra adds
  // the borders in lpRectParam.
  enum RepositionFlags { reposDefault = 0, reposQuery = 1, reposExtra = 2, reposNoPosLeftOver = 0x8000 };
  void RepositionBars(UINT nIDFirst, UINT nIDLast, UINT nIDLeftOver, UINT nFlag = reposDefault,
                      LPRECT lpRectParam = nullptr, LPCRECT lpRectClient = nullptr, BOOL bStretch = TRUE);
  // The nearest frame above the window, and the outermost one.
  CFrameWnd* GetParentFrame() const;
  CFrameWnd* GetTopLevelFrame() const;

  // TRUE for frames, which route commands and update their bars.
  virtual BOOL IsFrameWnd() const;

  // Styles and owner.
  DWORD GetStyle() const { return static_cast<DWORD>(::GetWindowLongPtr(m_hWnd, GWL_STYLE)); }
  DWORD GetExStyle() const { return static_cast<DWORD>(::GetWindowLongPtr(m_hWnd, GWL_EXSTYLE)); }
  BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
  BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
  static BOOL PASCAL ModifyStyle(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags);
  static BOOL PASCAL ModifyStyleEx(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags);
  CWnd* GetOwner() const;
  void SetOwner(CWnd* pOwnerWnd) { m_hWndOwner = pOwnerWnd != nullptr ? pOwnerWnd->m_hWnd : nullptr; }
  static CWnd* PASCAL GetSafeOwner(CWnd* pParent = nullptr, HWND* pWndTop = nullptr);

  // Text and font. Setting the text the window already has does nothing,
  // so that captions and edits neither flicker nor notify.
  void SetWindowText(LPCTSTR lpszString);
  int GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const {
    return ::GetWindowText(m_hWnd, lpszStringBuf, nMaxCount);
  }
  void GetWindowText(CString& rString) const;
  int GetWindowTextLength() const { return ::GetWindowTextLength(m_hWnd); }
  void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
  CFont* GetFont() const;

  // Menus.
  CMenu* GetMenu() const;
  BOOL SetMenu(CMenu* pMenu);
  void DrawMenuBar() { ::DrawMenuBar(m_hWnd); }
  CMenu* GetSystemMenu(BOOL bRevert) const;

  // Size and position.
  BOOL IsIconic() const { return ::IsIconic(m_hWnd); }
  BOOL IsZoomed() const { return ::IsZoomed(m_hWnd); }
  void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE) {
    ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
  }
  void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE) {
    MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, bRepaint);
  }
  BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
  void GetWindowRect(LPRECT lpRect) const { ::GetWindowRect(m_hWnd, lpRect); }
  void GetClientRect(LPRECT lpRect) const { ::GetClientRect(m_hWnd, lpRect); }
  void ClientToScreen(LPPOINT lpPoint) const { ::ClientToScreen(m_hWnd, lpPoint); }
  void ClientToScreen(LPRECT lpRect) const;
  void ScreenToClient(LPPOINT lpPoint) const { ::ScreenToClient(m_hWnd, lpPoint); }
  void ScreenToClient(LPRECT lpRect) const;
  void MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const {
    ::MapWindowPoints(m_hWnd, AfxGetSafeHwnd(pwndTo), lpPoint, nCount);
  }
  void MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const {
    ::MapWindowPoints(m_hWnd, AfxGetSafeHwnd(pwndTo), reinterpret_cast<LPPOINT>(lpRect), 2);
  }
  BOOL GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const {
    lpwndpl->length = sizeof(WINDOWPLACEMENT);
    return ::GetWindowPlacement(m_hWnd, lpwndpl);
  }
  BOOL SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl) { return ::SetWindowPlacement(m_hWnd, lpwndpl); }
  void BringWindowToTop() { ::BringWindowToTop(m_hWnd); }
  void CenterWindow(CWnd* pAlternateOwner = nullptr);
  // Whether a dialog made from this window may be centred on its owner
  // after WM_INITDIALOG; dialogs whose template places them say no.
  virtual BOOL CheckAutoCenter();
  int GetWindowRgn(HRGN hRgn) const { return ::GetWindowRgn(m_hWnd, hRgn); }
  int SetWindowRgn(HRGN hRgn, BOOL bRedraw) { return ::SetWindowRgn(m_hWnd, hRgn, bRedraw); }

  // Relatives.
  CWnd* GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
  CWnd* SetParent(CWnd* pWndNewParent) { return FromHandle(::SetParent(m_hWnd, AfxGetSafeHwnd(pWndNewParent))); }
  CWnd* GetParentOwner() const;
  CWnd* GetTopLevelParent() const;
  CWnd* GetTopLevelOwner() const;
  CWnd* GetDlgItem(int nID) const { return FromHandle(::GetDlgItem(m_hWnd, nID)); }
  void GetDlgItem(int nID, HWND* phWnd) const { *phWnd = ::GetDlgItem(m_hWnd, nID); }
  int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
  int SetDlgCtrlID(int nID) { return static_cast<int>(::SetWindowLongPtr(m_hWnd, GWLP_ID, nID)); }
  CWnd* GetDescendantWindow(int nID, BOOL bOnlyPerm = FALSE) const;
  CWnd* GetWindow(UINT nCmd) const { return FromHandle(::GetWindow(m_hWnd, nCmd)); }
  CWnd* GetNextWindow(UINT nFlag = GW_HWNDNEXT) const { return FromHandle(::GetWindow(m_hWnd, nFlag)); }
  CWnd* GetTopWindow() const { return FromHandle(::GetTopWindow(m_hWnd)); }
  CWnd* GetLastActivePopup() const { return FromHandle(::GetLastActivePopup(m_hWnd)); }
  CWnd* ChildWindowFromPoint(POINT point) const { return FromHandle(::ChildWindowFromPoint(m_hWnd, point)); }
  CWnd* ChildWindowFromPoint(POINT point, UINT nFlags) const {
    return FromHandle(::ChildWindowFromPointEx(m_hWnd, point, nFlags));
  }
  static CWnd* PASCAL WindowFromPoint(POINT point) { return FromHandle(::WindowFromPoint(point)); }
  static CWnd* PASCAL FindWindow(LPCTSTR lpszClassName, LPCTSTR lpszWindowName) {
    return FromHandle(::FindWindow(lpszClassName, lpszWindowName));
  }
  BOOL IsChild(const CWnd* pWnd) const { return ::IsChild(m_hWnd, AfxGetSafeHwnd(pWnd)); }
  CWnd* GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const {
    return FromHandle(::GetNextDlgTabItem(m_hWnd, AfxGetSafeHwnd(pWndCtl), bPrevious));
  }
  CWnd* GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const {
    return FromHandle(::GetNextDlgGroupItem(m_hWnd, AfxGetSafeHwnd(pWndCtl), bPrevious));
  }

  // Dialog items.
  void CheckDlgButton(int nIDButton, UINT nCheck) { ::CheckDlgButton(m_hWnd, nIDButton, nCheck); }
  void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton) {
    ::CheckRadioButton(m_hWnd, nIDFirstButton, nIDLastButton, nIDCheckButton);
  }
  UINT IsDlgButtonChecked(int nIDButton) const { return ::IsDlgButtonChecked(m_hWnd, nIDButton); }
  int GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) const {
    return ::GetDlgItemText(m_hWnd, nID, lpStr, nMaxCount);
  }
  int GetDlgItemText(int nID, CString& rString) const;
  void SetDlgItemText(int nID, LPCTSTR lpszString) { ::SetDlgItemText(m_hWnd, nID, lpszString); }
  UINT GetDlgItemInt(int nID, BOOL* lpTrans = nullptr, BOOL bSigned = TRUE) const {
    return ::GetDlgItemInt(m_hWnd, nID, lpTrans, bSigned);
  }
  void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE) { ::SetDlgItemInt(m_hWnd, nID, nValue, bSigned); }
  LRESULT SendDlgItemMessage(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
    return ::SendDlgItemMessage(m_hWnd, nID, message, wParam, lParam);
  }

  // State, focus and capture.
  BOOL ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }
  BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
  BOOL IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
  BOOL EnableWindow(BOOL bEnable = TRUE) { return ::EnableWindow(m_hWnd, bEnable); }
  CWnd* SetActiveWindow() { return FromHandle(::SetActiveWindow(m_hWnd)); }
  static CWnd* PASCAL GetActiveWindow() { return FromHandle(::GetActiveWindow()); }
  BOOL SetForegroundWindow() { return ::SetForegroundWindow(m_hWnd); }
  static CWnd* PASCAL GetForegroundWindow() { return FromHandle(::GetForegroundWindow()); }
  CWnd* SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
  static CWnd* PASCAL GetFocus() { return FromHandle(::GetFocus()); }
  CWnd* SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }
  static CWnd* PASCAL GetCapture() { return FromHandle(::GetCapture()); }
  static CWnd* PASCAL GetDesktopWindow() { return FromHandle(::GetDesktopWindow()); }
  BOOL FlashWindow(BOOL bInvert) { return ::FlashWindow(m_hWnd, bInvert); }

  // Painting and invalidation.
  CDC* GetDC();
  CDC* GetWindowDC();
  CDC* GetDCEx(CRgn* prgnClip, DWORD flags);
  int ReleaseDC(CDC* pDC);
  CDC* BeginPaint(LPPAINTSTRUCT lpPaint);
  void EndPaint(LPPAINTSTRUCT lpPaint) { ::EndPaint(m_hWnd, lpPaint); }
  void UpdateWindow() { ::UpdateWindow(m_hWnd); }
  void SetRedraw(BOOL bRedraw = TRUE) { ::SendMessage(m_hWnd, WM_SETREDRAW, bRedraw, 0); }
  void Invalidate(BOOL bErase = TRUE) { ::InvalidateRect(m_hWnd, nullptr, bErase); }
  void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE) { ::InvalidateRect(m_hWnd, lpRect, bErase); }
  void InvalidateRgn(CRgn* pRgn, BOOL bErase = TRUE);
  void ValidateRect(LPCRECT lpRect) { ::ValidateRect(m_hWnd, lpRect); }
  void ValidateRgn(CRgn* pRgn);
  BOOL RedrawWindow(LPCRECT lpRectUpdate = nullptr, CRgn* prgnUpdate = nullptr,
                    UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
  BOOL GetUpdateRect(LPRECT lpRect, BOOL bErase = FALSE) { return ::GetUpdateRect(m_hWnd, lpRect, bErase); }
  int GetUpdateRgn(CRgn* pRgn, BOOL bErase = FALSE);
  BOOL LockWindowUpdate() { return ::LockWindowUpdate(m_hWnd); }
  void UnlockWindowUpdate() { ::LockWindowUpdate(nullptr); }
  void Print(CDC* pDC, DWORD dwFlags) const;
  void PrintClient(CDC* pDC, DWORD dwFlags) const;

  // Timers.
  UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer = nullptr) {
    return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
  }
  BOOL KillTimer(UINT_PTR nIDEvent) { return ::KillTimer(m_hWnd, nIDEvent); }

  // Scrolling. Each bar member works on the scroll-bar control that
  // GetScrollBarCtrl answers for the bar, when there is one, instead of
  // the window's own bar.
  int GetScrollPos(int nBar) const;
  int SetScrollPos(int nBar, int nPos, BOOL bRedraw = TRUE);
  void GetScrollRange(int nBar, LPINT lpMinPos, LPINT lpMaxPos) const;
  void SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw = TRUE);
  void ShowScrollBar(UINT nBar, BOOL bShow = TRUE);
  // A scroll-bar control answering for the bar is enabled or disabled; the
  // window's own bar is shown or hidden.
  void EnableScrollBarCtrl(int nBar, BOOL bEnable = TRUE);
  BOOL EnableScrollBar(int nSBFlags, UINT nArrowFlags = ESB_ENABLE_BOTH);
  BOOL GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask = SIF_ALL) const;
  BOOL SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw = TRUE);
  int GetScrollLimit(int nBar) const;
  void ScrollWindow(int xAmount, int yAmount, LPCRECT lpRect = nullptr, LPCRECT lpClipRect = nullptr) {
    ::ScrollWindow(m_hWnd, xAmount, yAmount, lpRect, lpClipRect);
  }
  int ScrollWindowEx(int dx, int dy, LPCRECT lpRectScroll, LPCRECT lpRectClip, CRgn* prgnUpdate, LPRECT lpRectUpdate,
                     UINT flags);
  virtual CScrollBar* GetScrollBarCtrl(int nBar) const;

  // Messages.
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
    return ::SendMessage(m_hWnd, message, wParam, lParam);
  }
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
    return ::PostMessage(m_hWnd, message, wParam, lParam);
  }
  BOOL SendNotifyMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendNotifyMessage(m_hWnd, message, wParam, lParam);
  }
  void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL bDeep = TRUE,
                                BOOL bOnlyPerm = FALSE);
  static void PASCAL SendMessageToDescendants(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep,
                                              BOOL bOnlyPerm);
  // The message being handled, as the window procedure received it.
  static const MSG* PASCAL GetCurrentMessage();
  int MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption = nullptr, UINT nType = MB_OK);

  // Icons and the rest.
  HICON SetIcon(HICON hIcon, BOOL bBigIcon) {
    return reinterpret_cast<HICON>(SendMessage(WM_SETICON, bBigIcon, reinterpret_cast<LPARAM>(hIcon)));
  }
  HICON GetIcon(BOOL bBigIcon) const { return reinterpret_cast<HICON>(SendMessage(WM_GETICON, bBigIcon, 0)); }
  void DragAcceptFiles(BOOL bAccept = TRUE);

  // Tooltips: the tool under a client point, described in *pTI (text to be
  // asked for through TTN_NEEDTEXT); its id, or -1 when there is none.
  virtual INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const;
  // Shows the tips of the tools OnToolHitTest finds as the mouse moves over
  // the window, in one tooltip control per thread; TRUE when they were on.
  BOOL EnableToolTips(BOOL bEnable = TRUE);

  // Accessibility: once enabled, the window answers WM_GETOBJECT for its
  // client area with a proxy whose calls reach these members; by default
  // they answer as the system's standard object for the window does. Until
  // then the system answers for the window.
  void EnableActiveAccessibility();
  virtual HRESULT get_accParent(IDispatch** ppdispParent);
  virtual HRESULT get_accChildCount(long* pcountChildren);
  virtual HRESULT get_accChild(VARIANT varChild, IDispatch** ppdispChild);
  virtual HRESULT get_accName(VARIANT varChild, BSTR* pszName);
  virtual HRESULT get_accValue(VARIANT varChild, BSTR* pszValue);
  virtual HRESULT get_accDescription(VARIANT varChild, BSTR* pszDescription);
  virtual HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole);
  virtual HRESULT get_accState(VARIANT varChild, VARIANT* pvarState);
  virtual HRESULT get_accHelp(VARIANT varChild, BSTR* pszHelp);
  virtual HRESULT get_accHelpTopic(BSTR* pszHelpFile, VARIANT varChild, long* pidTopic);
  virtual HRESULT get_accKeyboardShortcut(VARIANT varChild, BSTR* pszKeyboardShortcut);
  virtual HRESULT get_accFocus(VARIANT* pvarChild);
  virtual HRESULT get_accSelection(VARIANT* pvarChildren);
  virtual HRESULT get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction);
  virtual HRESULT accSelect(long flagsSelect, VARIANT varChild);
  virtual HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild);
  virtual HRESULT accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt);
  virtual HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild);
  virtual HRESULT accDoDefaultAction(VARIANT varChild);
  virtual HRESULT put_accName(VARIANT varChild, BSTR szName);
  virtual HRESULT put_accValue(VARIANT varChild, BSTR szValue);
  // The system's standard accessible object of the client area, made on
  // first use and kept until the window goes; NULL when it cannot be made.
  IAccessible* GetStandardAccessible();

  // Message handling.
  virtual BOOL PreTranslateMessage(MSG* pMsg);
  // For windows made from dialog templates: keys and mouse messages go
  // through the dialog manager, so that Tab, arrows and mnemonics move
  // between the controls; TRUE when it took the message.
  BOOL PreTranslateInput(LPMSG lpMsg);
  // Reflection: a control gets its own notifications back before its parent.
  static BOOL PASCAL ReflectLastMsg(HWND hWndChild, LRESULT* pResult = nullptr);
  BOOL SendChildNotifyLastMsg(LRESULT* pResult = nullptr);

  // Command UI of the child controls, as bars update their buttons: each
  // control with an id is enabled, checked or named by pTarget's update
  // handlers; with bDisableIfNoHndler push buttons nobody handles are
  // disabled.
  void UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);

  // Dialog data exchange: FALSE when a check failed (the user was told).
  BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
  // Sends the child controls the messages of a dialog template's
  // initialisation data (the strings of list and combo boxes); FALSE when
  // the data is damaged. A template without such data succeeds.
  BOOL ExecuteDlgInit(LPCTSTR lpszResourceName);
  BOOL ExecuteDlgInit(LPVOID lpResource);
  // Takes the OLE controls that a dialog template made into this window
  // is to have, to create them at WM_INITDIALOG; a window that does not
  // keep them (FALSE, the default) is made without them. NULL once made.
  virtual BOOL SetOccDialogInfo(_AFX_OCC_DIALOG_INFO* pOccDialogInfo);

  // OLE controls, once AfxEnableControlContainer let this module host them.
  // The control of class clsid (or the ProgID pszClass) becomes a child of
  // pParentWnd with the id nID and this object stands for its window;
  // FALSE when the control cannot be made or shown in a window.
  BOOL CreateControl(REFCLSID clsid, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                     UINT nID);
  BOOL CreateControl(LPCTSTR pszClass, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                     UINT nID);
  // Calls on the control this window stands for, as COleDispatchDriver
  // does; COleException when it stands for none.
  void AFX_CDECL InvokeHelper(DISPID dwDispID, WORD wFlags, VARTYPE vtRet, void* pvRet, const BYTE* pbParamInfo, ...);
  void GetProperty(DISPID dwDispID, VARTYPE vtProp, void* pvProp) const;
  void AFX_CDECL SetProperty(DISPID dwDispID, VARTYPE vtProp, ...);
  // The control's object, no reference added; NULL for other windows.
  LPUNKNOWN GetControlUnknown();
  // Makes this object stand for the control nIDC of pWndParent when that
  // is an OLE control; FALSE otherwise.
  BOOL AttachControlSite(CWnd* pWndParent, UINT nIDC);
  // The controls this window holds, made with the first of them.
  COleControlContainer* GetControlContainer();

  COleControlContainer* m_pCtrlCont = nullptr;  // owned reference; the controls in this window
  COleControlSite* m_pCtrlSite = nullptr;       // not owned; set while this window stands for a control
  // A modal loop on this window until EndModalLoop; its result.
  virtual int RunModalLoop(DWORD dwFlags = 0);
  virtual BOOL ContinueModal();
  virtual void EndModalLoop(int nResult);

 protected:
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  BOOL ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  // Called once the window is gone and detached; windows that own
  // themselves delete themselves here.
  virtual void PostNcDestroy();
  virtual WNDPROC* GetSuperWndProcAddr();
  virtual void DoDataExchange(CDataExchange* pDX);
  // Sends the current message on to the default procedure.
  LRESULT Default();
  // Makes this window from a dialog template, named or in memory: a modeless
  // dialog, or with a child template a panel of controls in pParentWnd
  // (the main window when NULL). The dialog procedure leaves everything to
  // the message map, WM_INITDIALOG included; the template's DLGINIT data is
  // the caller's to execute.
  BOOL CreateDlg(LPCTSTR lpszTemplateName, CWnd* pParentWnd);
  BOOL CreateDlgIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, HINSTANCE hInst);
  // WM_GETOBJECT: the accessibility proxy for OBJID_CLIENT.
  afx_msg LRESULT OnGetObject(WPARAM wParam, LPARAM lParam);
  // WM_ACTIVATETOPLEVEL: activation moved between top-level windows
  // (wParam as WM_ACTIVATE has it, lParam the two windows involved).
  afx_msg LRESULT OnActivateTopLevel(WPARAM wParam, LPARAM lParam);

  // Handlers of the window messages; each passes the message on to the
  // default procedure unless said otherwise.
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg BOOL OnNcCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnDestroy();
  afx_msg void OnNcDestroy();
  afx_msg void OnClose();
  afx_msg void OnPaint();
  afx_msg void OnNcPaint();
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg LRESULT OnPrintClient(CDC* pDC, UINT nFlags);
  afx_msg void OnCancelMode();
  afx_msg void OnChildActivate();
  afx_msg void OnSysColorChange();
  afx_msg void OnFontChange();
  afx_msg void OnTimeChange();
  afx_msg void OnEnterSizeMove();
  afx_msg void OnExitSizeMove();
  afx_msg void OnMouseLeave();
  afx_msg void OnNcMouseLeave();
  afx_msg void OnCompositionChanged();
  afx_msg BOOL OnQueryNewPalette();
  afx_msg BOOL OnQueryEndSession();
  afx_msg UINT OnGetDlgCode();
  afx_msg LRESULT OnThemeChanged();
  afx_msg HCURSOR OnQueryDragIcon();
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnMouseHover(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnRButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnMButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnMButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnMButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnXButtonDown(UINT nFlags, UINT nButton, CPoint point);
  afx_msg void OnXButtonUp(UINT nFlags, UINT nButton, CPoint point);
  afx_msg void OnXButtonDblClk(UINT nFlags, UINT nButton, CPoint point);
  afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
  afx_msg void OnNcMouseHover(UINT nHitTest, CPoint point);
  afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
  afx_msg void OnNcLButtonUp(UINT nHitTest, CPoint point);
  afx_msg void OnNcLButtonDblClk(UINT nHitTest, CPoint point);
  afx_msg void OnNcRButtonDown(UINT nHitTest, CPoint point);
  afx_msg void OnNcRButtonUp(UINT nHitTest, CPoint point);
  afx_msg void OnNcRButtonDblClk(UINT nHitTest, CPoint point);
  afx_msg void OnNcMButtonDown(UINT nHitTest, CPoint point);
  afx_msg void OnNcMButtonUp(UINT nHitTest, CPoint point);
  afx_msg void OnNcMButtonDblClk(UINT nHitTest, CPoint point);
  afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint point);
  afx_msg void OnMouseHWheel(UINT nFlags, short zDelta, CPoint point);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnDisplayChange(UINT nImageDepth, int cxScreen, int cyScreen);
  afx_msg void OnMove(int x, int y);
  afx_msg void OnSetFocus(CWnd* pOldWnd);
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  afx_msg void OnPaletteChanged(CWnd* pFocusWnd);
  afx_msg void OnPaletteIsChanging(CWnd* pRealizeWnd);
  afx_msg void OnCaptureChanged(CWnd* pWnd);
  afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
  afx_msg void OnParentNotify(UINT message, LPARAM lParam);
  afx_msg void OnUpdateUIState(UINT nAction, UINT nUIElement);
  afx_msg void OnChangeUIState(UINT nAction, UINT nUIElement);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnSysKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnSysChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnDeadChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg UINT OnUniChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  afx_msg int OnMouseActivate(CWnd* pWnd, UINT nHitTest, UINT message);
  afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
  afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
  afx_msg void OnDevModeChange(LPTSTR lpDeviceName);
  afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
  afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
  afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
  afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
  afx_msg LRESULT OnNcHitTest(CPoint point);
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  afx_msg BOOL OnNcActivate(BOOL bActive);
  afx_msg void OnEnable(BOOL bEnable);
  afx_msg void OnEndSession(BOOL bEnding);
  afx_msg void OnEnterMenuLoop(BOOL bIsTrackPopupMenu);
  afx_msg void OnExitMenuLoop(BOOL bIsTrackPopupMenu);
  afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
  afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
  afx_msg void OnActivateApp(BOOL bActive, DWORD dwThreadID);
  afx_msg void OnSizing(UINT fwSide, LPRECT pRect);
  afx_msg void OnMoving(UINT fwSide, LPRECT pRect);
  afx_msg void OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct);
  afx_msg void OnStyleChanging(int nStyleType, LPSTYLESTRUCT lpStyleStruct);
  afx_msg void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd);
  afx_msg UINT OnPowerBroadcast(UINT nPowerEvent, LPARAM nEventData);
  afx_msg LRESULT OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu);
  afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
  afx_msg void OnInitMenu(CMenu* pMenu);
  afx_msg void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);
  afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
  afx_msg void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct);
  afx_msg void OnDeleteItem(int nIDCtl, LPDELETEITEMSTRUCT lpDeleteItemStruct);
  afx_msg int OnCompareItem(int nIDCtl, LPCOMPAREITEMSTRUCT lpCompareItemStruct);
  afx_msg int OnCharToItem(UINT nChar, CListBox* pListBox, UINT nIndex);
  afx_msg int OnVKeyToItem(UINT nKey, CListBox* pListBox, UINT nIndex);
  afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg BOOL OnCopyData(CWnd* pWnd, COPYDATASTRUCT* pCopyDataStruct);
  afx_msg void OnDropFiles(HDROP hDropInfo);
  afx_msg void OnEnterIdle(UINT nWhy, CWnd* pWho);

  // Reflected-message handlers have no default: only controls that map
  // them get them.

  HWND m_hWndOwner;           // owner set with SetOwner, when not the system's
  IAccessible* m_pStdObject;  // owned reference, released with the window
  // Whether WM_GETOBJECT hands out the proxy; derived windows may set it.
  BOOL m_bEnableActiveAccessibility = FALSE;
  CWndAccessibleProxy* m_pAccessibleProxy;  // owned reference, disconnected with the window
  WNDPROC m_pfnSuper;                       // procedure the window had before it was subclassed
  int m_nModalResult = -1;
  BOOL m_bContinueModal = FALSE;

 private:
  friend LRESULT AFXAPI AfxCallWndProc(CWnd*, HWND, UINT, WPARAM, LPARAM);
  friend void AFXAPI AfxHookWindowCreate(CWnd*);
  static LRESULT CALLBACK CreationHook(int code, WPARAM wParam, LPARAM lParam);
  void ReleaseAccessibleObjects();
  // WM_SIZE and WM_DESTROY of a window holding controls: they hear of it.
  void NotifyControlContainer(UINT message);
  void ReleaseControlContainer();
  // Closes the control this window stands for; TRUE.
  BOOL DestroyControl();
  // Sends WM_ACTIVATETOPLEVEL to the top-level window when activation
  // moves to or from another top-level window.
  void NotifyTopLevelActivation(WPARAM nState, HWND hWndOther);
  // Keeps the thread's tooltip control on the tool under the mouse.
  void FilterToolTipMessage(MSG* pMsg);
  bool m_bToolTipsEnabled = false;
  // Cracks wParam/lParam for the entry's handler and calls it; FALSE when
  // the handler leaves the message to others.
  BOOL DispatchWindowMessage(const AFX_MSGMAP_ENTRY* lpEntry, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

  DECLARE_MESSAGE_MAP()
};

// The window procedure of every window that has a CWnd.
LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
WNDPROC AFXAPI AfxGetAfxWndProc();
LRESULT AFXAPI AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
// The next window created on this thread gets `pWnd` as its object, from
// its first message on.
void AFXAPI AfxHookWindowCreate(CWnd* pWnd);
BOOL AFXAPI AfxUnhookWindowCreate();
