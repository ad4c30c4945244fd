#pragma once
#include "platform/mfc/CException.h"

// A caller passed an argument the operation cannot accept.
class CInvalidArgException : public CException {
  DECLARE_DYNAMIC(CInvalidArgException)

 public:
  explicit CInvalidArgException(BOOL bAutoDelete = TRUE) : CException(bAutoDelete) {}
  BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const override;
};

[[noreturn]] void AFXAPI AfxThrowInvalidArgException();
