/*
 * Gives the resource failure its fixed message and throws it as a heap object, so handlers catch a
 * pointer.
 */
#include "platform/mfc/CResourceException.h"

IMPLEMENT_DYNAMIC(CResourceException, CException)

BOOL CResourceException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const {
  return CopyErrorMessage(L"A required resource was unavailable.", lpszError, nMaxError, pnHelpContext);
}

void AFXAPI AfxThrowResourceException() { throw new CResourceException; }
