/*
 * Chooses the skin behind a toolbar button by the button's class and the bar that holds it. Menu
 * buttons on a menu bar or a popup menu and buttons on a colour bar have helpers of their own;
 * others end at the toolbar skin, where ToolBarButtonFrame turns style bits and state into a
 * frame. Some buttons go to the 2003 look instead, such as plain ones on an Outlook toolbar.
 */
#include <algorithm>

#include "ui/bars/CCustomizeButton.h"
#include "ui/bars/CDovoOutlookBarToolBar.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoPopupMenuBar.h"
#include "ui/pickers/CDovoColorBar.h"

namespace {

// The frame of the toolbar button skin for a button's state bits and state;
// -1 leaves the button unfilled.
int ToolBarButtonFrame(UINT nStyle, CDovoVisualManager::CDovoButtonState state) {
  const BOOL bDisabled = (nStyle & TBBS_DISABLED) != 0;
  const BOOL bActive =
      state == CDovoVisualManager::ButtonsIsPressed || state == CDovoVisualManager::ButtonsIsHighlighted;
  int frame = -1;
  if (nStyle & TBBS_CHECKED) {
    if (bDisabled) {
      frame = 0;
    } else if (bActive) {
      frame = 3;
    }
  }
  // Disabled stops here: frame 0 if checked, else -1.
  if (bDisabled) return frame;
  if (nStyle & TBBS_PRESSED) return 2;
  // A hot button takes frame 1, or 4 when checked, since 3 was set above. The pressed bit has
  // already returned 2 for checked and unchecked buttons alike.
  if (state == CDovoVisualManager::ButtonsIsHighlighted) return std::max(frame, 0) + 1;
  return frame;
}

void FillMenuItem(CDovoVisualManager2007& look, CDC* pDC, const CDovoToolbarButton& item, CRect rect,
                  CDovoVisualManager::CDovoButtonState state) {
  // Index 1 is the disabled variant in both skins. A checked item takes the checked back even
  // while highlighted.
  const int disabled = (item.m_nStyle & TBBS_DISABLED) ? 1 : 0;
  if (item.m_nStyle & TBBS_CHECKED) {
    // The checked back overlaps the next item by one pixel.
    rect.bottom++;
    look.m_ctrlMenuItemBack.Draw(pDC, rect, disabled);
  } else if (state != CDovoVisualManager::ButtonsIsRegular) {
    look.m_ctrlMenuHighlighted[disabled].Draw(pDC, rect);
  }
}

// A menu-bar button shows only while hot or pressed; open, it joins its menu.
void FillMenuBarButton(CDovoVisualManager2007& look, CDC* pDC, CDovoToolbarMenuButton* pButton, CRect rect,
                       CDovoVisualManager::CDovoButtonState state) {
  if (state == CDovoVisualManager::ButtonsIsRegular) return;
  int frame = 0;
  if (pButton->IsDroppedDown()) {
    look.ExtendDroppedButtonRect(pButton, rect);
    frame = 1;
  }
  look.m_ctrlMenuBarBtn.Draw(pDC, rect, frame);
}

// A colour button's own skins; FALSE leaves the button to the 2003 fill.
BOOL FillColorBarButton(CDovoVisualManager2007& look, CDC* pDC, const CDovoToolbarButton& button, CRect rect,
                        CDovoVisualManager::CDovoButtonState state) {
  const BOOL bDisabled = (button.m_nStyle & TBBS_DISABLED) != 0;
  // Highlight is tested before the check mark here, the reverse of FillMenuItem, so a checked
  // colour button that is hot looks like an unchecked one.
  if (!bDisabled && state == CDovoVisualManager::ButtonsIsHighlighted) {
    look.m_ctrlMenuHighlighted[0].Draw(pDC, rect);
    return TRUE;
  }
  if (!(button.m_nStyle & TBBS_CHECKED)) return FALSE;
  look.m_ctrlMenuItemBack.Draw(pDC, rect, bDisabled ? 1 : 0);
  return TRUE;
}

}  // namespace

void CDovoVisualManager2007::OnFillButtonInterior(CDC* pDC, CDovoToolbarButton* pButton, CRect rect,
                                                  CDovoButtonState state) {
  if (!CanDrawImage() || pButton == nullptr || dynamic_cast<CCustomizeButton*>(pButton) != nullptr) {
    CDovoVisualManager2003::OnFillButtonInterior(pDC, pButton, rect, state);
    return;
  }
  // In customize mode an unlocked button gets no back at all, unless the Alt variant of that mode
  // is on.
  if (CDovoToolBar::IsCustomizeMode() && !CDovoToolBar::IsAltCustomizeMode() && !pButton->m_bLocked) return;
  CWnd* pBar = pButton->m_pWndParent;
  // The button's class is tested before the bar, so a menu button on a colour bar doesn't reach
  // the colour bar's branch. A button without a parent fails every bar test and ends at the
  // toolbar skin.
  if (auto* pMenuButton = dynamic_cast<CDovoToolbarMenuButton*>(pButton)) {
    if (dynamic_cast<CDovoMenuBar*>(pBar) != nullptr) {
      FillMenuBarButton(*this, pDC, pMenuButton, rect, state);
      return;
    }
    if (dynamic_cast<CDovoPopupMenuBar*>(pBar) != nullptr) {
      FillMenuItem(*this, pDC, *pButton, rect, state);
      return;
    }
    // A toolbar button reaches into its open menu.
    if (dynamic_cast<CDovoToolBar*>(pBar) != nullptr && pMenuButton->IsDroppedDown()) {
      ExtendDroppedButtonRect(pMenuButton, rect);
    }
  } else if (dynamic_cast<CDovoColorBar*>(pBar) != nullptr) {
    if (FillColorBarButton(*this, pDC, *pButton, rect, state)) return;
    CDovoVisualManager2003::OnFillButtonInterior(pDC, pButton, rect, state);
    return;
  } else if (dynamic_cast<CDovoOutlookBarToolBar*>(pBar) != nullptr) {
    CDovoVisualManager2003::OnFillButtonInterior(pDC, pButton, rect, state);
    return;
  }
  const int frame = ToolBarButtonFrame(pButton->m_nStyle, state);
  if (frame >= 0) m_ctrlToolBarBtn.Draw(pDC, rect, frame);
}
