/*
 * Reports exhausted memory through one static object, built on the first throw and thrown by
 * address from then on.
 */
#include "platform/mfc/CMemoryException.h"

IMPLEMENT_DYNAMIC(CMemoryException, CException)

BOOL CMemoryException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const {
  return CopyErrorMessage(L"Out of memory.", lpszError, nMaxError, pnHelpContext);
}

void AFXAPI AfxThrowMemoryException() {
  static CMemoryException shared(FALSE);
  throw &shared;
}
