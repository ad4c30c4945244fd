/*
 * Draws tool box buttons and popup window buttons with the theme's toolbar, push button and window
 * parts. Popup buttons are sorted by IsPopupWindowCloseButtonThemed and IsAlertCloseButton: a
 * close button takes the window theme's small close part, another button takes the push button
 * part, and the rest goes to the XP look.
 */
#include <vssym32.h>

#include "ui/bars/CDovoToolBoxPageButton.h"
#include "ui/controls/CDovoButton.h"
#include "ui/looks/wintheme/CDovoWinXPVisualManager.h"
#include "ui/pickers/CDovoPopupWindowButton.h"

namespace {

// A null button, or one of another class, fails the cast and simply counts as no close button.
BOOL IsAlertCloseButton(CDovoButton* pButton) {
  const auto* button = dynamic_cast<CDovoPopupWindowButton*>(pButton);
  return button != nullptr && button->IsCloseButton();
}

// Normal, hot and pressed are the same numbers for window and push buttons.
int ButtonState(const CDovoButton& button) {
  // Pushed wins over highlighted; a disabled button gets no state of its own here.
  if (button.IsPushed()) return PBS_PRESSED;
  return button.IsHighlighted() ? PBS_HOT : PBS_NORMAL;
}

}  // namespace

BOOL CDovoWinXPVisualManager::OnDrawToolBoxPageButtonBorder(CDC* pDC, CRect rect, CDovoToolbarButton* pButton) {
  if (m_hThemeToolBar == nullptr || pButton == nullptr) {
    return CDovoVisualManagerXP::OnDrawToolBoxPageButtonBorder(pDC, rect, pButton);
  }
  const auto* page = dynamic_cast<CDovoToolBoxPageButton*>(pButton);
  // The highlight is known only for page buttons; another kind of button is never hot here.
  const BOOL hot = page != nullptr && page->m_bIsHighlighted;
  // A button that is neither checked nor hot has no border, yet the result is still TRUE because
  // the theme has settled its look.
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
  // The themed path asks the button itself to paint its parent's background, so it needs a button
  // as well as the theme.
  if (m_hThemeButton == nullptr || pButton == nullptr) {
    CDovoVisualManagerXP::OnErasePopupWindowButton(pDC, rect, pButton);
    return;
  }
  pButton->OnDrawParentBackground(pDC, rect);
}

void CDovoWinXPVisualManager::OnDrawPopupWindowButtonBorder(CDC* pDC, CRect rect, CDovoButton* pButton) {
  // A true answer also means that pButton is not null. A close button whose window theme is
  // missing skips the push button part and goes to the XP look, so it does not end up with a push
  // button's frame.
  if (IsPopupWindowCloseButtonThemed(pButton)) {
    DrawThemePart(m_hThemeWindow, pDC, WP_SMALLCLOSEBUTTON, ButtonState(*pButton), rect);
  } else if (m_hThemeButton != nullptr && pButton != nullptr && !IsAlertCloseButton(pButton)) {
    DrawThemePart(m_hThemeButton, pDC, BP_PUSHBUTTON, ButtonState(*pButton), rect);
  } else {
    CDovoVisualManagerXP::OnDrawPopupWindowButtonBorder(pDC, rect, pButton);
  }
}

BOOL CDovoWinXPVisualManager::IsPopupWindowCloseButtonThemed(CDovoButton* pButton) {
  return m_hThemeWindow != nullptr && IsAlertCloseButton(pButton);
}
