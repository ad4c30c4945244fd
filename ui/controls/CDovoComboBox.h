#pragma once
#include <afxwin.h>

// The library's combo box, drawn by the current look with its drop-down button.
class CDovoComboBox : public CComboBox {
 public:
  BOOL IsOnGlass() const { return m_bOnGlass; }
  BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }

 protected:
  BOOL m_bOnGlass = FALSE;
  BOOL m_bVisualManagerStyle = FALSE;

  afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetControlAero(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()
};
