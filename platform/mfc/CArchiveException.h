/*
 * Declares the exception that archive code throws, carrying a cause and an optional archive name.
 */
#pragma once
#include "platform/mfc/CException.h"
#include "platform/mfc/CString.h"

// An archive could not be read or written; m_cause says why.
class CArchiveException : public CException {
  DECLARE_DYNAMIC(CArchiveException)

 public:
  // The values index the message table in GetErrorMessage, so a new cause needs its text at the
  // same position.
  enum { none, genericException, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema, bufferFull };

  explicit CArchiveException(int cause = none, LPCTSTR lpszArchiveName = nullptr)
      : m_cause(cause), m_strFileName(lpszArchiveName) {}

  BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const override;

  int m_cause;
  CString m_strFileName;
};

[[noreturn]] void AFXAPI AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName = nullptr);
