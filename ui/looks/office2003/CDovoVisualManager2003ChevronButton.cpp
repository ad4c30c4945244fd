/*
 * Draws the chevron of a docked toolbar as one shape reaching the window's edge, and leaves other
 * buttons to the XP look. The fill works out the enlarged rectangle and passes it to
 * OnDrawToolBarCustomizeButton, using the m_sizeExtra that DrawToolBarFrameEnd stored on the
 * button. The border handler then adds nothing to the same button.
 */
#include "ui/bars/CCustomizeButton.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"

namespace {

// The chevron of a docked toolbar, outside a rebar, that lets the look
// draw it whole.
CCustomizeButton* DockedChevron(CDovoToolbarButton* pButton) {
  auto* chevron = dynamic_cast<CCustomizeButton*>(pButton);
  return chevron != nullptr && chevron->m_bExtendedLook && !chevron->m_bOnRebar ? chevron : nullptr;
}

}  // namespace

void CDovoVisualManager2003::OnFillButtonInterior(CDC* pDC, CDovoToolbarButton* pButton, CRect rect,
                                                  CDovoButtonState state) {
  CCustomizeButton* chevron = IsFallback() ? nullptr : DockedChevron(pButton);
  // Without its toolbar's window the chevron has no orientation or edge to be drawn to.
  auto* bar = chevron != nullptr ? dynamic_cast<CDovoToolBar*>(chevron->m_pWndParent) : nullptr;
  if (bar == nullptr || bar->GetSafeHwnd() == nullptr) {
    CDovoVisualManagerXP::OnFillButtonInterior(pDC, pButton, rect, state);
    return;
  }
  // The window's edges are needed in client coordinates, as rect is in them and the chevron runs
  // out over the non-client margin.
  CRect window;
  bar->GetWindowRect(window);
  bar->ScreenToClient(window);
  const BOOL horizontal = bar->IsHorizontal();
  if (horizontal) {
    rect.right = window.right;
  } else {
    rect.bottom = window.bottom;
  }
  // DrawToolBarFrameEnd stores the gap across the bar here and leaves the other component zero,
  // since the step above deals with the gap along the bar.
  rect.right += chevron->m_sizeExtra.cx;
  rect.bottom += chevron->m_sizeExtra.cy;
  OnDrawToolBarCustomizeButton(pDC, rect, horizontal, state, chevron->m_uiCustomizeCmdId > 0,
                               !chevron->m_lstInvisibleButtons.IsEmpty());
  chevron->m_bDefaultDraw = FALSE;
}

void CDovoVisualManager2003::OnDrawButtonBorder(CDC* pDC, CDovoToolbarButton* pButton, CRect rect,
                                                CDovoButtonState state) {
  if (!IsFallback() && DockedChevron(pButton) != nullptr) return;
  CDovoVisualManagerXP::OnDrawButtonBorder(pDC, pButton, rect, state);
}
