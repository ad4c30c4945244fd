/*
 * Stacks a panel's elements in one column, as menu items. With an empty rectangle it measures: the
 * elements first keep their own size, and a last pass widens them to the widest one. With a real
 * rectangle they take its width instead. Either way the panel ends up with its content width and
 * its full, unscrolled height.
 */
#include <algorithm>

#include "ui/bars/CDovoToolBar.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonPanel.h"

void CDovoRibbonPanel::RepositionMenu(CDC* pDC, const CRect& rect) {
  m_bNeedsScrolling = FALSE;
  m_nXMargin = m_nYMargin = 0;
  const int largeWidth = m_pParent != nullptr ? m_pParent->GetLargeImages().GetImageSize().cx : 0;
  const int imageWidth = CDovoToolBar::GetMenuImageSize().cx;
  int y = 0;
  int widest = 0;
  int scrolled = 0;
  for (int index = 0; index < GetCount(); ++index) {
    CDovoBaseRibbonElement* element = m_arElements[static_cast<size_t>(index)].get();
    // The scroll position counts elements here, not pixels: with items 20 high and position 3, the
    // column moves up by 60.
    if (index == m_nScrollPosition) scrolled = y;
    element->OnCalcTextSize(pDC);
    element->SetCompactMode(FALSE);
    element->SetTextAlwaysOnRight(TRUE);
    CSize size = element->GetSize(pDC);
    // Elements without a size take no room, and the empty rectangle keeps the later passes from
    // moving them.
    if (size == CSize(0, 0)) {
      element->m_rect.SetRectEmpty();
      continue;
    }
    if (!rect.IsRectEmpty()) {
      size.cx = rect.Width();
      if (m_bMenuImageColumn) element->m_nTextOffset = imageWidth;
    }
    element->m_rect = CRect(rect.left, rect.top + y, rect.left + size.cx, rect.top + y + size.cy);
    widest = std::max(widest, static_cast<int>(size.cx));
    y += size.cy;
  }
  for (auto& element : m_arElements) {
    if (scrolled > 0 && !element->m_rect.IsRectEmpty()) element->m_rect.OffsetRect(0, -scrolled);
    if (element->m_rect.bottom > rect.bottom) m_bNeedsScrolling = TRUE;
  }
  if (m_bMenuImageColumn) widest += imageWidth + 2 * CDovoVisualManager::GetInstance()->GetMenuImageMargin();
  m_nContentWidth = widest;
  if (rect.IsRectEmpty()) {
    for (auto& element : m_arElements) {
      if (element->m_rect.IsRectEmpty()) continue;
      element->m_rect.right = element->m_rect.left + widest;
      // A separator starts after the image column.
      if (largeWidth > 0 && element->IsSeparator()) element->m_rect.left += largeWidth;
      element->OnAfterChangeRect(pDC);
    }
  }
  m_rect = rect;
  m_rect.bottom = m_rect.top + y;
  m_rect.right = m_rect.left + m_nContentWidth;
}
