/*
 * Declares the exception for unsupported operations and the helper that throws it, so callers need
 * not allocate it themselves.
 */
#pragma once
#include "platform/mfc/CException.h"

// An operation the object does not support.
class CNotSupportedException : public CException {
  DECLARE_DYNAMIC(CNotSupportedException)

 public:
  explicit CNotSupportedException(BOOL bAutoDelete = TRUE) : CException(bAutoDelete) {}
  BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const override;
};

[[noreturn]] void AFXAPI AfxThrowNotSupportedException();
