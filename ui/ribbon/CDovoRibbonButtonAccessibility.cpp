/*
 * Describes the button to accessibility clients, as a drop-down when it has a menu, and carries
 * out its default action.
 */
#include <oleacc.h>

#include "ui/ribbon/CDovoRibbonButton.h"

BOOL CDovoRibbonButton::FillAccessibilityData(CWnd* pWnd, CDovoAccessibilityRecord& data) {
  if (!CDovoBaseRibbonElement::FillAccessibilityData(pWnd, data)) return FALSE;
  if (!HasMenu()) return TRUE;
  data.m_elementRole = ROLE_SYSTEM_BUTTONDROPDOWN;
  // Over its command part a split button is a plain button.
  if (IsCommandAreaHighlighted()) return TRUE;
  data.m_elementState |= STATE_SYSTEM_HASPOPUP;
  data.m_elementDefaultAction = _T("Open");
  if (IsDroppedDown()) {
    data.m_elementState |= STATE_SYSTEM_PRESSED;
    data.m_elementDefaultAction = _T("Close");
  }
  return TRUE;
}

BOOL CDovoRibbonButton::DoAccessibleDefaultAction() {
  // The command comes first, so the menu opens only when NotifyCommand returns FALSE.
  if (NotifyCommand(TRUE)) return TRUE;
  return HasMenu() && OnShowPopupMenu();
}
