/*
 * Opens the system's Find or Replace window on a FINDREPLACE structure held in the dialog object.
 * The constructor points that structure at the object's own text buffers and back at the object;
 * Create adds flags, owner and texts, and GetNotifier follows the back pointer. The system uses
 * the structure while the window is open, so the object must stay in place until then.
 */
#include "platform/mfc/CFindReplaceDialog.h"

#include "platform/mfc/AfxModule.h"

IMPLEMENT_DYNAMIC(CFindReplaceDialog, CCommonDialog)

CFindReplaceDialog::CFindReplaceDialog() : CCommonDialog(nullptr), m_fr(), m_szFindWhat(), m_szReplaceWith() {
  m_fr.lStructSize = sizeof(m_fr);
  m_fr.lpstrFindWhat = m_szFindWhat;
  m_fr.lpstrReplaceWith = m_szReplaceWith;
  // Notifications carry the structure; it leads back to the dialog.
  m_fr.lCustData = reinterpret_cast<LPARAM>(this);
}

BOOL CFindReplaceDialog::Create(BOOL bFindDialogOnly, LPCTSTR lpszFindWhat, LPCTSTR lpszReplaceWith, DWORD dwFlags,
                                CWnd* pParentWnd) {
  m_fr.Flags = dwFlags | FR_ENABLEHOOK;
  m_fr.lpfnHook = AfxCommDlgProc;
  if (pParentWnd == nullptr) pParentWnd = AfxGetMainWnd();
  m_fr.hwndOwner = pParentWnd->GetSafeHwnd();
  m_fr.hInstance = AfxGetInstanceHandle();
  // Lengths count characters including the terminator: of a 200-character text, 127 are kept.
  m_fr.wFindWhatLen = static_cast<WORD>(std::size(m_szFindWhat));
  m_fr.wReplaceWithLen = static_cast<WORD>(std::size(m_szReplaceWith));
  // Texts too long for the dialog's buffers are cut, never overrun them.
  ::lstrcpyn(m_szFindWhat, lpszFindWhat != nullptr ? lpszFindWhat : _T(""), m_fr.wFindWhatLen);
  ::lstrcpyn(m_szReplaceWith, lpszReplaceWith != nullptr ? lpszReplaceWith : _T(""), m_fr.wReplaceWithLen);

  AfxHookWindowCreate(this);
  HWND hWnd = bFindDialogOnly ? ::FindText(&m_fr) : ::ReplaceText(&m_fr);
  AfxUnhookWindowCreate();
  // Success also needs the returned handle to be the one the creation hook stored in m_hWnd.
  return hWnd != nullptr && hWnd == m_hWnd;
}

CFindReplaceDialog* PASCAL CFindReplaceDialog::GetNotifier(LPARAM lParam) {
  if (lParam == 0) return nullptr;
  return reinterpret_cast<CFindReplaceDialog*>(reinterpret_cast<const FINDREPLACE*>(lParam)->lCustData);
}

void CFindReplaceDialog::PostNcDestroy() { delete this; }
