#include "platform/mfc/CFormView.h"

#include "platform/mfc/AfxModule.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CFrameWnd.h"
#include "platform/mfc/COccManager.h"
#include "platform/mfc/OccDialogInfo.h"

IMPLEMENT_DYNAMIC(CFormView, CScrollView)

BEGIN_MESSAGE_MAP(CFormView, CScrollView)
ON_WM_CREATE()
ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
END_MESSAGE_MAP()

CFormView::CFormView(UINT nIDTemplate) : m_lpszTemplateName(MAKEINTRESOURCE(nIDTemplate)), m_pCreateContext(nullptr) {}

CFormView::CFormView(LPCTSTR lpszTemplateName)
    : m_lpszTemplateName(lpszTemplateName), m_strTemplateName(), m_pCreateContext(nullptr) {
  if (!IS_INTRESOURCE(lpszTemplateName)) {
    m_strTemplateName = lpszTemplateName;
    m_lpszTemplateName = m_strTemplateName;
  }
}

BOOL CFormView::Create(LPCTSTR, LPCTSTR, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                       CCreateContext* pContext) {
  HINSTANCE hInst = AfxFindResourceHandle(m_lpszTemplateName, RT_DIALOG);
  HRSRC hResource = ::FindResource(hInst, m_lpszTemplateName, RT_DIALOG);
  HGLOBAL hGlobal = hResource != nullptr ? ::LoadResource(hInst, hResource) : nullptr;
  const void* lpTemplate = hGlobal != nullptr ? ::LockResource(hGlobal) : nullptr;
  if (lpTemplate == nullptr || pParentWnd == nullptr) {
    // Like any failed creation, the view is finished with.
    PostNcDestroy();
    return FALSE;
  }
  m_pCreateContext = pContext;
  // The dialog manager knows no OLE control classes: it makes the other
  // items, and the view the controls.
  _AFX_OCC_DIALOG_INFO occDialogInfo;
  const DLGTEMPLATE* pTemplate = static_cast<LPCDLGTEMPLATE>(lpTemplate);
  if (afxOccManager != nullptr) {
    pTemplate = afxOccManager->PreCreateDialog(&occDialogInfo, pTemplate);
    if (!occDialogInfo.m_items.empty()) SetOccDialogInfo(&occDialogInfo);
  }
  AfxHookWindowCreate(this);
  HWND hWnd = ::CreateDialogIndirectParam(hInst, pTemplate, pParentWnd->m_hWnd, AfxDlgProc, 0);
  const bool bHookUsed = AfxUnhookWindowCreate();
  if (!bHookUsed) {
    PostNcDestroy();
    return FALSE;
  }
  // A view whose window failed is gone already.
  if (hWnd == nullptr) return FALSE;
  m_pCreateContext = nullptr;
  m_pOccDialogInfo = nullptr;
  // The template's list and combo box items; damaged data fails the view
  // as it would fail a dialog.
  if (!ExecuteDlgInit(m_lpszTemplateName)) {
    DestroyWindow();
    return FALSE;
  }

  // The template's size is what the view scrolls over.
  CRect rectTemplate;
  GetWindowRect(rectTemplate);
  SetScrollSizes(MM_TEXT, rectTemplate.Size());
  SetDlgCtrlID(static_cast<int>(nID));
  // A view's border is drawn sunken, as CView makes it.
  if ((dwStyle & WS_BORDER) != 0) ModifyStyleEx(0, WS_EX_CLIENTEDGE);
  SetWindowPos(nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  if ((dwStyle & WS_VISIBLE) != 0) ShowWindow(SW_SHOWNORMAL);
  return TRUE;
}

int CFormView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  CREATESTRUCT cs = *lpCreateStruct;
  cs.lpCreateParams = m_pCreateContext;
  return CScrollView::OnCreate(&cs);
}

LRESULT CFormView::HandleInitDialog(WPARAM, LPARAM) {
  // A control that cannot be made is left out; the view works without it.
  if (m_pOccDialogInfo != nullptr && afxOccManager != nullptr)
    afxOccManager->CreateDlgControls(this, m_lpszTemplateName, m_pOccDialogInfo);
  return Default();
}

BOOL CFormView::SetOccDialogInfo(_AFX_OCC_DIALOG_INFO* pOccDialogInfo) {
  m_pOccDialogInfo = pOccDialogInfo;
  return TRUE;
}

void CFormView::OnInitialUpdate() {
  UpdateData(FALSE);
  CScrollView::OnInitialUpdate();
}

void CFormView::OnDraw(CDC*) {}

BOOL CFormView::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST) return CScrollView::PreTranslateMessage(pMsg);
  // The dialog would take the frames' accelerator keys as its own: the
  // frames go first.
  for (CFrameWnd* pFrame = GetParentFrame(); pFrame != nullptr; pFrame = pFrame->GetParentFrame())
    if (pFrame->PreTranslateMessage(pMsg)) return TRUE;
  return ::IsDialogMessage(m_hWnd, pMsg);
}
