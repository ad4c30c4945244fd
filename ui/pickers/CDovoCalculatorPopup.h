#pragma once
#include <afxwin.h>

#include "ui/menus/CDovoPopupMenu.h"
#include "ui/pickers/CDovoCalculator.h"

class CDovoEdit;
class CDovoRibbonComboBox;

// The popup that hosts a calculator under an edit or a ribbon combo box.
// Once created, it deletes itself when its window goes. Keys a dialog hands
// the popup are the calculator's, Escape included.
class CDovoCalculatorPopup : public CDovoPopupMenu {
 public:
  // The control ID of the calculator inside the popup.
  static constexpr UINT kCalculatorId = 1;

  CDovoCalculatorPopup(double dblValue, UINT nID, CDovoEdit* pParentEdit);
  CDovoCalculatorPopup(double dblValue, UINT nID, CDovoRibbonComboBox* pParentCombo);

  BOOL Create(CWnd* pWndParent, int x, int y, HMENU hMenu, BOOL bLocked = FALSE, BOOL bOwnMessage = FALSE) override;
  CDovoPopupMenuBar* GetMenuBar() override { return &m_wndCalculator; }
  CDovoCalculator& GetCalculator() { return m_wndCalculator; }
  // A floating calculator of the frame carrying on with this one's numbers
  // and keys; null when its window cannot be made.
  CDovoControlBar* CreateTearOffBar(CFrameWnd* pWndMain, UINT uiID, LPCTSTR lpszName) override;

 protected:
  void PostNcDestroy() override;
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  DECLARE_MESSAGE_MAP()

 private:
  CDovoCalculator m_wndCalculator;
  BOOL m_bDeleteOnDestroy = FALSE;
};
