#pragma once
#include <afxwin.h>

#include "ui/menus/CDovoPopupMenu.h"
#include "ui/pickers/CDovoCalculator.h"

class CDovoEdit;
class CDovoRibbonComboBox;

// The popup that hosts a calculator under an edit. Once created, it deletes
// itself when its window goes. Keys a dialog hands the popup are the
// calculator's, Escape included.
class CDovoCalculatorPopup : public CDovoPopupMenu {
 public:
  CDovoCalculatorPopup(double dblValue, UINT nID, CDovoEdit* pParentEdit);
  CDovoCalculatorPopup(double dblValue, UINT nID, CDovoRibbonComboBox* pParentCombo);

  BOOL Create(CWnd* pWndParent, int x, int y, HMENU hMenu, BOOL bLocked = FALSE, BOOL bOwnMessage = FALSE) override;
  CDovoPopupMenuBar* GetMenuBar() override { return &m_wndCalculator; }
  CDovoCalculator& GetCalculator() { return m_wndCalculator; }

 protected:
  void PostNcDestroy() override;
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  DECLARE_MESSAGE_MAP()

 private:
  CDovoCalculator m_wndCalculator;
  BOOL m_bDeleteOnDestroy = FALSE;
};
