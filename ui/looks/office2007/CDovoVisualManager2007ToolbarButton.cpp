#include <algorithm>

#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/menus/CDovoPopupMenuBar.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"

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
  if (bDisabled) return frame;
  if (nStyle & TBBS_PRESSED) return 2;
  if (state == CDovoVisualManager::ButtonsIsHighlighted) return std::max(frame, 0) + 1;
  return frame;
}

void FillMenuItem(CDovoVisualManager2007& look, CDC* pDC, const CDovoToolbarButton& item, CRect rect,
                  CDovoVisualManager::CDovoButtonState state) {
  const int disabled = (item.m_nStyle & TBBS_DISABLED) ? 1 : 0;
  if (item.m_nStyle & TBBS_CHECKED) {
    // The checked back overlaps the next item by one pixel.
    rect.bottom++;
    look.m_ctrlMenuItemBack.Draw(pDC, rect, disabled);
  } else if (state != CDovoVisualManager::ButtonsIsRegular) {
    look.m_ctrlMenuHighlighted[disabled].Draw(pDC, rect);
  }
}

}  // namespace

void CDovoVisualManager2007::OnFillButtonInterior(CDC* pDC, CDovoToolbarButton* pButton, CRect rect,
                                                  CDovoButtonState state) {
  if (!CanDrawImage() || pButton == nullptr) {
    CDovoVisualManager2003::OnFillButtonInterior(pDC, pButton, rect, state);
    return;
  }
  if (dynamic_cast<CDovoToolbarMenuButton*>(pButton) != nullptr &&
      dynamic_cast<CDovoPopupMenuBar*>(pButton->m_pWndParent) != nullptr) {
    FillMenuItem(*this, pDC, *pButton, rect, state);
    return;
  }
  const int frame = ToolBarButtonFrame(pButton->m_nStyle, state);
  if (frame >= 0) m_ctrlToolBarBtn.Draw(pDC, rect, frame);
}
