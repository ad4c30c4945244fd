#include "platform/mfc/AfxModule.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CWnd.h"

BOOL CWnd::CreateDlg(LPCTSTR lpszTemplateName, CWnd* pParentWnd) {
  HINSTANCE hInst = AfxFindResourceHandle(lpszTemplateName, RT_DIALOG);
  HRSRC hResource = ::FindResource(hInst, lpszTemplateName, RT_DIALOG);
  HGLOBAL hGlobal = hResource != nullptr ? ::LoadResource(hInst, hResource) : nullptr;
  const void* lpTemplate = hGlobal != nullptr ? ::LockResource(hGlobal) : nullptr;
  if (lpTemplate == nullptr) return FALSE;
  return CreateDlgIndirect(static_cast<LPCDLGTEMPLATE>(lpTemplate), pParentWnd, hInst);
}

BOOL CWnd::CreateDlgIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, HINSTANCE hInst) {
  if (pParentWnd == nullptr) pParentWnd = AfxGetMainWnd();
  AfxHookWindowCreate(this);
  HWND hWnd = ::CreateDialogIndirectParam(hInst, lpDialogTemplate, pParentWnd->GetSafeHwnd(), AfxDlgProc, 0);
  AfxUnhookWindowCreate();
  return hWnd != nullptr;
}

BOOL CWnd::PreTranslateInput(LPMSG lpMsg) {
  const bool bKey = lpMsg->message >= WM_KEYFIRST && lpMsg->message <= WM_KEYLAST;
  const bool bMouse = lpMsg->message >= WM_MOUSEFIRST && lpMsg->message <= WM_MOUSELAST;
  if (!bKey && !bMouse) return FALSE;
  return ::IsDialogMessage(m_hWnd, lpMsg);
}
