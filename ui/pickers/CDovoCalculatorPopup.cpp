#include "ui/pickers/CDovoCalculatorPopup.h"

BEGIN_MESSAGE_MAP(CDovoCalculatorPopup, CDovoPopupMenu)
ON_WM_KEYDOWN()
ON_WM_CHAR()
END_MESSAGE_MAP()

CDovoCalculatorPopup::CDovoCalculatorPopup(double dblValue, UINT nID, CDovoEdit* pParentEdit)
    : m_wndCalculator(dblValue, nID, pParentEdit) {}

CDovoCalculatorPopup::CDovoCalculatorPopup(double dblValue, UINT nID, CDovoRibbonComboBox* pParentCombo)
    : m_wndCalculator(dblValue, nID, pParentCombo) {}

BOOL CDovoCalculatorPopup::Create(CWnd* pWndParent, int x, int y, HMENU hMenu, BOOL bLocked, BOOL bOwnMessage) {
  if (!CDovoPopupMenu::Create(pWndParent, x, y, hMenu, bLocked, bOwnMessage)) return FALSE;
  // Before this, a failed creation leaves the object to the caller.
  m_bDeleteOnDestroy = TRUE;
  return TRUE;
}

void CDovoCalculatorPopup::PostNcDestroy() {
  CDovoPopupMenu::PostNcDestroy();
  if (m_bDeleteOnDestroy) delete this;
}

void CDovoCalculatorPopup::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (m_wndCalculator.GetSafeHwnd() != nullptr) {
    m_wndCalculator.SendMessage(WM_KEYDOWN, nChar, MAKELPARAM(nRepCnt, nFlags));
  }
}

void CDovoCalculatorPopup::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (m_wndCalculator.GetSafeHwnd() != nullptr) {
    m_wndCalculator.SendMessage(WM_CHAR, nChar, MAKELPARAM(nRepCnt, nFlags));
  }
}
