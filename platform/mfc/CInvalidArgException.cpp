/*
 * Gives the exception its fixed message and throws it from the heap, with automatic deletion left
 * on.
 */
#include "platform/mfc/CInvalidArgException.h"

IMPLEMENT_DYNAMIC(CInvalidArgException, CException)

BOOL CInvalidArgException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const {
  return CopyErrorMessage(L"An invalid argument was encountered.", lpszError, nMaxError, pnHelpContext);
}

void AFXAPI AfxThrowInvalidArgException() { throw new CInvalidArgException; }
