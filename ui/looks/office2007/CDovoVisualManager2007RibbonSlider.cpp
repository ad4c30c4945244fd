/*
 * Draws the ribbon slider in three separate parts: zoom buttons, channel and thumb. Zoom buttons
 * and thumb share one frame order through SliderPartFrame, while the channel is made of separator
 * lines. IsVerticalSlider decides the direction for channel and thumb alike, so the two cannot
 * disagree.
 */
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/ribbon/CDovoRibbonSlider.h"

namespace {

// 3 disabled, 2 pressed, 1 hot, 0 normal.
int SliderPartFrame(BOOL hot, BOOL pressed, BOOL disabled) {
  if (disabled) return 3;
  if (pressed) return 2;
  return hot ? 1 : 0;
}

}  // namespace

BOOL CDovoVisualManager2007::IsVerticalSlider(const CDovoRibbonSlider& slider) {
  // In quick access mode a slider counts as horizontal even if its style has the vertical bit.
  return (slider.GetStyle() & CDovoRibbonSlider::kVertical) != 0 && !slider.IsQATMode();
}

void CDovoVisualManager2007::OnDrawRibbonSliderZoomButton(CDC* pDC, CDovoRibbonSlider* pSlider, CRect rect,
                                                          BOOL bIsZoomOut, BOOL bHighlighted, BOOL bPressed,
                                                          BOOL bDisabled) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnDrawRibbonSliderZoomButton(pDC, pSlider, rect, bIsZoomOut, bHighlighted, bPressed,
                                                         bDisabled);
    return;
  }
  // A zoom button looks pressed only while the mouse is on it.
  CDovoControlRenderer& button = bIsZoomOut ? m_ctrlRibbonSliderBtnMinus : m_ctrlRibbonSliderBtnPlus;
  // A button held down with the mouse moved off gets frame 0, since both flags must be set for
  // frame 2. Disabled still wins over both.
  button.FillInterior(pDC, rect, 1, 1, SliderPartFrame(bHighlighted, bHighlighted && bPressed, bDisabled));
}

void CDovoVisualManager2007::OnDrawRibbonSliderChannel(CDC* pDC, CDovoRibbonSlider* pSlider, CRect rect) {
  if (!CanDrawImage() || pSlider == nullptr) {
    CDovoVisualManager2003::OnDrawRibbonSliderChannel(pDC, pSlider, rect);
    return;
  }
  const BOOL vertical = IsVerticalSlider(*pSlider);
  // The last argument asks for horizontal lines, so a vertical slider passes FALSE and gets a
  // channel that runs downwards.
  DrawSeparator(pDC, rect, m_penToolBarBottomLineLight, m_penSeparator2, !vertical);
  // The centre mark crosses the channel.
  CRect mark = rect;
  if (vertical) {
    // The mark is two pixels thick at the middle: in a channel 100 high starting at 0 it covers 49
    // to 51. It then grows by 2 on both sides of the channel, and is drawn below in the opposite
    // direction.
    mark.top += rect.Height() / 2 - 1;
    mark.bottom = mark.top + 2;
    mark.InflateRect(2, 0);
  } else {
    mark.left += rect.Width() / 2 - 1;
    mark.right = mark.left + 2;
    mark.InflateRect(0, 2);
  }
  DrawSeparator(pDC, mark, m_penToolBarBottomLineLight, m_penSeparator2, vertical);
}

void CDovoVisualManager2007::OnDrawRibbonSliderThumb(CDC* pDC, CDovoRibbonSlider* pSlider, CRect rect,
                                                     BOOL bHighlighted, BOOL bPressed, BOOL bDisabled) {
  if (!CanDrawImage() || pSlider == nullptr) {
    CDovoVisualManager2003::OnDrawRibbonSliderThumb(pDC, pSlider, rect, bHighlighted, bPressed, bDisabled);
    return;
  }
  const DWORD style = pSlider->GetStyle();
  // Ticks on both sides win if both bits are set.
  int kind = (style & CDovoRibbonSlider::kTicksBothSides) != 0 ? 1
             : (style & CDovoRibbonSlider::kTicksTopLeft) != 0 ? 2
                                                               : 0;
  // This gives kinds 0 to 5. Kind 0 has its own renderer and the rest are array elements 0 to 4: a
  // vertical thumb with ticks on both sides is kind 4, element 3.
  if (IsVerticalSlider(*pSlider)) kind += 3;
  CDovoControlRenderer& thumb = kind == 0 ? m_ctrlRibbonSliderThumb : m_ctrlRibbonSliderThumbA[kind - 1];
  // Unlike the zoom buttons, a pressed thumb keeps frame 2 when the mouse leaves it.
  thumb.FillInterior(pDC, rect, 1, 1, SliderPartFrame(bHighlighted, bPressed, bDisabled));
}
