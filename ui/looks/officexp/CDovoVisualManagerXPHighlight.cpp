/*
 * Fills highlighted areas for the other painters of this look and stretches a dropped button's
 * rectangle towards its open menu so that the two look joined. The fill takes a different route on
 * glass. The stretch depends on the menu window already existing, as its screen size decides how
 * far the button grows.
 */
#include "ui/bars/CCustomizeButton.h"
#include "ui/bars/CDovoBaseControlBar.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/officexp/CDovoVisualManagerXP.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

constexpr int kJoin = 4;

// A toolbar's chevron reaches its menu only where the two overlap along the bar.
BOOL ChevronMissesMenu(CDovoToolbarMenuButton* pMenuButton, const CRect& rect, const CRect& rectMenu) {
  if (dynamic_cast<CCustomizeButton*>(pMenuButton) == nullptr) return FALSE;
  auto* bar = dynamic_cast<CDovoBaseControlBar*>(pMenuButton->m_pWndParent);
  if (bar == nullptr) return FALSE;
  CRect onScreen = rect;
  bar->ClientToScreen(onScreen);
  if (bar->IsHorizontal()) {
    // The axis across the bar is copied from the menu, so that the overlap test below depends on
    // positions along the bar alone.
    onScreen.top = rectMenu.top;
    onScreen.bottom = rectMenu.bottom;
  } else {
    onScreen.left = rectMenu.left;
    onScreen.right = rectMenu.right;
    // One extra pixel lets a chevron that ends exactly at the menu's top edge count as
    // overlapping.
    ++onScreen.bottom;
  }
  CRect overlap;
  return !overlap.IntersectRect(onScreen, rectMenu);
}

}  // namespace

void CDovoVisualManagerXP::OnFillHighlightedArea(CDC* pDC, CRect rect, CBrush* pBrush,
                                                 CDovoToolbarButton* /*pButton*/) {
  if (pBrush == nullptr) return;
  if (!CDovoToolBarImages::IsDrawingOnGlass()) {
    pDC->FillRect(rect, pBrush);
    return;
  }
  // A brush fill would lose its alpha on glass.
  LOGBRUSH logBrush = {};
  if (pBrush->GetLogBrush(&logBrush) == 0) return;
  // One solid colour is drawn here, so a pattern in the brush would not show on glass.
  CDovoDrawManager(*pDC).DrawRect(rect, logBrush.lbColor, static_cast<COLORREF>(-1));
}

void CDovoVisualManagerXP::ExtendDroppedButtonRect(CDovoToolbarMenuButton* pMenuButton, CRect& rect) {
  if (pMenuButton == nullptr) return;
  CDovoPopupMenu* pMenu = pMenuButton->m_pPopupMenu;
  if (pMenu == nullptr || pMenu->GetSafeHwnd() == nullptr) return;
  CRect rectMenu;
  pMenu->GetWindowRect(rectMenu);
  if (ChevronMissesMenu(pMenuButton, rect, rectMenu)) return;
  // A menu narrower (or shorter) than its button only just touches it.
  const int across = rectMenu.Width() < rect.Width() ? 1 : kJoin;
  // A button 24 wide and 22 high with a menu of 150 by 200 grows by 4; a menu 20 wide dropped
  // below it would add 1.
  const int along = rectMenu.Height() < rect.Height() ? 1 : kJoin;
  switch (pMenu->m_DropDirection) {
    case CDovoPopupMenu::kDropBelow:
      rect.bottom += across;
      break;
    case CDovoPopupMenu::kDropAbove:
      rect.top -= across;
      break;
    case CDovoPopupMenu::kDropRight:
      rect.right += along;
      break;
    case CDovoPopupMenu::kDropLeft:
      rect.left -= along;
      break;
    default:
      break;
  }
}
