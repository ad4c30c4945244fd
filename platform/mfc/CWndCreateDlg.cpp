/*
 * Creates dialog windows from templates and offers their input to the dialog manager. CreateDlg
 * loads a template resource and hands it to CreateDlgIndirect, which joins this object to the new
 * window through the creation hook and keeps the description of any OLE controls within reach
 * while the window is made.
 */
#include "platform/mfc/AfxModule.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CWnd.h"
#include "platform/mfc/COccManager.h"
#include "platform/mfc/OccDialogInfo.h"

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
  // The dialog manager knows no OLE control classes: it makes the other
  // items, and the window the controls, when it is told of them.
  _AFX_OCC_DIALOG_INFO occDialogInfo;
  if (afxOccManager != nullptr) {
    lpDialogTemplate = afxOccManager->PreCreateDialog(&occDialogInfo, lpDialogTemplate);
    if (!occDialogInfo.m_items.empty()) SetOccDialogInfo(&occDialogInfo);
  }
  AfxHookWindowCreate(this);
  HWND hWnd = ::CreateDialogIndirectParam(hInst, lpDialogTemplate, pParentWnd->GetSafeHwnd(), AfxDlgProc, 0);
  AfxUnhookWindowCreate();
  // The description lives on this stack frame, so a window that kept the pointer must drop it
  // before the function returns.
  if (!occDialogInfo.m_items.empty()) SetOccDialogInfo(nullptr);
  return hWnd != nullptr;
}

BOOL CWnd::PreTranslateInput(LPMSG lpMsg) {
  const bool bKey = lpMsg->message >= WM_KEYFIRST && lpMsg->message <= WM_KEYLAST;
  const bool bMouse = lpMsg->message >= WM_MOUSEFIRST && lpMsg->message <= WM_MOUSELAST;
  // Only keys and mouse can be dialog navigation; a TRUE from below means the message is already
  // processed and must not be dispatched again.
  if (!bKey && !bMouse) return FALSE;
  return ::IsDialogMessage(m_hWnd, lpMsg);
}
