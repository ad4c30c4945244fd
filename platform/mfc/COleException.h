#pragma once
#include "platform/mfc/CException.h"

// A COM call failed with the status code m_sc.
class COleException : public CException {
  DECLARE_DYNAMIC(COleException)

 public:
  explicit COleException(SCODE sc = S_OK) : m_sc(sc) {}

  BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const override;

  // The status code that best describes any exception of the library.
  static SCODE PASCAL Process(const CException* pAnyException);

  SCODE m_sc;
};

[[noreturn]] void AFXAPI AfxThrowOleException(SCODE sc);
