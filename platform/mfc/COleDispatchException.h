#pragma once
#include "platform/mfc/CException.h"
#include "platform/mfc/CString.h"

// An automation object reported an exception (DISP_E_EXCEPTION); the members
// carry what it said about it.
class COleDispatchException : public CException {
  DECLARE_DYNAMIC(COleDispatchException)

 public:
  COleDispatchException(LPCTSTR lpszDescription, UINT nHelpID, WORD wCode)
      : m_wCode(wCode), m_strDescription(lpszDescription), m_dwHelpContext(nHelpID) {}

  BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const override;

  WORD m_wCode;
  CString m_strDescription;
  DWORD m_dwHelpContext;
  CString m_strHelpFile;
  CString m_strSource;
  SCODE m_scError = S_OK;
};

[[noreturn]] void AFXAPI AfxThrowOleDispatchException(WORD wCode, LPCTSTR lpszDescription, UINT nHelpID = 0);
