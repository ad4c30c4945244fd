#pragma once
#include <afxwin.h>

// The way back from a dialog shown in a popup to the window that opened it.
class CDovoClosePopupDialogImpl {
 public:
  virtual ~CDovoClosePopupDialogImpl() = default;

  // With ok and a text, the opener takes the text; then the popup closes.
  virtual void ClosePopupDialog(LPCTSTR text, BOOL ok, DWORD_PTR userData) = 0;
  // The popup is going away by itself.
  virtual void Detach() = 0;
  // The opener's area in its client coordinates, and the opener; null without one.
  virtual CWnd* GetParentArea(CRect& rectParentBtn) = 0;
  virtual void GetParentText(CString& text) = 0;
};
