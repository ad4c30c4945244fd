#include "platform/mfc/CDialog.h"

#include <commctrl.h>

#include <cstring>

#include "platform/mfc/AfxModule.h"
#include "platform/mfc/AfxResourceHandle.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
  ON_COMMAND(IDOK, OnOK)
  ON_COMMAND(IDCANCEL, OnCancel)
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

// Old resource compilers write the 16-bit numbers of these messages, and
// 0x1234 stands for inserting an item into an extended combo box.
constexpr WORD kWin16ListBoxAddString = 0x0401;
constexpr WORD kWin16ComboBoxAddString = 0x0403;
constexpr WORD kComboBoxExInsertItem = 0x1234;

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

BOOL CDialog::CreateDlgIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, HINSTANCE hInst) {
  if (pParentWnd == nullptr) pParentWnd = AfxGetMainWnd();
  AfxHookWindowCreate(this);
  HWND hWnd = ::CreateDialogIndirectParam(hInst, lpDialogTemplate, pParentWnd->GetSafeHwnd(), AfxDlgProc, 0);
  AfxUnhookWindowCreate();
  return hWnd != nullptr;
}

void CDialog::EndDialog(int nResult) {
  if (m_bContinueModal) EndModalLoop(nResult);
  ::EndDialog(m_hWnd, nResult);
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) {
  // A property sheet makes its pages without unhooking after each.
  AfxUnhookWindowCreate();
  PreInitDialog();
  // The system's dialog procedure calls ours, which calls OnInitDialog.
  return Default();
}

void CDialog::PreInitDialog() {}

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

BOOL CDialog::ExecuteDlgInit(LPCTSTR lpszResourceName) {
  if (lpszResourceName == nullptr) return TRUE;
  const void* lpResource = LoadTemplateResource(lpszResourceName, RT_DLGINIT, nullptr);
  // Most dialogs have no initialisation data.
  if (lpResource == nullptr) return TRUE;
  return ExecuteDlgInit(const_cast<void*>(lpResource));
}

// The data is a list of records (WORD control id, WORD message, DWORD
// length, then length bytes of ANSI text with its NUL) ending at a zero id.
BOOL CDialog::ExecuteDlgInit(LPVOID lpResource) {
  if (lpResource == nullptr) return TRUE;
  const auto* pData = static_cast<const BYTE*>(lpResource);
  for (;;) {
    WORD nIDC = 0;
    std::memcpy(&nIDC, pData, sizeof(WORD));
    if (nIDC == 0) return TRUE;
    WORD nMsg = 0;
    DWORD dwLength = 0;
    std::memcpy(&nMsg, pData + 2, sizeof(WORD));
    std::memcpy(&dwLength, pData + 4, sizeof(DWORD));
    const auto* pText = reinterpret_cast<const char*>(pData + 8);
    pData += 8 + dwLength;
    if (dwLength == 0 || pText[dwLength - 1] != '\0') return FALSE;

    const CString text(pText);
    HWND hWndCtrl = ::GetDlgItem(m_hWnd, nIDC);
    if (hWndCtrl == nullptr) return FALSE;
    LRESULT lResult = 0;
    if (nMsg == kWin16ListBoxAddString || nMsg == LB_ADDSTRING) {
      lResult = ::SendMessage(hWndCtrl, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(text)));
    } else if (nMsg == kWin16ComboBoxAddString || nMsg == CB_ADDSTRING) {
      lResult = ::SendMessage(hWndCtrl, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(text)));
    } else if (nMsg == kComboBoxExInsertItem) {
      COMBOBOXEXITEM item = {};
      item.mask = CBEIF_TEXT;
      item.iItem = -1;
      item.pszText = const_cast<LPTSTR>(static_cast<LPCTSTR>(text));
      lResult = ::SendMessage(hWndCtrl, CBEM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item));
    } else {
      return FALSE;
    }
    if (lResult < 0) return FALSE;
  }
}

INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM, LPARAM) {
  if (message != WM_INITDIALOG) return FALSE;
  CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
  if (pWnd == nullptr || !pWnd->IsKindOf(RUNTIME_CLASS(CDialog))) return TRUE;
  return static_cast<CDialog*>(pWnd)->OnInitDialog();
}
