#pragma once
#include "platform/mfc/CDialog.h"

// The base of the system's common dialogs: their OK and Cancel buttons are
// the system's to handle, not ended through EndDialog. Given as the
// dialogs' hook, AfxCommDlgProc runs OnInitDialog of the object the
// window was joined to, so that derived dialogs can set themselves up.
class CCommonDialog : public CDialog {
  DECLARE_DYNAMIC(CCommonDialog)

 public:
  explicit CCommonDialog(CWnd* pParentWnd) : CDialog(static_cast<UINT>(0), pParentWnd) {}

  void OnOK() override;
  void OnCancel() override;
};

UINT_PTR CALLBACK AfxCommDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
