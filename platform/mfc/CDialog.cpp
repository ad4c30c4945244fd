#include "platform/mfc/CDialog.h"

#include "afxpriv.h"
#include "afxres.h"
#include "platform/mfc/AfxModule.h"
#include "platform/mfc/AfxResourceHandle.h"
#include "platform/mfc/COccManager.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
ON_COMMAND(ID_HELP, OnHelp)
ON_WM_HELPINFO()
ON_MESSAGE(WM_COMMANDHELP, OnCommandHelp)
END_MESSAGE_MAP()

namespace {

// The template resource named `lpszName` of `lpszType`, or NULL.
const void* LoadTemplateResource(LPCTSTR lpszName, LPCTSTR lpszType, HINSTANCE* phInst) {
  HINSTANCE hInst = AfxFindResourceHandle(lpszName, lpszType);
  HRSRC hResource = ::FindResource(hInst, lpszName, lpszType);
  if (hResource == nullptr) return nullptr;
  HGLOBAL hGlobal = ::LoadResource(hInst, hResource);
  if (phInst != nullptr) *phInst = hInst;
  return hGlobal == nullptr ? nullptr : ::LockResource(hGlobal);
}

}  // namespace

CDialog::CDialog() : m_lpszTemplateName(nullptr), m_lpDialogTemplate(nullptr), m_pParentWnd(nullptr) {}

CDialog::CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
    : m_lpszTemplateName(lpszTemplateName), m_lpDialogTemplate(nullptr), m_pParentWnd(pParentWnd) {
  // A name, unlike an id, may not outlive the caller's string.
  if (!IS_INTRESOURCE(lpszTemplateName)) {
    m_strTemplateName = lpszTemplateName;
    m_lpszTemplateName = m_strTemplateName;
  }
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_lpszTemplateName(MAKEINTRESOURCE(nIDTemplate)), m_lpDialogTemplate(nullptr), m_pParentWnd(pParentWnd) {}

BOOL CDialog::InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd) {
  m_lpDialogTemplate = lpDialogTemplate;
  m_lpszTemplateName = nullptr;
  m_pParentWnd = pParentWnd;
  return TRUE;
}

INT_PTR CDialog::DoModal() {
  HINSTANCE hInst = AfxGetResourceHandle();
  LPCDLGTEMPLATE lpTemplate = m_lpDialogTemplate;
  if (m_lpszTemplateName != nullptr)
    lpTemplate = static_cast<LPCDLGTEMPLATE>(LoadTemplateResource(m_lpszTemplateName, RT_DIALOG, &hInst));
  if (lpTemplate == nullptr) return -1;

  // The owner and its top-level window are disabled while the dialog runs.
  HWND hWndTop = nullptr;
  HWND hWndParent = CWnd::GetSafeOwner(m_pParentWnd, &hWndTop)->GetSafeHwnd();
  bool bEnableParent = false;
  if (hWndParent != nullptr && hWndParent != ::GetDesktopWindow() && ::IsWindowEnabled(hWndParent)) {
    ::EnableWindow(hWndParent, FALSE);
    bEnableParent = true;
  }

  m_nModalResult = -1;
  // OnInitDialog may end the dialog before its loop starts.
  m_bContinueModal = TRUE;
  if (CreateDlgIndirect(lpTemplate, CWnd::FromHandle(hWndParent), hInst) && m_bContinueModal)
    RunModalLoop(MLF_SHOWONIDLE);
  m_bContinueModal = FALSE;

  if (m_hWnd != nullptr)
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
  // Enabled again before the dialog goes, so that activation returns to it.
  if (bEnableParent) ::EnableWindow(hWndParent, TRUE);
  if (hWndParent != nullptr && ::GetActiveWindow() == m_hWnd) ::SetActiveWindow(hWndParent);
  DestroyWindow();
  if (hWndTop != nullptr) ::EnableWindow(hWndTop, TRUE);
  return m_nModalResult;
}

BOOL CDialog::Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd) {
  m_lpszTemplateName = lpszTemplateName;
  if (!IS_INTRESOURCE(lpszTemplateName)) {
    m_strTemplateName = lpszTemplateName;
    m_lpszTemplateName = m_strTemplateName;
  }
  m_pParentWnd = pParentWnd;
  HINSTANCE hInst = nullptr;
  const void* lpTemplate = LoadTemplateResource(m_lpszTemplateName, RT_DIALOG, &hInst);
  if (lpTemplate == nullptr) return FALSE;
  return CreateDlgIndirect(static_cast<LPCDLGTEMPLATE>(lpTemplate), pParentWnd, hInst);
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) { return Create(MAKEINTRESOURCE(nIDTemplate), pParentWnd); }

BOOL CDialog::CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd) {
  m_pParentWnd = pParentWnd;
  return CreateDlgIndirect(lpDialogTemplate, pParentWnd, AfxGetInstanceHandle());
}

void CDialog::EndDialog(int nResult) {
  if (m_bContinueModal) EndModalLoop(nResult);
  ::EndDialog(m_hWnd, nResult);
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) {
  // A property sheet makes its pages without unhooking after each.
  AfxUnhookWindowCreate();
  PreInitDialog();
  // A control that cannot be made is left out; the dialog works without it.
  if (m_pOccDialogInfo != nullptr && afxOccManager != nullptr)
    afxOccManager->CreateDlgControls(this, m_lpszTemplateName, m_pOccDialogInfo);
  // The system's dialog procedure calls ours, which calls OnInitDialog.
  return Default();
}

void CDialog::PreInitDialog() {}

BOOL CDialog::SetOccDialogInfo(_AFX_OCC_DIALOG_INFO* pOccDialogInfo) {
  m_pOccDialogInfo = pOccDialogInfo;
  return TRUE;
}

BOOL CDialog::CheckAutoCenter() {
  const BYTE* pTemplate = reinterpret_cast<const BYTE*>(m_lpDialogTemplate);
  if (m_lpszTemplateName != nullptr)
    pTemplate = static_cast<const BYTE*>(LoadTemplateResource(m_lpszTemplateName, RT_DIALOG, nullptr));
  if (pTemplate == nullptr) return TRUE;
  // The position sits after the style words, the extended form being
  // marked by 0xFFFF in its second word.
  const bool bExtended = reinterpret_cast<const WORD*>(pTemplate)[1] == 0xFFFF;
  const auto* pPosition = reinterpret_cast<const short*>(pTemplate + (bExtended ? 18 : 10));
  return pPosition[0] == 0 && pPosition[1] == 0;
}

BOOL CDialog::OnInitDialog() {
  if (!ExecuteDlgInit(m_lpszTemplateName)) {
    EndDialog(-1);
    return FALSE;
  }
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
  // Keys move between the controls and press the default buttons.
  if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST) return FALSE;
  return ::IsDialogMessage(m_hWnd, pMsg);
}

INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM, LPARAM) {
  if (message != WM_INITDIALOG) return FALSE;
  CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
  if (pWnd == nullptr || !pWnd->IsKindOf(RUNTIME_CLASS(CDialog))) return TRUE;
  return static_cast<CDialog*>(pWnd)->OnInitDialog();
}
