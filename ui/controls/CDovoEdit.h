#pragma once
#include <afxwin.h>

// The library's edit control; the looks read how its browse button is drawn.
class CDovoEdit : public CEdit {
 public:
  // Set while the edit lies on glass: its button then keeps its alpha.
  BOOL IsOnGlass() const { return m_bOnGlass; }
  // Set while the edit draws in the look's style rather than the system's.
  BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }

  // Closes the popup that hosts the dialog opened from this edit by posting
  // WM_CLOSE to the popup frame, and forgets the dialog; both arguments are
  // left to derived edits.
  virtual void ClosePopupDialog(BOOL bOK, DWORD_PTR userData);

  // The dialog shown in this edit's popup while it is open; the popup owns it.
  CWnd* m_pWndPopupDlg = nullptr;

 protected:
  BOOL m_bOnGlass = FALSE;
  BOOL m_bVisualManagerStyle = FALSE;

  afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetControlAero(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()
};
