/*
 * Scrolls a panel's gallery of palette icons so that the icon in use can be seen. One path starts
 * from a given icon and scrolls by the least distance that shows it; the other starts from an
 * arrow key and scrolls by one icon height. Both call ScrollGallery first, then repaint the
 * gallery area at once, and set the scroll bar last from m_nScrollPosition.
 */
#include "ui/ribbon/CDovoRibbonPaletteIcon.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"

namespace {

void RepaintNow(CWnd* wnd, const CRect& rect) {
  if (wnd == nullptr || wnd->GetSafeHwnd() == nullptr) return;
  wnd->RedrawWindow(rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

}  // namespace

void CDovoRibbonPanel::EnsureGalleryItemVisible(CDovoBaseRibbonElement* pElement, BOOL bUpdateScrollBar) {
  if (dynamic_cast<CDovoRibbonPaletteIcon*>(pElement) == nullptr) return;
  const CRect area = GetGalleryArea();
  if (pElement == GetFirstTabStop()) {
    ScrollGallery(0, FALSE);
  } else {
    const CRect rect = pElement->GetRect();
    int delta = 0;
    // A positive delta moves the rows down, a negative one up. With the area at 100 to 200, an
    // icon at 70 to 90 gives 30, and one at 190 to 215 gives -15.
    if (rect.top < area.top) {
      delta = area.top - rect.top;
    } else if (rect.bottom > area.bottom) {
      delta = area.bottom - rect.bottom;
    }
    if (delta == 0) return;
    ScrollGallery(delta, TRUE);
  }
  RepaintNow(GetParentWnd(), area);
  if (bUpdateScrollBar && m_pScrollBar != nullptr && m_pScrollBar->GetSafeHwnd() != nullptr) {
    m_pScrollBar->SetScrollPos(m_nScrollPosition, TRUE);
  }
}

void CDovoRibbonPanel::ScrollGalleryByKey(UINT nChar) {
  if (dynamic_cast<CDovoRibbonPaletteIcon*>(m_pHighlighted) == nullptr) return;
  if (m_pParentMenuBar == nullptr || m_pParentMenuBar->GetSafeHwnd() == nullptr) return;
  if (m_pScrollBar == nullptr || m_pScrollBar->GetSafeHwnd() == nullptr) return;
  const CRect area = GetGalleryArea();
  const CRect rect = m_pHighlighted->GetRect();
  const int step = rect.Height();
  const int position = m_pScrollBar->GetScrollPos();
  // The icon the key moves to lies one row beyond the area: the rows move first.
  int delta = 0;
  // The move must fit whole within the scroll range. With a step of 20 and a limit of 60, position
  // 40 still scrolls down and 45 does not.
  if (nChar == VK_DOWN && area.bottom < rect.bottom + step && position <= m_pScrollBar->GetScrollLimit() - step) {
    delta = -step;
  } else if (nChar == VK_UP && rect.top - step < area.top && position >= step) {
    delta = step;
  }
  if (delta == 0) return;
  ScrollGallery(delta, TRUE);
  RepaintNow(m_pParentMenuBar, area);
  m_pScrollBar->SetScrollPos(m_nScrollPosition, TRUE);
}
