/*
 * Runs a document frame that lives inside an MDI client window. Creation goes from LoadFrame,
 * which takes title, menu and accelerators, to Create, which has the client make the window, and
 * then to OnCreate, which unwraps the creation context. Activation and destruction also go through
 * the client, so that its list of children stays right. When the active child or its title
 * changes, the child asks the main frame to refresh its menu bar and caption. The menu and
 * accelerator handles are borrowed from the template.
 */
#include "platform/mfc/CMDIChildWnd.h"

#include "afxpriv.h"

#include "platform/mfc/AfxModule.h"
#include "platform/mfc/CDocument.h"
#include "platform/mfc/CMDIFrameWnd.h"
#include "platform/mfc/CMultiDocTemplate.h"
#include "platform/mfc/CWinApp.h"

IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
ON_WM_CREATE()
ON_WM_MDIACTIVATE()
END_MESSAGE_MAP()

CMDIChildWnd::CMDIChildWnd() : m_hMenuShared(nullptr) {}

CMDIChildWnd::~CMDIChildWnd() {
  // The accelerators are the template's, like the menu.
  m_hAccelTable = nullptr;
}

BOOL CMDIChildWnd::PreCreateWindow(CREATESTRUCT& cs) {
  if (!CFrameWnd::PreCreateWindow(cs)) return FALSE;
  // Added after the base class has run, so nothing it does to the style can drop the bit the MDI
  // client needs.
  cs.style |= WS_CHILD;
  return TRUE;
}

// Gathers the arguments in a CREATESTRUCT so that PreCreateWindow can alter them, then copies the
// result into the record for WM_MDICREATE. On failure the object has already been finished with,
// so callers must not go on using the frame after FALSE.
BOOL CMDIChildWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                          CMDIFrameWnd* pParentWnd, CCreateContext* pContext) {
  if (pParentWnd == nullptr) {
    CWnd* pMainWnd = AfxGetMainWnd();
    if (pMainWnd != nullptr && pMainWnd->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)))
      pParentWnd = static_cast<CMDIFrameWnd*>(pMainWnd);
  }
  CREATESTRUCT cs = {};
  cs.lpszClass = lpszClassName;
  cs.lpszName = lpszWindowName;
  cs.style = dwStyle;
  cs.x = rect.left;
  cs.y = rect.top;
  // Unsigned arithmetic wraps without undefined behaviour. With left at CW_USEDEFAULT (0x80000000)
  // and right at 0, the width comes out as 0x80000000 again, so the default request survives; a
  // signed subtraction would overflow.
  cs.cx = static_cast<int>(static_cast<UINT>(rect.right) - static_cast<UINT>(rect.left));
  cs.cy = static_cast<int>(static_cast<UINT>(rect.bottom) - static_cast<UINT>(rect.top));
  cs.hInstance = AfxGetInstanceHandle();
  cs.lpCreateParams = pContext;
  // The tests run in this order so that PreCreateWindow is called only when there is a client to
  // create the child in.
  if (pParentWnd == nullptr || pParentWnd->m_hWndMDIClient == nullptr || !PreCreateWindow(cs)) {
    // Like any failed creation, the frame is finished with.
    PostNcDestroy();
    return FALSE;
  }
  m_strTitle = lpszWindowName;
  // The MDI client shows the child once it is laid out and activated.
  MDICREATESTRUCT mcs = {cs.lpszClass,
                         cs.lpszName,
                         cs.hInstance,
                         cs.x,
                         cs.y,
                         cs.cx,
                         cs.cy,
                         static_cast<DWORD>(cs.style) & ~static_cast<DWORD>(WS_MAXIMIZE | WS_VISIBLE),
                         reinterpret_cast<LPARAM>(pContext)};
  // Ties this object to the window about to be made, so that messages sent during creation,
  // WM_CREATE among them, already reach it.
  AfxHookWindowCreate(this);
  HWND hWnd = reinterpret_cast<HWND>(
      ::SendMessage(pParentWnd->m_hWndMDIClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs)));
  // FALSE means the hook was never used: no window was attached, so none will be destroyed to
  // trigger PostNcDestroy, and it is called here instead.
  if (!AfxUnhookWindowCreate()) PostNcDestroy();
  if (hWnd == nullptr) return FALSE;
  // Looks at the caller's dwStyle because both bits were masked out of the creation record. With
  // WS_VISIBLE and WS_MAXIMIZE set, the child is shown maximized and then activated.
  if ((dwStyle & WS_VISIBLE) != 0) {
    ShowWindow((dwStyle & WS_MAXIMIZE) != 0 ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
    MDIActivate();
  }
  return TRUE;
}

BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) {
  m_nIDHelp = nIDResource;
  CString strFullString;
  // The resource string holds several parts divided by newlines; part 0 is the window title.
  if (strFullString.LoadString(nIDResource)) AfxExtractSubString(m_strTitle, strFullString, 0);
  // The template's menu and accelerators serve all its frames.
  if (pContext != nullptr && pContext->m_pNewDocTemplate != nullptr &&
      pContext->m_pNewDocTemplate->IsKindOf(RUNTIME_CLASS(CMultiDocTemplate))) {
    auto* pTemplate = static_cast<CMultiDocTemplate*>(pContext->m_pNewDocTemplate);
    // Must be set before Create: showing the child there activates it, and OnMDIActivate then
    // hands this menu to the main frame.
    m_hMenuShared = pTemplate->m_hMenuShared;
    m_hAccelTable = pTemplate->m_hAccelTable;
  }
  CMDIFrameWnd* pFrame = pParentWnd != nullptr && pParentWnd->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd))
                             ? static_cast<CMDIFrameWnd*>(pParentWnd)
                             : nullptr;
  // A copy is needed because Create assigns to m_strTitle while still using the name it was
  // passed.
  const CString strTitle = m_strTitle;
  if (!Create(nullptr, strTitle, dwDefaultStyle, rectDefault, pFrame, pContext)) return FALSE;
  // Without a context the views get their first update here. With one, that is left to the caller,
  // as OnWindowNew does through InitialUpdateFrame.
  if (pContext == nullptr) SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
  return TRUE;
}

int CMDIChildWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  // The system wraps what we passed in its MDI creation data.
  CREATESTRUCT cs = *lpCreateStruct;
  // For an MDI child lpCreateParams points to the MDICREATESTRUCT, whose lParam is the context
  // Create put there. The base class expects the context itself, so it gets a changed copy.
  const auto* pMdiCreate = static_cast<const MDICREATESTRUCT*>(lpCreateStruct->lpCreateParams);
  cs.lpCreateParams = pMdiCreate != nullptr ? reinterpret_cast<LPVOID>(pMdiCreate->lParam) : nullptr;
  return CFrameWnd::OnCreate(&cs);
}

// The child's parent is the MDI client and the client's parent is the frame, hence two steps up.
// Yields null if either is absent or the outer window has no CMDIFrameWnd object.
CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const {
  HWND hWndClient = ::GetParent(m_hWnd);
  CWnd* pFrame = CWnd::FromHandlePermanent(hWndClient != nullptr ? ::GetParent(hWndClient) : nullptr);
  return pFrame != nullptr && pFrame->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)) ? static_cast<CMDIFrameWnd*>(pFrame)
                                                                            : nullptr;
}

void CMDIChildWnd::MDIActivate() {
  ::SendMessage(::GetParent(m_hWnd), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CMDIChildWnd::MDIDestroy() {
  ::SendMessage(::GetParent(m_hWnd), WM_MDIDESTROY, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CMDIChildWnd::MDIMaximize() {
  ::SendMessage(::GetParent(m_hWnd), WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CMDIChildWnd::MDIRestore() {
  ::SendMessage(::GetParent(m_hWnd), WM_MDIRESTORE, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

BOOL CMDIChildWnd::DestroyWindow() {
  if (m_hWnd == nullptr) return FALSE;
  // Fetched first, because the handle needed to find the frame is gone once the child is
  // destroyed.
  CMDIFrameWnd* pFrame = GetMDIFrame();
  if (pFrame == nullptr) return CFrameWnd::DestroyWindow();
  // The MDI client must hear of it to activate the next child and to take
  // the window off the Window menu. The object is gone after this.
  MDIDestroy();
  if (::IsWindow(pFrame->m_hWnd)) {
    // Null lets the frame choose: the menu of the child now active, or its own default.
    pFrame->OnUpdateFrameMenu(nullptr);
    pFrame->OnUpdateFrameTitle(TRUE);
  }
  return TRUE;
}

// With -1 the state is worked out here: a hidden child is shown maximized or normal, an iconic one
// is restored, and one already open keeps -1, so ShowWindow is skipped.
void CMDIChildWnd::ActivateFrame(int nCmdShow) {
  CMDIFrameWnd* pFrame = GetMDIFrame();
  if (nCmdShow == -1) {
    // A new child comes up maximized when the active one is.
    BOOL bMaximized = FALSE;
    CMDIChildWnd* pActive = pFrame != nullptr ? pFrame->MDIGetActive(&bMaximized) : nullptr;
    if (!IsWindowVisible())
      nCmdShow = pActive != nullptr && pActive != this && bMaximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    else if (IsIconic())
      nCmdShow = SW_RESTORE;
  }
  if (nCmdShow != -1) ShowWindow(nCmdShow);
  MDIActivate();
  // Activating the child that is active already sends no activation.
  if (pFrame != nullptr) {
    pFrame->OnUpdateFrameMenu(nullptr);
    pFrame->OnUpdateFrameTitle(TRUE);
  }
}

void CMDIChildWnd::OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd) {
  CFrameWnd::OnMDIActivate(bActivate, pActivateWnd, pDeactivateWnd);
  CMDIFrameWnd* pFrame = GetMDIFrame();
  if (pFrame == nullptr) return;
  // When one child replaces another, the leaving one does nothing, since the arriving one sets the
  // menu; this avoids a flash of the default menu.
  if (bActivate) {
    pFrame->OnUpdateFrameMenu(m_hMenuShared);
    pFrame->OnUpdateFrameTitle(TRUE);
  } else if (pActivateWnd == nullptr) {
    // The last child is going: the frame's own menu comes back.
    pFrame->OnUpdateFrameMenu(pFrame->m_hMenuDefault);
  }
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
  if ((GetStyle() & FWS_ADDTOTITLE) != 0) {
    CDocument* pDocument = GetActiveDocument();
    const CString title =
        bAddToTitle && pDocument != nullptr ? GetDocumentTitleWithNumber(pDocument->GetTitle()) : m_strTitle;
    CString current;
    GetWindowText(current);
    // Setting the text only when it differs saves needless caption repaints.
    if (current != title) SetWindowText(title);
  }
  if (CMDIFrameWnd* pFrame = GetMDIFrame()) pFrame->OnUpdateFrameTitle(bAddToTitle);
}

BOOL CMDIChildWnd::PreTranslateMessage(MSG* pMsg) {
  // The main frame translates the child's accelerators.
  return CWnd::PreTranslateMessage(pMsg);
}

// MDI children need this default procedure instead of DefWindowProc; it handles maximizing, sizing
// and the system menu together with the client.
LRESULT CMDIChildWnd::DefWindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam) {
  return ::DefMDIChildProc(m_hWnd, nMsg, wParam, lParam);
}
