/*
 * Lets exceptions free themselves and copies their messages into a caller's buffer; the base class
 * has no message and so answers FALSE.
 */
#include "platform/mfc/CException.h"

#include <cwchar>

IMPLEMENT_DYNAMIC(CException, CObject)

void CException::Delete() {
  if (m_bAutoDelete) delete this;
}

BOOL CException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const {
  return CopyErrorMessage(nullptr, lpszError, nMaxError, pnHelpContext);
}

BOOL CException::CopyErrorMessage(LPCTSTR lpszMessage, LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) {
  if (pnHelpContext != nullptr) *pnHelpContext = 0;
  if (lpszError != nullptr && nMaxError > 0) {
    lpszError[0] = 0;
    if (lpszMessage != nullptr) {
      // wcsncpy writes no NUL when the text fills the room, so the next line sets it: with
      // nMaxError 4, "abcdef" becomes "abc".
      wcsncpy(lpszError, lpszMessage, nMaxError - 1);
      lpszError[nMaxError - 1] = 0;
    }
  }
  return lpszMessage != nullptr;
}
