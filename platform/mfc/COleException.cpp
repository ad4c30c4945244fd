/*
 * Turns COM status codes into exceptions and back. AfxThrowOleException throws a COleException on
 * the heap by pointer, GetErrorMessage gives its text, and Process maps a caught exception to a
 * status code.
 */
#include "platform/mfc/COleException.h"

#include "platform/mfc/CMemoryException.h"
#include "platform/mfc/CNotSupportedException.h"
#include "platform/mfc/CString.h"

IMPLEMENT_DYNAMIC(COleException, CException)

BOOL COleException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const {
  LPWSTR system = nullptr;
  // The system allocates the buffer itself, so it must go back through LocalFree. Inserts are
  // ignored because no arguments are passed to fill them.
  const DWORD length =
      FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, static_cast<DWORD>(m_sc), 0, reinterpret_cast<LPWSTR>(&system), 0, nullptr);
  CString message;
  if (length > 0) {
    // System messages end in a line break, which TrimRight drops.
    message = CString(system, static_cast<int>(length)).TrimRight();
  } else {
    message.Format(L"The COM operation failed with status 0x%08lX.", static_cast<unsigned long>(m_sc));
  }
  LocalFree(system);
  return CopyErrorMessage(message, lpszError, nMaxError, pnHelpContext);
}

SCODE PASCAL COleException::Process(const CException* pAnyException) {
  if (pAnyException->IsKindOf(RUNTIME_CLASS(COleException))) {
    return static_cast<const COleException*>(pAnyException)->m_sc;
  }
  if (pAnyException->IsKindOf(RUNTIME_CLASS(CMemoryException))) return E_OUTOFMEMORY;
  if (pAnyException->IsKindOf(RUNTIME_CLASS(CNotSupportedException))) return E_NOTIMPL;
  // Exceptions of other classes have no closer code.
  return E_UNEXPECTED;
}

void AFXAPI AfxThrowOleException(SCODE sc) { throw new COleException(sc); }
