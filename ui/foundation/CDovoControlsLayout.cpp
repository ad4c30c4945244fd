#include "ui/foundation/CDovoControlsLayout.h"

#include <algorithm>

#include "ui/controls/CDovoPropertyPage.h"
#include "ui/controls/CDovoPropertySheet.h"
#include "ui/frames/CDovoFormView.h"

IMPLEMENT_DYNAMIC(CDovoControlsLayout, CObject)

void CDovoControlsLayout::GetContainerRect(CRect& rect) const {
  rect.SetRectEmpty();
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
  rect.OffsetRect(-rect.left, -rect.top);
}

void CDovoControlsLayout::AdjustForScrolling(CRect& rect) const {
  if (dynamic_cast<CDovoFormView*>(m_container) == nullptr) return;
  const int x = m_container->GetScrollPos(SB_HORZ);
  const int y = m_container->GetScrollPos(SB_VERT);
  rect.right += x;
  rect.bottom += y;
  rect.OffsetRect(-x, -y);
}
