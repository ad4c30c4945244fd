/*
 * Measures the items bar, which without items is 0 high but keeps m_nMinWidth, and clears its
 * highlight.
 */
#include "ui/grid/CDovoGridFilterPopupMenuBar.h"

#include <algorithm>

CSize CDovoGridFilterPopupMenuBar::CalcSize(BOOL bVertical) const {
  CSize size = GetCount() == 0 ? CSize(0, 0) : CDovoPopupMenuBar::CalcSize(bVertical);
  size.cx = std::max<int>(size.cx, m_nMinWidth);
  return size;
}

void CDovoGridFilterPopupMenuBar::RemoveHighlight() {
  m_iHighlighted = -1;
  if (GetSafeHwnd() != nullptr) RedrawWindow();
}
