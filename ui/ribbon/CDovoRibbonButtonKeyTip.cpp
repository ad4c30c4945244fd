#include "ui/ribbon/CDovoRibbonButton.h"

CRect CDovoRibbonButton::GetKeyTipRect(CDC* pDC, BOOL bIsMenu) {
  const CSize size = GetKeyTipSize(pDC);
  if (size == CSize(0, 0) || m_rect.IsRectEmpty()) return CRect(0, 0, 0, 0);
  const CPoint centre = m_rect.CenterPoint();
  // Under the left part of the button, or under its arrow for the menu's tip.
  CPoint corner(bIsMenu ? m_rect.right - size.cx / 2 : m_rect.left + 10, m_rect.bottom - size.cy / 2);
  if (IsBackstageViewMode()) {
    if (!HasSubItems()) {
      corner = CPoint(m_rect.left + m_szMargin.cx + size.cx / 2, centre.y - size.cy);
    } else {
      corner = CPoint(m_rect.left + m_szMargin.cx - size.cx, m_rect.top - 1);
    }
  } else if (IsDefaultPanelButton() && !m_bQuickAccessMode && !m_bFloatyMode) {
    corner = CPoint(centre.x - size.cx / 2, m_rect.bottom);
  } else if (IsMainButton()) {
    corner = CPoint(centre.x - size.cx / 2, centre.y - size.cy / 2);
  } else if (m_bIsLargeImage || m_bFloatyMode) {
    if (m_bTextAlwaysOnRight) {
      corner.y = m_rect.bottom - size.cy - 4;
      if (!bIsMenu) corner.x = m_rect.left + GetImageSize(RibbonImageLarge).cx - size.cx + 4;
    } else if (!bIsMenu) {
      corner.x = centre.x - size.cx / 2;
    }
  } else if (IsMenuMode()) {
    corner.y = centre.y;
  } else if (m_bQuickAccessMode) {
    corner = CPoint(centre.x - size.cx / 2, centre.y);
  }
  // The tab row's texts sit lower than the tabs' tops.
  if (m_bIsTabElement) corner.y += 2;
  return CRect(corner, size);
}
