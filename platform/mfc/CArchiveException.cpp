/*
 * Turns an archive error's cause into message text and provides the one helper that throws it.
 */
#include "platform/mfc/CArchiveException.h"

IMPLEMENT_DYNAMIC(CArchiveException, CException)

namespace {

// Indexed by cause.
const wchar_t* const kCauseMessages[] = {
    L"No error occurred while accessing the archive.",
    L"An unknown error occurred while accessing the archive.",
    L"An attempt was made to write to an archive opened for loading.",
    L"An attempt was made to read past the end of the archive.",
    L"An attempt was made to read from an archive opened for storing.",
    L"The archive has an invalid format.",
    L"The archive contains an unexpected object.",
    L"The archive contains an object of an incompatible schema.",
    L"The archive buffer is full.",
};

}  // namespace

// The table must keep the order of the enum in the class, since m_cause is the index: 3 is
// endOfFile. A cause outside the table gets the genericException text.
BOOL CArchiveException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const {
  const int count = static_cast<int>(sizeof(kCauseMessages) / sizeof(kCauseMessages[0]));
  const int cause = m_cause >= 0 && m_cause < count ? m_cause : genericException;
  return CopyErrorMessage(kCauseMessages[cause], lpszError, nMaxError, pnHelpContext);
}

// Thrown by pointer, so whoever catches it for good must call Delete on it.
void AFXAPI AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName) {
  throw new CArchiveException(cause, lpszArchiveName);
}
