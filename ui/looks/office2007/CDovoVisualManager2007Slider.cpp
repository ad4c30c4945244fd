/*
 * Paints the channel and thumb of a slider in the Office 2007 look. Both handlers fall back to the
 * 2003 look when the skin images can't be drawn. The channel is then built from fills and frames
 * in style colours, while the thumb is drawn from one of six skins and one of four frames.
 */
#include "ui/controls/CDovoSliderCtrl.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"

namespace {

constexpr COLORREF kNoColor = static_cast<COLORREF>(-1);

}  // namespace

void CDovoVisualManager2007::OnDrawSliderChannel(CDC* pDC, CDovoSliderCtrl* pSlider, BOOL bVertical, CRect rect,
                                                 BOOL bDrawOnGlass) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnDrawSliderChannel(pDC, pSlider, bVertical, rect, bDrawOnGlass);
    return;
  }
  // A slider without a window or a selection range gets a plain separator line; the rest of the
  // method needs the live control to ask for its selection.
  if (pSlider->GetSafeHwnd() == nullptr || (pSlider->GetStyle() & TBS_ENABLESELRANGE) == 0) {
    DrawSeparator(pDC, rect, m_penToolBarBottomLineLight, m_penSeparator2, !bVertical);
    return;
  }
  CRect selection;
  pSlider->GetSelectionRect(selection);
  if (bVertical) {
    selection.DeflateRect(1, 0);
  } else {
    selection.DeflateRect(0, 1);
  }
  const CDovoGlobalData& data = dovoGlobalData;
  if (bDrawOnGlass) {
    // On glass the frame is drawn last, so that the selection can't paint over it; kNoColor stands
    // for no fill or no border in these calls.
    CDovoDrawManager dm(*pDC);
    dm.DrawRect(rect, m_clrToolBarGradientLight, kNoColor);
    if (!selection.IsRectEmpty()) dm.DrawRect(selection, data.m_colorSelection, kNoColor);
    dm.DrawRect(rect, kNoColor, data.m_colorBarShadow);
    return;
  }
  FillClassicSolid(pDC, rect, m_clrToolBarGradientLight);
  if (!selection.IsRectEmpty()) pDC->FillRect(selection, &dovoGlobalData.m_brushSelection);
  DrawClassicFrame(pDC, rect, data.m_colorBarShadow, data.m_colorBarHighlight);
}

void CDovoVisualManager2007::OnDrawSliderThumb(CDC* pDC, CDovoSliderCtrl* pSlider, CRect rect, BOOL bHighlighted,
                                               BOOL bPressed, BOOL bDisabled, BOOL bVertical, BOOL bLeftTop,
                                               BOOL bRightBottom, BOOL bDrawOnGlass) {
  // Both flags give kind 1, left-top alone 2, and right-bottom alone or neither 0. A vertical
  // slider adds 3, so a vertical thumb with left-top alone takes skin 5.
  int kind = 0;
  if (bLeftTop && bRightBottom) {
    kind = 1;
  } else if (bLeftTop) {
    kind = 2;
  }
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnDrawSliderThumb(pDC, pSlider, rect, bHighlighted, bPressed, bDisabled, bVertical,
                                              bLeftTop, bRightBottom, bDrawOnGlass);
    return;
  }
  CDovoControlRenderer& skin = m_ctrlSliderThumb[bVertical ? kind + 3 : kind];
  const CRect& sides = skin.GetParams().m_rectSides;
  // A thumb too small for the skin's sides would lose its middle.
  if (sides.left + sides.right >= rect.Width() || sides.top + sides.bottom >= rect.Height()) {
    CDovoVisualManager::OnDrawSliderThumb(pDC, pSlider, rect, bHighlighted, bPressed, bDisabled, bVertical, bLeftTop,
                                          bRightBottom, bDrawOnGlass);
    return;
  }
  // Disabled beats pressed, and pressed beats highlighted.
  int frame = 0;
  if (bDisabled) {
    frame = 3;
  } else if (bPressed) {
    frame = 2;
  } else if (bHighlighted) {
    frame = 1;
  }
  skin.Draw(pDC, rect, frame);
}
