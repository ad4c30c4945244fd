/*
 * Fills the background of highlighted, pressed and checked items. The caller's brush is compared
 * by address with the manager's own brushes, so it works as a state code that picks a pair of
 * gradient colours. When no full pair is found, the XP look does the filling.
 */
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"
#include "ui/menus/CDovoPopupMenuBar.h"

namespace {

constexpr COLORREF kNone = static_cast<COLORREF>(-1);

// A null button gives a null cast and so counts as no menu item.
BOOL IsMenuItem(CDovoToolbarButton* pButton) {
  auto* pMenuButton = dynamic_cast<CDovoToolbarMenuButton*>(pButton);
  return pMenuButton != nullptr && dynamic_cast<CDovoPopupMenuBar*>(pMenuButton->m_pWndParent) != nullptr;
}

}  // namespace

void CDovoVisualManager2003::OnFillHighlightedArea(CDC* pDC, CRect rect, CBrush* pBrush, CDovoToolbarButton* pButton) {
  if (IsFallback()) {
    CDovoVisualManagerXP::OnFillHighlightedArea(pDC, rect, pBrush, pButton);
    return;
  }
  const BOOL bHorz = pButton == nullptr || pButton->m_bHorz;
  const BOOL bMenuItem = IsMenuItem(pButton);
  COLORREF start = kNone;
  COLORREF finish = kNone;
  // A flat menu colour, when one is set, wins over the gradients below.
  if (bMenuItem && pBrush == &m_brHighlight && m_clrHighlightMenuItem != kNone) {
    CBrush flat(m_clrHighlightMenuItem);
    pDC->FillRect(rect, &flat);
    return;
  }
  auto* pMenuButton = dynamic_cast<CDovoToolbarMenuButton*>(pButton);
  if (pMenuButton != nullptr && !bMenuItem && pMenuButton->IsDroppedDown()) {
    // The colours of an open drop-down button hold only if the brush is none of the three tested
    // below, or the standard theme is off.
    start = CDovoDrawManager::ScaleColorPercent(m_clrToolBarGradientDark, m_bIsStandardWinXPTheme ? 101 : 120);
    finish = CDovoDrawManager::ScaleColorPercent(m_clrToolBarGradientLight, 110);
  }
  if (m_bIsStandardWinXPTheme) {
    if (pBrush == &m_brHighlight) {
      start = m_clrHighlightGradientDark;
      // In a menu both ends get the same colour, which makes the fill flat.
      finish = bMenuItem ? m_clrHighlightGradientDark : m_clrHighlightGradientLight;
    } else if (pBrush == &m_brHighlightDn) {
      start = bMenuItem ? m_clrHighlightDnGradientLight : m_clrHighlightDnGradientDark;
      finish = m_clrHighlightDnGradientLight;
    } else if (pBrush == &m_brHighlightChecked) {
      start = bMenuItem ? m_clrHighlightCheckedGradientLight : m_clrHighlightCheckedGradientDark;
      finish = m_clrHighlightCheckedGradientLight;
    }
  }
  if (start == kNone || finish == kNone) {
    CDovoVisualManagerXP::OnFillHighlightedArea(pDC, rect, pBrush, pButton);
    return;
  }
  CDovoDrawManager(*pDC).FillGradient(rect, start, finish, bHorz, 0, 0);
}
