#pragma once
#include "platform/mfc/CException.h"

// Memory is exhausted. It is thrown as one shared object that Delete() keeps,
// since making a new one may fail too.
class CMemoryException : public CException {
  DECLARE_DYNAMIC(CMemoryException)

 public:
  explicit CMemoryException(BOOL bAutoDelete = TRUE) : CException(bAutoDelete) {}
  BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const override;
};

[[noreturn]] void AFXAPI AfxThrowMemoryException();
