#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonPanel.h"

CRect CDovoRibbonButton::GetKeyTipRect(CDC* pDC, BOOL bIsMenu) {
  const CSize size = GetKeyTipSize(pDC);
  if (size == CSize(0, 0) || m_rect.IsRectEmpty()) return CRect(0, 0, 0, 0);
  const CPoint centre = m_rect.CenterPoint();
  // Under the left part of the button, or under its arrow for the menu's tip.
  CPoint corner(bIsMenu ? m_rect.right - size.cx / 2 : m_rect.left + 10, m_rect.bottom - size.cy / 2);
  // In a panel the tips line up on the panel's bottom edge above its caption, and the
  // small buttons of its rows above and across its middle line.
  const CDovoRibbonPanel* panel = m_pParentPanel;
  if (panel == nullptr || IsMenuMode() || (m_bQuickAccessMode && m_bAllCompactMode) || IsDefaultPanelButton() ||
      panel->GetRect().IsRectEmpty()) {
    panel = nullptr;
  }
  int middle = 0;
  if (panel != nullptr) {
    const int bottom = panel->GetRect().bottom - panel->GetCaptionRect().Height();
    corner.y = bottom - size.cy / 2;
    middle = (panel->GetRect().top + bottom) / 2;
  }
  if (IsCommandButtonMode()) {
    if (!HasSubItems()) {
      corner = CPoint(m_rect.left + m_szMargin.cx + size.cx / 2, centre.y - size.cy);
    } else {
      corner = CPoint(m_rect.left + m_szMargin.cx - size.cx, m_rect.top - 1);
    }
  } else if (IsDefaultPanelButton() && !m_bQuickAccessMode && !m_bAllCompactMode) {
    corner = CPoint(centre.x - size.cx / 2, m_rect.bottom);
  } else if (IsMainButton()) {
    corner = CPoint(centre.x - size.cx / 2, centre.y - size.cy / 2);
  } else if (m_bIsLargeImage || m_bAllCompactMode) {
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
  } else if (panel != nullptr && m_rect.top < middle && middle < m_rect.bottom) {
    corner.y = centre.y - size.cy / 2;
  } else if (panel != nullptr && m_rect.bottom <= middle) {
    corner.y = m_rect.top - size.cy / 2;
  }
  // The tab row's texts sit lower than the tabs' tops.
  if (m_bIsTabElement) corner.y += 2;
  return CRect(corner, size);
}
