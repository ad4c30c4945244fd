#pragma once
#include "platform/mfc/CException.h"

// A Windows resource could not be found or created.
class CResourceException : public CException {
  DECLARE_DYNAMIC(CResourceException)

 public:
  explicit CResourceException(BOOL bAutoDelete = TRUE) : CException(bAutoDelete) {}
  BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const override;
};

[[noreturn]] void AFXAPI AfxThrowResourceException();
