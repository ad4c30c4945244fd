#include "platform/mfc/CFrameWnd.h"

#include "afxpriv.h"
#include "afxres.h"
#include "platform/mfc/AfxModule.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/CDocument.h"
#include "platform/mfc/CMenu.h"
#include "platform/mfc/COleFrameHook.h"
#include "platform/mfc/CPrintPreviewState.h"
#include "platform/mfc/CView.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/WindowClasses.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

// CW_USEDEFAULT for the position and, through the width and height Create
// works out from it, for the size.
const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_CLOSE()
ON_WM_SIZE()
ON_WM_ERASEBKGND()
ON_WM_SETFOCUS()
ON_WM_ACTIVATE()
ON_WM_NCACTIVATE()
ON_WM_ENABLE()
ON_WM_SYSCOMMAND()
ON_MESSAGE(WM_ACTIVATETOPLEVEL, OnActivateTopLevel)
ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
ON_WM_INITMENUPOPUP()
ON_WM_MENUSELECT()
ON_WM_ENTERIDLE()
ON_WM_QUERYENDSESSION()
ON_WM_ENDSESSION()
ON_WM_DROPFILES()
ON_WM_SETCURSOR()
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnToolTipText)
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnToolTipText)
ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
ON_MESSAGE(WM_COMMANDHELP, OnCommandHelp)
ON_WM_DEVMODECHANGE()
END_MESSAGE_MAP()

CFrameWnd::CFrameWnd()
    : m_bAutoMenuEnable(TRUE),
      m_hMenuDefault(nullptr),
      m_hAccelTable(nullptr),
      m_nIDHelp(0),
      m_rectBorder(0, 0, 0, 0),
      m_pViewActive(nullptr),
      m_bInRecalcLayout(FALSE),
      m_nIDTracking(0),
      m_nIDLastMessage(0) {
  AddToFrameList();
}

CFrameWnd::~CFrameWnd() {
  RemoveFromFrameList();
  if (m_hAccelTable != nullptr) ::DestroyAcceleratorTable(m_hAccelTable);
}

namespace {

// The width or height of a rectangle whose edges may hold CW_USEDEFAULT:
// the difference wraps to CW_USEDEFAULT, which is what the system wants.
int Extent(LONG first, LONG last) { return static_cast<int>(static_cast<UINT>(last) - static_cast<UINT>(first)); }

}  // namespace

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
  if (cs.lpszClass == nullptr)
    cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW),
                                       reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1)));
  if ((cs.style & FWS_ADDTOTITLE) != 0) cs.style |= FWS_PREFIXTITLE;
  return TRUE;
}

BOOL CFrameWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                       LPCTSTR lpszMenuName, DWORD dwExStyle, CCreateContext* pContext) {
  HMENU hMenu = nullptr;
  if (lpszMenuName != nullptr) {
    hMenu = ::LoadMenu(AfxFindResourceHandle(lpszMenuName, RT_MENU), lpszMenuName);
    if (hMenu == nullptr) {
      // The frame never gets a window; it goes the way a failed creation goes.
      PostNcDestroy();
      return FALSE;
    }
  }
  m_strTitle = lpszWindowName;
  if (!CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top, Extent(rect.left, rect.right),
                Extent(rect.top, rect.bottom), AfxGetSafeHwnd(pParentWnd), hMenu, pContext)) {
    if (hMenu != nullptr) ::DestroyMenu(hMenu);
    return FALSE;
  }
  return TRUE;
}

BOOL CFrameWnd::LoadAccelTable(LPCTSTR lpszResourceName) {
  if (m_hAccelTable != nullptr) return FALSE;
  m_hAccelTable = ::LoadAccelerators(AfxFindResourceHandle(lpszResourceName, RT_ACCELERATOR), lpszResourceName);
  return m_hAccelTable != nullptr;
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) {
  m_nIDHelp = nIDResource;
  CString strFullString;
  if (strFullString.LoadString(nIDResource)) AfxExtractSubString(m_strTitle, strFullString, 0);

  // Frames with an icon of their id show it; the class is shared by all such.
  LPCTSTR lpszClass = nullptr;
  LPCTSTR lpszIcon = MAKEINTRESOURCE(nIDResource);
  HINSTANCE hIconModule = AfxFindResourceHandle(lpszIcon, RT_GROUP_ICON);
  if (::FindResource(hIconModule, lpszIcon, RT_GROUP_ICON) != nullptr)
    lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW),
                                    reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1)),
                                    ::LoadIcon(hIconModule, lpszIcon));

  const CString strTitle = m_strTitle;
  if (!Create(lpszClass, strTitle, dwDefaultStyle, rectDefault, pParentWnd, MAKEINTRESOURCE(nIDResource), 0, pContext))
    return FALSE;
  m_hMenuDefault = ::GetMenu(m_hWnd);
  LoadAccelTable(MAKEINTRESOURCE(nIDResource));
  // Without a context nobody else will give the views their first update.
  if (pContext == nullptr) SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
  return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  auto* pContext = static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams);
  if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
  if (!OnCreateClient(lpCreateStruct, pContext)) return -1;
  RecalcLayout();
  return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) {
  if (pContext == nullptr || pContext->m_pNewViewClass == nullptr) return TRUE;
  return CreateView(pContext, AFX_IDW_PANE_FIRST) != nullptr;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID) {
  if (pContext == nullptr || pContext->m_pNewViewClass == nullptr) return nullptr;
  CObject* pObject = pContext->m_pNewViewClass->CreateObject();
  if (pObject == nullptr) return nullptr;
  if (!pObject->IsKindOf(RUNTIME_CLASS(CWnd))) {
    delete pObject;
    return nullptr;
  }
  auto* pView = static_cast<CWnd*>(pObject);
  // A view that fails to be created has deleted itself already.
  if (!pView->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), this, nID, pContext)) return nullptr;
  return pView;
}

void CFrameWnd::PostNcDestroy() { delete this; }

void CFrameWnd::OnDestroy() {
  // Views are destroyed after their frame; none of them is active from here on.
  m_pViewActive = nullptr;
  CWnd::OnDestroy();
}

void CFrameWnd::OnClose() {
  CDocument* pDocument = GetActiveDocument();
  if (pDocument != nullptr && !pDocument->CanCloseFrame(this)) return;

  HWND hWnd = m_hWnd;
  CWinApp* pApp = AfxGetApp();
  if (pApp != nullptr && pApp->m_pMainWnd == this) {
    // Closing the main window closes every document, and with them their
    // frames, this one among them.
    if (!pApp->SaveAllModified()) return;
    pApp->CloseAllDocuments(FALSE);
    if (!::IsWindow(hWnd)) return;
  } else if (pDocument != nullptr && pDocument->IsLastFrame(this)) {
    // The document goes with its last frame.
    pDocument->OnCloseDocument();
    return;
  }
  DestroyWindow();
}

void CFrameWnd::OnSize(UINT nType, int cx, int cy) {
  CWnd::OnSize(nType, cx, cy);
  if (nType != SIZE_MINIMIZED) RecalcLayout();
}

BOOL CFrameWnd::OnEraseBkgnd(CDC* pDC) {
  // The client window covers everything; erasing under it would only flicker.
  if (m_pViewActive != nullptr) return TRUE;
  return CWnd::OnEraseBkgnd(pDC);
}

void CFrameWnd::OnSetFocus(CWnd* pOldWnd) {
  if (m_pViewActive != nullptr)
    m_pViewActive->SetFocus();
  else
    CWnd::OnSetFocus(pOldWnd);
}

void CFrameWnd::OnDevModeChange(LPTSTR lpDeviceName) {
  CWnd::OnDevModeChange(lpDeviceName);
  CWinApp* pApp = AfxGetApp();
  if (pApp != nullptr && pApp->m_pMainWnd == this) pApp->DevModeChange(lpDeviceName);
}

void CFrameWnd::RecalcLayout(BOOL bNotify) {
  if (m_bInRecalcLayout) return;
  m_bInRecalcLayout = TRUE;
  // An item active in place re-places its tools in the border space first.
  if (bNotify && m_pNotifyHook != nullptr) m_pNotifyHook->OnRecalcLayout();
  RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, reposExtra, &m_rectBorder);
  m_bInRecalcLayout = FALSE;
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify) {
  CView* pViewOld = m_pViewActive;
  if (pViewNew == pViewOld) return;
  // Nothing is active while the old view hears that it no longer is.
  m_pViewActive = nullptr;
  if (pViewOld != nullptr && bNotify) pViewOld->OnActivateView(FALSE, pViewNew, pViewOld);
  m_pViewActive = pViewNew;
  if (pViewNew != nullptr && bNotify) pViewNew->OnActivateView(TRUE, pViewNew, pViewOld);
}

CDocument* CFrameWnd::GetActiveDocument() {
  CView* pView = GetActiveView();
  return pView != nullptr ? pView->GetDocument() : nullptr;
}

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible) {
  CView* pView = nullptr;
  if (GetActiveView() == nullptr) {
    // The first pane, however deep in splitters, starts out active.
    CWnd* pWnd = GetDescendantWindow(AFX_IDW_PANE_FIRST, TRUE);
    if (pWnd != nullptr && pWnd->IsKindOf(RUNTIME_CLASS(CView))) {
      pView = static_cast<CView*>(pWnd);
      SetActiveView(pView, FALSE);
    }
  }
  if (bMakeVisible) {
    SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
    ActivateFrame();
    if (pView != nullptr) pView->OnActivateView(TRUE, pView, pView);
  }
  if (pDoc != nullptr) pDoc->UpdateFrameCounts();
  OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::ActivateFrame(int nCmdShow) {
  if (nCmdShow == -1) {
    if (!IsWindowVisible())
      nCmdShow = SW_SHOWNORMAL;
    else if (IsIconic())
      nCmdShow = SW_RESTORE;
  }
  if (nCmdShow != -1) ShowWindow(nCmdShow);
  BringWindowToTop();
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
  if ((GetStyle() & FWS_ADDTOTITLE) == 0) return;
  CDocument* pDocument = GetActiveDocument();
  if (bAddToTitle && pDocument != nullptr)
    UpdateFrameTitleForDocument(pDocument->GetTitle());
  else
    UpdateFrameTitleForDocument(nullptr);
}

CString CFrameWnd::GetDocumentTitleWithNumber(LPCTSTR lpszDocName) const {
  CString title(lpszDocName);
  if (m_nWindow > 0) title.AppendFormat(_T(":%d"), m_nWindow);
  return title;
}

void CFrameWnd::UpdateFrameTitleForDocument(LPCTSTR lpszDocName) {
  CString title = m_strTitle;
  if (lpszDocName != nullptr && *lpszDocName != 0) {
    const CString document = GetDocumentTitleWithNumber(lpszDocName);
    if ((GetStyle() & FWS_PREFIXTITLE) != 0)
      title = document + _T(" - ") + m_strTitle;
    else
      title = m_strTitle + _T(" - ") + document;
  }
  CString current;
  GetWindowText(current);
  // An unchanged caption is not set again: that would repaint the frame.
  if (current != title) SetWindowText(title);
}

void CFrameWnd::GetMessageString(UINT nID, CString& rMessage) const {
  rMessage.Empty();
  CString strFull;
  if (nID != 0 && strFull.LoadString(nID)) AfxExtractSubString(rMessage, strFull, 0);
}

void CFrameWnd::SetMessageText(LPCTSTR lpszText) {
  SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>(lpszText));
}

void CFrameWnd::SetMessageText(UINT nID) { SendMessage(WM_SETMESSAGESTRING, nID); }

LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam) {
  const UINT nIDLast = m_nIDLastMessage;
  m_nIDLastMessage = static_cast<UINT>(wParam);
  m_nIDTracking = static_cast<UINT>(wParam);
  CWnd* pMessageBar = GetDescendantWindow(AFX_IDW_STATUS_BAR, TRUE);
  if (pMessageBar == nullptr) return nIDLast;
  CString strMessage;
  LPCTSTR lpszText = reinterpret_cast<LPCTSTR>(lParam);
  if (lpszText == nullptr) {
    GetMessageString(static_cast<UINT>(wParam), strMessage);
    lpszText = strMessage;
  }
  pMessageBar->SetWindowText(lpszText);
  return nIDLast;
}

void CFrameWnd::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu) {
  if (nFlags == 0xFFFF && hSysMenu == nullptr)
    m_nIDTracking = AFX_IDS_IDLEMESSAGE;  // the menu closed
  else if (nItemID == 0 || (nFlags & (MF_SEPARATOR | MF_POPUP)) != 0)
    m_nIDTracking = 0;
  else
    m_nIDTracking = nItemID;
  SendMessage(WM_SETMESSAGESTRING, m_nIDTracking);
}

void CFrameWnd::OnEnterIdle(UINT nWhy, CWnd* pWho) {
  CWnd::OnEnterIdle(nWhy, pWho);
  if (nWhy == MSGF_MENU && m_nIDTracking != m_nIDLastMessage) SendMessage(WM_SETMESSAGESTRING, m_nIDTracking);
}

void CFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu) {
  CWnd::OnInitMenuPopup(pPopupMenu, nIndex, bSysMenu);
  if (bSysMenu) return;
  CCmdUI state;
  state.m_pMenu = pPopupMenu;
  state.m_nIndexMax = static_cast<UINT>(pPopupMenu->GetMenuItemCount());
  for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
    state.m_nID = pPopupMenu->GetMenuItemID(static_cast<int>(state.m_nIndex));
    if (state.m_nID == 0) continue;
    if (state.m_nID == static_cast<UINT>(-1)) {
      // A popup is updated as its first item; it never disables itself
      // for want of a handler.
      CMenu* pSubMenu = pPopupMenu->GetSubMenu(static_cast<int>(state.m_nIndex));
      if (pSubMenu == nullptr) continue;
      state.m_nID = pSubMenu->GetMenuItemID(0);
      if (state.m_nID == 0 || state.m_nID == static_cast<UINT>(-1)) continue;
      state.m_pSubMenu = pSubMenu;
      state.DoUpdate(this, FALSE);
      state.m_pSubMenu = nullptr;
    } else {
      // System commands are the system's to enable.
      state.DoUpdate(this, m_bAutoMenuEnable && state.m_nID < 0xF000);
    }
    // A handler may have removed items: go on from the same place.
    const auto nCount = static_cast<UINT>(pPopupMenu->GetMenuItemCount());
    if (nCount < state.m_nIndexMax) {
      state.m_nIndex -= state.m_nIndexMax - nCount;
      while (state.m_nIndex < nCount && pPopupMenu->GetMenuItemID(static_cast<int>(state.m_nIndex)) == state.m_nID)
        ++state.m_nIndex;
    }
    state.m_nIndexMax = nCount;
  }
}

HACCEL CFrameWnd::GetDefaultAccelerator() {
  CDocument* pDocument = GetActiveDocument();
  HACCEL hAccel = pDocument != nullptr ? pDocument->GetDefaultAccelerator() : nullptr;
  return hAccel != nullptr ? hAccel : m_hAccelTable;
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) {
    HACCEL hAccel = GetDefaultAccelerator();
    if (hAccel != nullptr && ::TranslateAccelerator(m_hWnd, hAccel, pMsg)) return TRUE;
  }
  return CWnd::PreTranslateMessage(pMsg);
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  // The active view (and through it its document) first, then the frame,
  // then the application.
  CView* pView = GetActiveView();
  if (pView != nullptr && pView->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  CWinApp* pApp = AfxGetApp();
  return pApp != nullptr && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CFrameWnd::OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState) {
  if (bPreview) {
    pState->hMenu = ::GetMenu(m_hWnd);
    ::SetMenu(m_hWnd, nullptr);
    pState->hAccelTable = m_hAccelTable;
    m_hAccelTable = nullptr;
    pState->hWndFocus = ::GetFocus();
    pState->dwStates = 0;
    // Only the frame's own control bars: other windows under those ids (a
    // library's bars) are shown or hidden by their owners.
    for (UINT n = 0; n < 32; ++n) {
      CControlBar* pBar = GetControlBar(AFX_IDW_CONTROLBAR_FIRST + n);
      if (pBar != nullptr && pBar->IsWindowVisible()) {
        pState->dwStates |= 1u << n;
        pBar->ShowWindow(SW_HIDE);
      }
    }
    // The client window steps aside for the preview, under an id that
    // keeps it out of the layout.
    if (HWND hWndPane = ::GetDlgItem(m_hWnd, pState->nIDMainPane)) {
      ::ShowWindow(hWndPane, SW_HIDE);
      ::SetWindowLongPtr(hWndPane, GWLP_ID, AFX_IDW_PANE_SAVE);
    }
  } else {
    if (HWND hWndPane = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_SAVE)) {
      ::SetWindowLongPtr(hWndPane, GWLP_ID, pState->nIDMainPane);
      ::ShowWindow(hWndPane, SW_SHOW);
    }
    for (UINT n = 0; n < 32; ++n) {
      if ((pState->dwStates & (1u << n)) == 0) continue;
      if (CControlBar* pBar = GetControlBar(AFX_IDW_CONTROLBAR_FIRST + n)) pBar->ShowWindow(SW_SHOW);
    }
    m_hAccelTable = pState->hAccelTable;
    ::SetMenu(m_hWnd, pState->hMenu);
    if (pState->hWndFocus != nullptr && ::IsWindow(pState->hWndFocus)) ::SetFocus(pState->hWndFocus);
  }
  RecalcLayout();
}
