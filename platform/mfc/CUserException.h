#pragma once
#include "platform/mfc/CException.h"

// Stops an operation the user was already told about (a field that failed
// validation, say); whoever catches it shows nothing more.
class CUserException : public CException {
  DECLARE_DYNAMIC(CUserException)

 public:
  explicit CUserException(BOOL bAutoDelete = TRUE) : CException(bAutoDelete) {}
};

[[noreturn]] void AFXAPI AfxThrowUserException();
