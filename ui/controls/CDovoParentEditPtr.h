#pragma once
#include <afxwin.h>

#include "ui/controls/CDovoClosePopupDialogImpl.h"

class CDovoEdit;

// The link from a dialog shown in an edit's popup back to that edit.
class CDovoParentEditPtr : public CDovoClosePopupDialogImpl {
 public:
  explicit CDovoParentEditPtr(CDovoEdit* pEdit) : m_pEdit(pEdit) {}

  void ClosePopupDialog(LPCTSTR text, BOOL ok, DWORD_PTR userData) override;
  void Detach() override;
  CWnd* GetParentArea(CRect& rectParentBtn) override;
  void GetParentText(CString& text) override;

 private:
  // Borrowed: the edit outlives its popup.
  CDovoEdit* m_pEdit;
};
