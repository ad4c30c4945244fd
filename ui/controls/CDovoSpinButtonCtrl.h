#pragma once
#include <afxcmn.h>
#include <afxwin.h>

// The library's up-down control, painted through the current look.
class CDovoSpinButtonCtrl : public CSpinButtonCtrl {
 public:
  // The ribbon's spin control answers TRUE, and is then drawn without the Windows theme.
  virtual BOOL IsRibbonControl() const { return FALSE; }
  BOOL IsOnGlass() const { return m_bOnGlass; }
  BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }

 protected:
  BOOL m_bOnGlass = FALSE;
  BOOL m_bVisualManagerStyle = FALSE;

  afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetControlAero(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()
};
