/*
 * Limits the drop position that the toolbar finds for a dragged button, so that it stays among the
 * menu items in maximize mode and goes no further than the help combo.
 */
#include "ui/bars/CDovoHelpComboBoxButton.h"
#include "ui/menus/CDovoMenuBar.h"

int CDovoMenuBar::FindDropIndex(CPoint point, CRect& rectDrag) const {
  int index = CDovoToolBar::FindDropIndex(point, rectDrag);
  if (index < 0) return index;
  if (m_bMaximizeMode) {
    // Nothing goes before the child's system menu or among its window buttons.
    if (index == 0 && GetSystemMenuButton() != nullptr) return -1;
    const int end = GetMenuItemsEnd();
    const CDovoToolbarButton* last = GetButton(end - 1);
    if (index > end && last != nullptr) {
      // Called again for rectDrag alone, so that the mark moves to the right edge of the last
      // item, matching the corrected index.
      CDovoToolBar::FindDropIndex(CPoint(last->m_rect.right, last->m_rect.CenterPoint().y), rectDrag);
      index = end;
    }
  }
  const CDovoHelpComboBoxButton* helpCombo = GetHelpComboButton();
  const int helpComboIndex = helpCombo != nullptr ? ButtonToIndex(helpCombo) : -1;
  if (helpComboIndex >= 0 && index > helpComboIndex) index = helpComboIndex;
  return index;
}
