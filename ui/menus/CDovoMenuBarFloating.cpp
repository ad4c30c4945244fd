/*
 * Picks a popup direction for a button of a floating bar from its place in the wrapped rows; a
 * docked bar or a single row gives -1.
 */
#include "ui/menus/CDovoMenuBar.h"

int CDovoMenuBar::GetFloatPopupDirection(const CDovoToolbarButton* pButton) const {
  if (!IsFloating()) return -1;
  int direction = -1;
  int row = 0;
  BOOL firstInRow = TRUE;
  // m_bWrap marks the last button of a row. Four buttons with the wrap on the second give 4, 3, 4
  // and 1.
  for (int index = 0; index < GetCount(); ++index) {
    const CDovoToolbarButton* button = GetButton(index);
    if (button == nullptr) continue;
    if (button == pButton) {
      if (button->m_bWrap) {
        direction = 3;
      } else if (!firstInRow) {
        direction = row > 0 ? 1 : 2;
      } else {
        direction = 4;
      }
    }
    firstInRow = button->m_bWrap;
    if (button->m_bWrap) ++row;
  }
  return row > 0 ? direction : -1;
}
