#include <algorithm>

#include "ui/bars/CDovoToolbarButton.h"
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

}  // namespace

void CDovoVisualManager2007::OnFillButtonInterior(CDC* pDC, CDovoToolbarButton* pButton, CRect rect,
                                                  CDovoButtonState state) {
  if (!CanDrawImage() || pButton == nullptr) {
    CDovoVisualManager2003::OnFillButtonInterior(pDC, pButton, rect, state);
    return;
  }
  const int frame = ToolBarButtonFrame(pButton->m_nStyle, state);
  if (frame >= 0) m_ctrlToolBarBtn.Draw(pDC, rect, frame);
}
