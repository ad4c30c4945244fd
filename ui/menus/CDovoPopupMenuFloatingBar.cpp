/*
 * Puts a menu that drops from a floating menu bar on the side of its button that the bar picks,
 * and leaves other menus alone. RecalcLayout calls it before fitting the menu to the work area,
 * which may still move the result.
 */
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoPopupMenu.h"

void CDovoPopupMenu::PlaceBesideFloatingMenuBar(const CRect& work, BOOL bRTL, CSize size) {
  auto* menuBar = m_pParentBtn != nullptr ? dynamic_cast<CDovoMenuBar*>(m_pParentBtn->m_pWndParent) : nullptr;
  if (menuBar == nullptr || menuBar->GetSafeHwnd() == nullptr || !menuBar->IsFloating()) return;
  // The caller asked for the point below the button's bottom left corner.
  const CRect button = m_pParentBtn->m_rect;
  switch (menuBar->GetFloatPopupDirection(m_pParentBtn)) {
    case kDropAbove:
      // A 20 pixel button, a 100 pixel menu and an initial y of 300 give 181, so the menu ends at
      // 281.
      m_ptLocation.y = m_ptInitialLocation.y - size.cy - button.Height() + 1;
      m_DropDirection = kDropAbove;
      break;
    case kDropLeft:
      m_ptLocation.y = m_ptInitialLocation.y - button.Height() + 1;
      m_DropDirection = kDropLeft;
      if (bRTL) {
        // In a mirrored menu m_ptLocation.x is the right edge.
        m_ptLocation.x = m_ptInitialLocation.x + size.cx;
        if (m_ptLocation.x > work.right) {
          m_ptLocation.x = work.right;
          m_DropDirection = kDropNone;
        }
      } else {
        m_ptLocation.x = m_ptInitialLocation.x - size.cx;
        if (m_ptLocation.x < work.left) {
          m_ptLocation.x = work.left;
          m_DropDirection = kDropNone;
        }
      }
      break;
    case kDropRight:
      m_ptLocation.x = bRTL ? m_ptInitialLocation.x - button.Width() : m_ptInitialLocation.x + button.Width();
      m_ptLocation.y = m_ptInitialLocation.y - button.Height() + 1;
      m_DropDirection = kDropRight;
      break;
    default:
      break;
  }
}
