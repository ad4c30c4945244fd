#pragma once
#include <afxwin.h>

#include "ui/controls/CDovoLookFlagsCtrl.h"

// The library's edit control; the looks read how its browse button is drawn,
// on glass keeping its alpha.
class CDovoEdit : public CDovoLookFlagsCtrl<CEdit> {
 public:
  // Closes the popup that hosts the dialog opened from this edit by posting
  // WM_CLOSE to the popup frame, and forgets the dialog; both arguments are
  // left to derived edits.
  virtual void ClosePopupDialog(BOOL bOK, DWORD_PTR userData);

  // The dialog shown in this edit's popup while it is open; the popup owns it.
  CWnd* m_pWndPopupDlg = nullptr;
};
