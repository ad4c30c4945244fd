/*
 * Makes a gallery's key tip open the popup and places the tip, for a grid at its "more" button.
 */
#include "ui/ribbon/CDovoRibbonPaletteButton.h"
#include "ui/ribbon/CDovoRibbonPaletteIcon.h"

BOOL CDovoRibbonPaletteButton::OnKey(BOOL /*bIsMenuKey*/) { return CDovoRibbonButton::OnKey(TRUE); }

CRect CDovoRibbonPaletteButton::GetKeyTipRect(CDC* pDC, BOOL bIsMenu) {
  if (IsButtonMode()) return CDovoRibbonButton::GetKeyTipRect(pDC, bIsMenu);
  const CSize size = GetKeyTipSize(pDC);
  if (size == CSize(0, 0) || m_rect.IsRectEmpty()) return CRect(0, 0, 0, 0);
  const CDovoBaseRibbonElement* more = m_arIcons.empty() ? nullptr : m_arIcons.back();
  // With no side button laid out, the tip is centred on the gallery's lower right corner.
  if (more == nullptr || more->GetRect().IsRectEmpty()) {
    return CRect(CPoint(m_rect.right - size.cx / 2, m_rect.bottom - size.cy / 2), size);
  }
  const CRect button = more->GetRect();
  return CRect(CPoint(button.CenterPoint().x, button.bottom - 3), size);
}
