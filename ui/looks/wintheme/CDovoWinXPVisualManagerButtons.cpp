/*
 * Paints toolbar buttons, menu button separators and the frames of combo and edit boxes from the
 * theme, falling back to the XP manager when the needed handle is null. OnFillButtonInterior turns
 * the button's style and highlight into a theme state and draws face and frame in one go.
 * OnDrawButtonBorder therefore draws nothing under the same handle, and the two must keep testing
 * the same one. Combo and edit boxes get a plain one-pixel frame, drawn only in the states that
 * call for it.
 */
#include <vssym32.h>

#include "ui/bars/CDovoOutlookBarToolBar.h"
#include "ui/bars/CDovoOutlookButton.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/wintheme/CDovoWinXPVisualManager.h"
#include "ui/menus/CDovoPopupMenuBar.h"

namespace {

BOOL HasStyle(const CDovoToolbarButton* pButton, UINT bits) { return (pButton->m_nStyle & bits) != 0; }

// Both conditions count: a menu button on a toolbar is not a popup item, and a null parent gives
// FALSE.
BOOL IsPopupMenuItem(const CDovoToolbarButton* pButton) {
  return dynamic_cast<const CDovoToolbarMenuButton*>(pButton) != nullptr &&
         dynamic_cast<const CDovoPopupMenuBar*>(pButton->m_pWndParent) != nullptr;
}

// The TOOLBAR theme's button state; a button whose menu is open shows pressed
// and gives up its bottom row to the menu's frame.
int ToolbarButtonState(CDovoToolbarButton* pButton, CDovoVisualManager::CDovoButtonState state, CRect& rect) {
  // The first match wins. A button that is both checked and pressed shows TS_PRESSED while
  // highlighted but TS_CHECKED when it is not, and a disabled one ignores the other flags.
  const BOOL hot = state == CDovoVisualManager::ButtonsIsHighlighted;
  if (HasStyle(pButton, TBBS_DISABLED)) return TS_DISABLED;
  if (HasStyle(pButton, TBBS_PRESSED) && hot) return TS_PRESSED;
  if (HasStyle(pButton, TBBS_CHECKED)) return hot ? TS_HOTCHECKED : TS_CHECKED;
  if (!hot) return TS_NORMAL;
  // Reached only by a highlighted button that is neither disabled, pressed nor checked. The
  // shortened rect goes back to the caller through the reference.
  auto* menuButton = dynamic_cast<CDovoToolbarMenuButton*>(pButton);
  if (menuButton != nullptr && menuButton->IsDroppedDown()) {
    --rect.bottom;
    return TS_PRESSED;
  }
  return TS_HOT;
}

// Lines keep no alpha on glass: there the frame goes through the draw manager.
void DrawFrame(CDC* pDC, const CRect& rect, COLORREF colour) {
  if (CDovoToolBarImages::IsDrawingOnGlass()) {
    CDovoDrawManager(*pDC).DrawRect(rect, static_cast<COLORREF>(-1), colour);
  } else {
    CDovoVisualManager::DrawOnePixelFrame(pDC, rect, colour);
  }
}

}  // namespace

void CDovoWinXPVisualManager::OnFillButtonInterior(CDC* pDC, CDovoToolbarButton* pButton, CRect rect,
                                                   CDovoButtonState state) {
  if (m_hThemeToolBar == nullptr || pButton == nullptr) {
    CDovoVisualManagerXP::OnFillButtonInterior(pDC, pButton, rect, state);
    return;
  }
  // A menu item at rest is left unpainted, so the menu background and gutter stay visible behind
  // it.
  if (IsPopupMenuItem(pButton) && state == ButtonsIsRegular) return;
  // Takes two pixels off top and bottom, so a button 24 high is drawn 20 high.
  if (dynamic_cast<CDovoOutlookBarToolBar*>(pButton->m_pWndParent) != nullptr) rect.DeflateRect(0, 2);
  // Kept as a separate statement because the call may shorten rect. The order in which the
  // arguments of one call are evaluated is not fixed, so nesting it in the draw call could use the
  // old height.
  const int themeState = ToolbarButtonState(pButton, state, rect);
  DrawThemePart(m_hThemeToolBar, pDC, TP_BUTTON, themeState, rect);
}

// The theme's button part has its frame already.
void CDovoWinXPVisualManager::OnDrawButtonBorder(CDC* pDC, CDovoToolbarButton* pButton, CRect rect,
                                                 CDovoButtonState state) {
  if (m_hThemeToolBar == nullptr) CDovoVisualManagerXP::OnDrawButtonBorder(pDC, pButton, rect, state);
}

void CDovoWinXPVisualManager::OnDrawMenuButtonBorder(CDC* pDC, CDovoToolbarMenuButton* pButton, CRect rect,
                                                     CDovoButtonState state, BOOL bHorz) {
  if (m_hThemeToolBar == nullptr) {
    CDovoVisualManagerXP::OnDrawMenuButtonBorder(pDC, pButton, rect, state, bHorz);
    return;
  }
  // The separator part is drawn over a rect two pixels larger on each side, so 12 by 20 becomes 16
  // by 24.
  rect.InflateRect(2, 2);
  DrawThemePart(m_hThemeToolBar, pDC, bHorz ? TP_SEPARATOR : TP_SEPARATORVERT, 0, rect);
}

COLORREF CDovoWinXPVisualManager::GetToolbarButtonTextColor(CDovoToolbarButton* pButton, CDovoButtonState state) {
  // Outlook buttons take the XP colour even when the toolbar theme is open. A null button fails
  // the cast and takes the base colour.
  if (m_hThemeToolBar != nullptr && dynamic_cast<CDovoOutlookButton*>(pButton) == nullptr) {
    return CDovoVisualManager::GetToolbarButtonTextColor(pButton, state);
  }
  return CDovoVisualManagerXP::GetToolbarButtonTextColor(pButton, state);
}

void CDovoWinXPVisualManager::OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped,
                                                    BOOL bIsHighlighted, CDovoToolbarComboBoxButton* pButton) {
  // In high contrast the XP drawing is used even with a theme open.
  if (m_hThemeComboBox == nullptr || dovoGlobalData.IsHighContrast()) {
    CDovoVisualManagerXP::OnDrawComboDropButton(pDC, rect, bDisabled, bIsDropped, bIsHighlighted, pButton);
    return;
  }
  DrawComboDropButton(pDC, rect, bDisabled, bIsDropped, bIsHighlighted);
}

void CDovoWinXPVisualManager::OnDrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped,
                                                BOOL bIsHighlighted, CDovoToolbarComboBoxButton* pButton) {
  if (m_hThemeWindow == nullptr) {
    CDovoVisualManagerXP::OnDrawComboBorder(pDC, rect, bDisabled, bIsDropped, bIsHighlighted, pButton);
    return;
  }
  // A combo box at rest gets no frame, except in high contrast, where it is framed in every state.
  if (!bIsDropped && !bIsHighlighted && !dovoGlobalData.IsHighContrast()) return;
  // The frame lies one pixel inside the given rect.
  rect.DeflateRect(1, 1);
  DrawFrame(pDC, rect, dovoGlobalData.m_colorSelection);
}

void CDovoWinXPVisualManager::OnDrawEditBoxBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsHighlighted,
                                                  CDovoToolbarEditBoxButton* pButton) {
  if (m_hThemeComboBox == nullptr) {
    CDovoVisualManagerXP::OnDrawEditBoxBorder(pDC, rect, bDisabled, bIsHighlighted, pButton);
    return;
  }
  // The combo box theme handle only decides who draws; the frame itself is a plain line in a
  // system colour, and an edit box that is not highlighted gets none.
  if (bIsHighlighted) DrawFrame(pDC, rect, dovoGlobalData.m_colorBtnHighlight);
}
