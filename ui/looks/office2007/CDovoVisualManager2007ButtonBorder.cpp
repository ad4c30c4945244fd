/*
 * Draws the frames, highlights and text colours of toolbar and menu buttons. Each method defers to
 * an older look when images cannot be drawn. Otherwise the border method adds only the shadow next
 * to a button whose menu is open, the fill method turns one of the look's highlight brushes into a
 * gradient, and the text method chooses among the colours read from the style. An open menu counts
 * as an active state for text, even if the button's own state is regular.
 */
#include "ui/bars/CCustomizeButton.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"

namespace {

// The open menu of a toolbar or menu-bar button that casts its shadow
// beside the button, or null.
CDovoPopupMenu* MenuCastingButtonShadow(CDovoToolbarButton* pButton) {
  auto* pMenuButton = dynamic_cast<CDovoToolbarMenuButton*>(pButton);
  if (pMenuButton == nullptr || !pMenuButton->IsDroppedDown()) return nullptr;
  // Buttons inside a popup menu open submenus, and those cast no shadow here.
  if (dynamic_cast<CDovoPopupMenuBar*>(pButton->m_pWndParent) != nullptr) return nullptr;
  CDovoPopupMenu* pMenu = pMenuButton->m_pPopupMenu;
  if (pMenu == nullptr || pMenu->GetSafeHwnd() == nullptr) return nullptr;
  // A menu still on its way to the screen is not visible yet but already counts as open.
  if (!pMenu->IsWindowVisible() && !pMenu->m_bBeingShown) return nullptr;
  // A mirrored menu opens on the other side of its button.
  if (pMenu->m_bNoButtonShadow || (pMenu->GetExStyle() & WS_EX_LAYOUTRTL) != 0) return nullptr;
  return pMenu;
}

}  // namespace

void CDovoVisualManager2007::OnDrawButtonBorder(CDC* pDC, CDovoToolbarButton* pButton, CRect rect,
                                                CDovoButtonState state) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnDrawButtonBorder(pDC, pButton, rect, state);
    return;
  }
  // The skins carry their own frames: only the shadow of an open menu is left to draw.
  if (state == ButtonsIsRegular || !m_bDroppedButtonShadow || !CDovoPopupMenu::m_bMenuShadows ||
      CDovoToolBar::IsCustomizeMode() || MenuCastingButtonShadow(pButton) == nullptr) {
    return;
  }
  // The cast holds because MenuCastingButtonShadow returns a menu only for a button of this class.
  ExtendDroppedButtonRect(static_cast<CDovoToolbarMenuButton*>(pButton), rect);
  CDovoDrawManager(*pDC).DrawShadow(rect, m_nMenuShadowDepth, 100, 75, nullptr, nullptr, m_clrPopupShadow);
}

void CDovoVisualManager2007::OnFillHighlightedArea(CDC* pDC, CRect rect, CBrush* pBrush, CDovoToolbarButton* pButton) {
  // Built anew on each call, because the colours are members that a newly loaded style can change.
  const struct {
    CBrush* brush;
    COLORREF first;
    COLORREF second;
  } kGradients[] = {
      {&m_brHighlight, m_clrHighlightGradientDark, m_clrHighlightGradientLight},
      {&m_brHighlightDn, m_clrHighlightDnGradientDark, m_clrHighlightDnGradientLight},
      {&m_brHighlightChecked, m_clrHighlightCheckedGradientDark, m_clrHighlightCheckedGradientLight},
  };
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnFillHighlightedArea(pDC, rect, pBrush, pButton);
    return;
  }
  // An open customize chevron looks pressed unless its brush names a gradient of its own.
  auto* pChevron = dynamic_cast<CCustomizeButton*>(pButton);
  const auto* pGradient = (pChevron != nullptr && pChevron->IsDroppedDown()) ? &kGradients[1] : nullptr;
  for (const auto& gradient : kGradients) {
    // Brushes are matched by address, not by colour, so a caller gets a gradient only by passing
    // the look's own brush member. A match here also replaces the chevron's default.
    if (gradient.brush == pBrush) pGradient = &gradient;
  }
  if (pGradient == nullptr) {
    CDovoVisualManager2003::OnFillHighlightedArea(pDC, rect, pBrush, pButton);
    return;
  }
  // Without a button the area is treated as part of a horizontal bar.
  const BOOL bHorz = pButton == nullptr || pButton->m_bHorz;
  CDovoDrawManager(*pDC).FillGradient(rect, pGradient->first, pGradient->second, bHorz);
}

void CDovoVisualManager2007::OnDrawMenuButtonBorder(CDC* pDC, CDovoToolbarMenuButton* pButton, CRect rect,
                                                    CDovoButtonState state, BOOL bHorz) {
  if (!CanDrawImage()) {
    CDovoVisualManagerXP::OnDrawMenuButtonBorder(pDC, pButton, rect, state, bHorz);
    return;
  }
  // Only the edge on the left, or on top for a vertical bar, is drawn, 2 pixels short at both
  // ends. From top 0 to bottom 22 the line covers 2 to 19, as LineTo omits its end point.
  CPen* pPreviousPen = pDC->SelectObject(&m_penHighlightBorder);
  const CPoint previousPosition = pDC->GetCurrentPosition();
  if (bHorz) {
    pDC->MoveTo(rect.left, rect.top + 2);
    pDC->LineTo(rect.left, rect.bottom - 2);
  } else {
    pDC->MoveTo(rect.left + 2, rect.top);
    pDC->LineTo(rect.right - 2, rect.top);
  }
  // The caller's pen position and pen are both put back, so its own drawing can go on undisturbed.
  pDC->MoveTo(previousPosition);
  pDC->SelectObject(pPreviousPen);
}

COLORREF CDovoVisualManager2007::GetToolbarButtonTextColor(CDovoToolbarButton* pButton, CDovoButtonState state) {
  if (!CanDrawImage()) return CDovoVisualManagerXP::GetToolbarButtonTextColor(pButton, state);
  const BOOL bDisabled = pButton->IsShownDisabled();
  auto* pMenuButton = dynamic_cast<CDovoToolbarMenuButton*>(pButton);
  const BOOL bActive = state != ButtonsIsRegular || (pMenuButton != nullptr && pMenuButton->IsDroppedDown());
  if (dynamic_cast<CDovoMenuBar*>(pButton->m_pWndParent) != nullptr) {
    // While toolbars are being customized, menu bar text keeps its normal colour even if the
    // button is disabled or active. Outside that mode disabled wins over active, as it does for
    // toolbars below.
    if (CDovoToolBar::IsCustomizeMode() || !(bDisabled || bActive)) return m_clrMenuBarBtnText;
    return bDisabled ? m_clrMenuBarBtnTextDisabled : m_clrMenuBarBtnTextHighlighted;
  }
  if (bDisabled) return m_clrToolBarBtnTextDisabled;
  return bActive ? m_clrToolBarBtnTextHighlighted : m_clrToolBarBtnText;
}
