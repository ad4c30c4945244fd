/*
 * Works out the area in which a container's children are laid out. The client rectangle is first
 * cut down for a property sheet, then extended by the scroll offset. The minimum size is applied
 * last, so neither step can leave the area smaller than it.
 */
#include "ui/foundation/CDovoControlsLayout.h"

#include <algorithm>

#include "ui/controls/CDovoPropertyPage.h"
#include "ui/controls/CDovoPropertySheet.h"
#include "ui/docking/CDovoDialogBar.h"
#include "ui/frames/CDovoFormView.h"

IMPLEMENT_DYNAMIC(CDovoControlsLayout, CObject)

void CDovoControlsLayout::GetContainerRect(CRect& rect) const {
  rect.SetRectEmpty();
  // Without a live window the result stays empty, whatever the minimum size.
  if (AfxGetSafeHwnd(m_container) == nullptr) return;
  m_container->GetClientRect(&rect);
  AdjustForPropertySheet(rect);
  AdjustForScrolling(rect);
  rect.right = rect.left + std::max(rect.Width(), static_cast<int>(m_minSize.cx));
  rect.bottom = rect.top + std::max(rect.Height(), static_cast<int>(m_minSize.cy));
}

void CDovoControlsLayout::AdjustForPropertySheet(CRect& rect) const {
  if (dynamic_cast<CDovoPropertyPage*>(m_container) == nullptr) return;
  const auto* sheet = dynamic_cast<const CDovoPropertySheet*>(m_container->GetParent());
  if (sheet == nullptr) return;
  const int header = sheet->m_headerHeight;
  if (header > 0 && !sheet->m_headerInCaption) {
    rect.top += header;
    if (sheet->m_look != CDovoPropertySheet::PropSheetLook_Tabs) rect.bottom -= header;
  }
  rect.left += sheet->GetNavigationWidth();
  // Only the size shrinks; the origin goes back to 0, 0.
  rect.OffsetRect(-rect.left, -rect.top);
}

void CDovoControlsLayout::AdjustForScrolling(CRect& rect) const {
  CPoint offset;
  if (const auto* bar = dynamic_cast<const CDovoDialogBar*>(m_container)) {
    offset = bar->GetScrollOffset();
  } else if (dynamic_cast<CDovoFormView*>(m_container) != nullptr) {
    offset = CPoint(m_container->GetScrollPos(SB_HORZ), m_container->GetScrollPos(SB_VERT));
  } else {
    return;
  }
  // Scrolled down by 40, a client area of 200 by 100 becomes (0, -40, 200, 100): the top moves up
  // and the bottom edge stays.
  rect.right += offset.x;
  rect.bottom += offset.y;
  rect.OffsetRect(-offset.x, -offset.y);
}
