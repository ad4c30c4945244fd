/*
 * Declares the exception for failed file operations, which pairs a portable cause with the
 * system's own code, and the functions that map codes and throw.
 */
#pragma once
#include "platform/mfc/CException.h"
#include "platform/mfc/CString.h"

// A file operation failed; m_cause says how, m_lOsError holds the system's
// error code (-1 when there is none).
class CFileException : public CException {
  DECLARE_DYNAMIC(CFileException)

 public:
  // The values index the message table in the source file, so new causes must be added in the same
  // order in both places.
  enum {
    none,
    genericException,
    fileNotFound,
    badPath,
    tooManyOpenFiles,
    accessDenied,
    invalidFile,
    removeCurrentDir,
    directoryFull,
    badSeek,
    hardIO,
    sharingViolation,
    lockViolation,
    diskFull,
    endOfFile
  };

  explicit CFileException(int cause = none, LONG lOsError = -1, LPCTSTR lpszArchiveName = nullptr);

  BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const override;

  static int PASCAL OsErrorToException(LONG lOsError);
  // Being noreturn, it lets callers such as CFile::Read go on without a return after the failure
  // branch.
  [[noreturn]] static void PASCAL ThrowOsError(LONG lOsError, LPCTSTR lpszFileName = nullptr);

  int m_cause;
  LONG m_lOsError;
  CString m_strFileName;
};

[[noreturn]] void AFXAPI AfxThrowFileException(int cause, LONG lOsError = -1, LPCTSTR lpszFileName = nullptr);
