#pragma once
#include <afxwin.h>

#include "ui/controls/CDovoSpinButtonCtrl.h"

class CDovoRibbonEdit;

// The spin arrows glued to the right of a ribbon edit's window: each step
// sets the element's text and sends its command.
class CDovoRibbonSpinButtonCtrl : public CDovoSpinButtonCtrl {
 public:
  explicit CDovoRibbonSpinButtonCtrl(CDovoRibbonEdit* pEdit) : m_pEdit(pEdit) {}

  BOOL PreTranslateMessage(MSG* pMsg) override;
  void OnDraw(CDC* pDC) override;
  BOOL IsRibbonControl() const override { return TRUE; }

  // The owning element is a quick-access copy.
  BOOL m_bQuickAccessMode = FALSE;

 protected:
  afx_msg void OnDeltaPos(NMHDR* pNMHDR, LRESULT* pResult);
  DECLARE_MESSAGE_MAP()

  CDovoRibbonEdit* m_pEdit;
};
