/*
 * Throws automation exceptions and copies out their description and help context.
 */
#include "platform/mfc/COleDispatchException.h"

IMPLEMENT_DYNAMIC(COleDispatchException, CException)

BOOL COleDispatchException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const {
  const BOOL result = CopyErrorMessage(m_strDescription.IsEmpty() ? nullptr : m_strDescription.GetString(), lpszError,
                                       nMaxError, nullptr);
  // Filled in from the exception itself, whatever the copy returned, which is why CopyErrorMessage
  // gets a null pointer for it.
  if (pnHelpContext != nullptr) *pnHelpContext = m_dwHelpContext;
  return result;
}

void AFXAPI AfxThrowOleDispatchException(WORD wCode, LPCTSTR lpszDescription, UINT nHelpID) {
  throw new COleDispatchException(lpszDescription, nHelpID, wCode);
}
