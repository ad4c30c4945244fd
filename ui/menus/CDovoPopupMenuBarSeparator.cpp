/*
 * Leaves separators to the current look, with the orientation fixed at FALSE.
 */
#include "ui/menus/CDovoPopupMenuBar.h"

void CDovoPopupMenuBar::DrawSeparator(CDC* pDC, const CRect& rect, BOOL /*bHorz*/) {
  CDovoVisualManager::GetInstance()->OnDrawSeparator(pDC, this, rect, FALSE);
}
