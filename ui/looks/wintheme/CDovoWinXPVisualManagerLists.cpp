/*
 * Draws header controls and the items of list and combo boxes. Focused or selected items share
 * FillThemedListItem, which paints the menu theme's hot item and returns the text colour to go
 * with it; without that theme, or at low colour depth, the XP manager does the work.
 */
#include <vssym32.h>

#include "ui/controls/CDovoHeaderCtrl.h"
#include "ui/looks/wintheme/CDovoWinXPVisualManager.h"

void CDovoWinXPVisualManager::OnDrawHeaderCtrlBorder(CDovoHeaderCtrl* pCtrl, CDC* pDC, CRect& rect, BOOL bIsPressed,
                                                     BOOL bIsHighlighted) {
  // Pressed takes precedence over highlighted when both are set.
  int state = HIS_NORMAL;
  if (bIsPressed) {
    state = HIS_PRESSED;
  } else if (bIsHighlighted) {
    state = HIS_HOT;
  }
  // The draw result counts here: if the theme part fails, the base border is drawn instead.
  if (m_hThemeHeader != nullptr && DrawThemePart(m_hThemeHeader, pDC, HP_HEADERITEM, state, rect)) return;
  CDovoVisualManager::OnDrawHeaderCtrlBorder(pCtrl, pDC, rect, bIsPressed, bIsHighlighted);
}

// Callers must have checked m_hThemeMenu. Background and text use the same part and state, which
// keeps them matched.
COLORREF CDovoWinXPVisualManager::FillThemedListItem(CDC* pDC, const CRect& rect) {
  DrawThemePart(m_hThemeMenu, pDC, MENU_POPUPITEM, MPI_HOT, rect);
  return ThemeColorOr(m_hThemeMenu, MENU_POPUPITEM, MPI_HOT, TMT_TEXTCOLOR, dovoGlobalData.m_colorBarText);
}

COLORREF CDovoWinXPVisualManager::OnFillListBoxItem(CDC* pDC, CListBox* pListBox, int nItem, CRect rect, BOOL bFocused,
                                                    BOOL bSelected) {
  if (m_hThemeMenu == nullptr || dovoGlobalData.m_bitsPerPixel <= 8) {
    return CDovoVisualManagerXP::OnFillListBoxItem(pDC, pListBox, nItem, rect, bFocused, bSelected);
  }
  // An item at rest is not painted here; only its text colour is returned.
  if (bFocused || bSelected) return FillThemedListItem(pDC, rect);
  return dovoGlobalData.m_colorBarText;
}

COLORREF CDovoWinXPVisualManager::OnFillComboBoxItem(CDC* pDC, CComboBox* pComboBox, int nItem, CRect rect,
                                                     BOOL bFocused, BOOL bSelected) {
  if (m_hThemeMenu == nullptr || dovoGlobalData.m_bitsPerPixel <= 8) {
    return CDovoVisualManagerXP::OnFillComboBoxItem(pDC, pComboBox, nItem, rect, bFocused, bSelected);
  }
  if (bFocused || bSelected) return FillThemedListItem(pDC, rect);
  // Unlike a list box item, a combo box item at rest is filled, with the window brush that matches
  // the returned text colour.
  pDC->FillRect(rect, &dovoGlobalData.m_brushWindow);
  return dovoGlobalData.m_colorWindowText;
}
