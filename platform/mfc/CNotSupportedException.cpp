/*
 * Supplies the fixed message for an unsupported request and throws the exception as a pointer to a
 * heap object.
 */
#include "platform/mfc/CNotSupportedException.h"

IMPLEMENT_DYNAMIC(CNotSupportedException, CException)

BOOL CNotSupportedException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const {
  return CopyErrorMessage(L"The request is not supported.", lpszError, nMaxError, pnHelpContext);
}

void AFXAPI AfxThrowNotSupportedException() { throw new CNotSupportedException; }
