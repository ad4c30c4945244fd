#include <vssym32.h>

#include "ui/bars/CDovoToolBoxPageButton.h"
#include "ui/controls/CDovoButton.h"
#include "ui/looks/wintheme/CDovoWinXPVisualManager.h"

BOOL CDovoWinXPVisualManager::OnDrawToolBoxPageButtonBorder(CDC* pDC, CRect rect, CDovoToolbarButton* pButton) {
  if (m_hThemeToolBar == nullptr || pButton == nullptr) {
    return CDovoVisualManagerXP::OnDrawToolBoxPageButtonBorder(pDC, rect, pButton);
  }
  const auto* page = dynamic_cast<CDovoToolBoxPageButton*>(pButton);
  const BOOL hot = page != nullptr && page->m_bIsHighlighted;
  if ((pButton->m_nStyle & TBBS_CHECKED) != 0) {
    DrawThemePart(m_hThemeToolBar, pDC, TP_BUTTON, hot ? TS_HOTCHECKED : TS_CHECKED, rect);
  } else if (hot) {
    DrawThemePart(m_hThemeToolBar, pDC, TP_BUTTON, TS_HOT, rect);
  }
  return TRUE;
}

BOOL CDovoWinXPVisualManager::OnDrawToolBoxItemBorder(CDC* pDC, CRect rect, CDovoToolBoxButton* pButton) {
  // The theme's tool box items have no frame.
  if (m_hThemeToolBar != nullptr) return TRUE;
  return CDovoVisualManagerXP::OnDrawToolBoxItemBorder(pDC, rect, pButton);
}

COLORREF CDovoWinXPVisualManager::GetPopupWindowCaptionTextColor(CDovoPopupWindow* pPopup, BOOL bActive) {
  if (m_hThemeButton == nullptr) return CDovoVisualManagerXP::GetPopupWindowCaptionTextColor(pPopup, bActive);
  return dovoGlobalData.m_colorBarText;
}

void CDovoWinXPVisualManager::OnErasePopupWindowButton(CDC* pDC, CRect rect, CDovoButton* pButton) {
  if (m_hThemeButton == nullptr || pButton == nullptr) {
    CDovoVisualManagerXP::OnErasePopupWindowButton(pDC, rect, pButton);
    return;
  }
  pButton->OnDrawParentBackground(pDC, rect);
}
