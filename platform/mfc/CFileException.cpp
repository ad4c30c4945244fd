/*
 * Translates Windows error codes into the causes of CFileException and the causes into English
 * sentences. A failing file operation hands its code to ThrowOsError, which looks up the cause in
 * a table and throws a new exception holding cause, code and file name. The catcher can later ask
 * GetErrorMessage for the text, which is picked by cause and completed with the name. The system
 * code is kept beside the cause because many codes share one cause.
 */
#include "platform/mfc/CFileException.h"

IMPLEMENT_DYNAMIC(CFileException, CException)

namespace {

// One row of the translation from a system error code to a cause.
struct OsErrorCause {
  LONG osError;
  int cause;
};

// No two rows have the same code, so their order does not affect the result. No row leads to none
// or directoryFull; those causes arise only when given directly.
const OsErrorCause kOsErrorCauses[] = {
    {ERROR_FILE_NOT_FOUND, CFileException::fileNotFound},
    {ERROR_PATH_NOT_FOUND, CFileException::badPath},
    {ERROR_TOO_MANY_OPEN_FILES, CFileException::tooManyOpenFiles},
    {ERROR_ACCESS_DENIED, CFileException::accessDenied},
    {ERROR_INVALID_HANDLE, CFileException::invalidFile},
    {ERROR_BAD_FORMAT, CFileException::invalidFile},
    {ERROR_INVALID_ACCESS, CFileException::accessDenied},
    {ERROR_INVALID_DRIVE, CFileException::badPath},
    {ERROR_CURRENT_DIRECTORY, CFileException::removeCurrentDir},
    {ERROR_NOT_SAME_DEVICE, CFileException::badPath},
    {ERROR_NO_MORE_FILES, CFileException::fileNotFound},
    {ERROR_WRITE_PROTECT, CFileException::accessDenied},
    {ERROR_NOT_READY, CFileException::hardIO},
    {ERROR_CRC, CFileException::hardIO},
    {ERROR_SEEK, CFileException::badSeek},
    {ERROR_SECTOR_NOT_FOUND, CFileException::badSeek},
    {ERROR_WRITE_FAULT, CFileException::hardIO},
    {ERROR_READ_FAULT, CFileException::hardIO},
    {ERROR_SHARING_VIOLATION, CFileException::sharingViolation},
    {ERROR_LOCK_VIOLATION, CFileException::lockViolation},
    {ERROR_HANDLE_EOF, CFileException::endOfFile},
    {ERROR_HANDLE_DISK_FULL, CFileException::diskFull},
    {ERROR_BAD_NETPATH, CFileException::badPath},
    {ERROR_NETWORK_ACCESS_DENIED, CFileException::accessDenied},
    {ERROR_BAD_NET_NAME, CFileException::badPath},
    {ERROR_FILE_EXISTS, CFileException::accessDenied},
    {ERROR_CANNOT_MAKE, CFileException::accessDenied},
    {ERROR_DISK_FULL, CFileException::diskFull},
    {ERROR_INVALID_NAME, CFileException::badPath},
    {ERROR_NEGATIVE_SEEK, CFileException::badSeek},
    {ERROR_SEEK_ON_DEVICE, CFileException::badSeek},
    {ERROR_DIR_NOT_EMPTY, CFileException::removeCurrentDir},
    {ERROR_BAD_PATHNAME, CFileException::badPath},
    {ERROR_LOCK_FAILED, CFileException::lockViolation},
    {ERROR_ALREADY_EXISTS, CFileException::accessDenied},
    {ERROR_FILENAME_EXCED_RANGE, CFileException::badPath},
    {ERROR_DIRECTORY, CFileException::badPath},
};

// Indexed by cause; %s is the file name.
const wchar_t* const kCauseMessages[] = {
    L"No error occurred while accessing %s.",
    L"An unknown error occurred while accessing %s.",
    L"%s was not found.",
    L"%s contains an invalid path.",
    L"%s could not be opened because there are too many open files.",
    L"Access to %s was denied.",
    L"An invalid file handle was associated with %s.",
    L"%s could not be removed because it is the current directory.",
    L"%s could not be created because the directory is full.",
    L"Seek failed on %s.",
    L"A hardware I/O error was reported while accessing %s.",
    L"A sharing violation occurred while accessing %s.",
    L"A locking violation occurred while accessing %s.",
    L"Disk full while accessing %s.",
    L"An attempt was made to access %s past its end.",
};

}  // namespace

// The defaults in the header make an exception with no cause, no system code and no name, which
// CFile::Open can take as a place to fill in.
CFileException::CFileException(int cause, LONG lOsError, LPCTSTR lpszArchiveName)
    : m_cause(cause), m_lOsError(lOsError), m_strFileName(lpszArchiveName) {}

BOOL CFileException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const {
  // Taken from the table itself, so the bound below follows when a message is added.
  const int count = static_cast<int>(sizeof(kCauseMessages) / sizeof(kCauseMessages[0]));
  // m_cause is public and may hold any number, so one outside the table falls back to the generic
  // message instead of indexing past the end.
  const int cause = m_cause >= 0 && m_cause < count ? m_cause : genericException;
  CString message;
  // Each message has exactly one %s, which matches the single argument here. A sharing violation
  // is cause 11 and picks "A sharing violation occurred while accessing %s."; a new cause needs
  // its message at the same index.
  message.Format(kCauseMessages[cause], m_strFileName.IsEmpty() ? L"an unnamed file" : m_strFileName.GetString());
  // There is a message in every case, so the answer is TRUE even if lpszError is null or the text
  // was cut to fit.
  return CopyErrorMessage(message, lpszError, nMaxError, pnHelpContext);
}

// Searches the table from the top; a code without a row becomes genericException, and only
// m_lOsError still tells what happened.
int PASCAL CFileException::OsErrorToException(LONG lOsError) {
  for (const OsErrorCause& entry : kOsErrorCauses) {
    if (entry.osError == lOsError) return entry.cause;
  }
  return genericException;
}

// Takes the code as an argument instead of reading it here, so callers must fetch GetLastError
// before another call changes it.
void PASCAL CFileException::ThrowOsError(LONG lOsError, LPCTSTR lpszFileName) {
  AfxThrowFileException(OsErrorToException(lOsError), lOsError, lpszFileName);
}

void AFXAPI AfxThrowFileException(int cause, LONG lOsError, LPCTSTR lpszFileName) {
  // Made on the heap with the base's automatic deletion on, so the catcher has to end it with
  // Delete().
  throw new CFileException(cause, lOsError, lpszFileName);
}
