/*
 * Makes the bar at least m_nMinBarWidth wide and, without items, zero high.
 */
#include "ui/pickers/CDovoDlgPopupMenuBar.h"

#include <algorithm>

CSize CDovoDlgPopupMenuBar::CalcSize(BOOL bVertical) const {
  CSize size = GetItemCount() == 0 ? CSize(0, 0) : CDovoPopupMenuBar::CalcSize(bVertical);
  size.cx = std::max<int>(size.cx, m_nMinBarWidth);
  return size;
}
