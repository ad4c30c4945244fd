/*
 * Draws ribbon sliders, their zoom buttons and ribbon progress bars. The channel and thumb methods
 * only translate the ribbon slider's style into flags and hand over to OnDrawSliderChannel and
 * OnDrawSliderThumb, which draw ordinary slider controls too. Zoom buttons are drawn here, with
 * colours from GetRibbonSliderColors. On glass, the signs and the progress bar go through the draw
 * manager instead of plain GDI calls.
 */
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonProgressBar.h"
#include "ui/ribbon/CDovoRibbonSlider.h"

namespace {

constexpr COLORREF kNoColor = static_cast<COLORREF>(-1);

// A copy on the quick access toolbar lies flat whatever its style.
BOOL IsVerticalSlider(const CDovoRibbonSlider& slider) {
  return (slider.GetStyle() & CDovoRibbonSlider::kVertical) != 0 && !slider.IsQATMode();
}

int ZoomButtonRadius() {
  const int radius = 7;
  if (!dovoGlobalData.m_scaleImagesByDpi || dovoGlobalData.m_dpiScale == 1.0) return radius;
  // The cast drops the fraction: a scale of 1.5 makes 10.5, which gives a radius of 10.
  return static_cast<int>(radius * dovoGlobalData.m_dpiScale);
}

void DrawSignLine(CDC* pDC, CPoint from, CPoint to, COLORREF colour) {
  if (CDovoToolBarImages::IsDrawingOnGlass()) {
    CDovoDrawManager(*pDC).DrawLine(from.x, from.y, to.x, to.y, colour);
    return;
  }
  CPen pen(PS_SOLID, 1, colour);
  CPen* oldPen = pDC->SelectObject(&pen);
  // MoveTo returns the previous position, which is put back below so the caller's current position
  // survives. The old pen must also go back before the local one is destroyed.
  const CPoint oldPosition = pDC->MoveTo(from);
  pDC->LineTo(to);
  pDC->MoveTo(oldPosition);
  pDC->SelectObject(oldPen);
}

}  // namespace

COLORREF CDovoVisualManager::GetRibbonSliderColors(CDovoRibbonSlider* /*pSlider*/, BOOL bIsHighlighted, BOOL bIsPressed,
                                                   BOOL bIsDisabled, COLORREF& clrLine, COLORREF& clrFill) {
  clrLine = bIsDisabled ? dovoGlobalData.m_colorBarShadow : dovoGlobalData.m_colorBarDarkShadow;
  // Pressed counts only together with highlighted: a button held down while not highlighted is
  // filled like an idle one. Being disabled changes the line colour but not the fill.
  if (bIsPressed && bIsHighlighted) {
    clrFill = dovoGlobalData.m_colorBarShadow;
  } else {
    clrFill = bIsHighlighted ? dovoGlobalData.m_colorBarHighlight : dovoGlobalData.m_colorBarFace;
  }
  return clrFill;
}

void CDovoVisualManager::OnDrawRibbonSliderZoomButton(CDC* pDC, CDovoRibbonSlider* pSlider, CRect rect, BOOL bIsZoomOut,
                                                      BOOL bHighlighted, BOOL bPressed, BOOL bDisabled) {
  COLORREF line = kNoColor;
  COLORREF fill = kNoColor;
  GetRibbonSliderColors(pSlider, bHighlighted, bPressed, bDisabled, line, fill);
  const CPoint centre((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
  const int radius = ZoomButtonRadius();
  // The extra pixel makes the width odd, so the circle has a true middle pixel: radius 7 gives 15
  // pixels, 7 on either side of the centre.
  const CRect circle(CPoint(centre.x - radius, centre.y - radius), CSize(2 * radius + 1, 2 * radius + 1));
  CDovoDrawManager(*pDC).DrawEllipse(circle, fill, line);
  // For radius 7 the stroke runs from centre - 3 to centre + 4. LineTo leaves out its end point,
  // so seven pixels are drawn, three on either side of the middle.
  const int start = radius / 2;
  DrawSignLine(pDC, CPoint(centre.x - start, centre.y), CPoint(centre.x - start + radius, centre.y), line);
  if (!bIsZoomOut) {
    DrawSignLine(pDC, CPoint(centre.x, centre.y - start), CPoint(centre.x, centre.y - start + radius), line);
  }
}

void CDovoVisualManager::OnDrawRibbonSliderChannel(CDC* pDC, CDovoRibbonSlider* pSlider, CRect rect) {
  const BOOL vertical = pSlider != nullptr && IsVerticalSlider(*pSlider);
  // There is no slider control to pass, and with null the shared method draws the channel without
  // a selection range.
  OnDrawSliderChannel(pDC, nullptr, vertical, rect, CDovoToolBarImages::IsDrawingOnGlass());
}

void CDovoVisualManager::OnDrawRibbonSliderThumb(CDC* pDC, CDovoRibbonSlider* pSlider, CRect rect, BOOL bHighlighted,
                                                 BOOL bPressed, BOOL bDisabled) {
  const DWORD style = pSlider != nullptr ? pSlider->GetStyle() : 0;
  const BOOL vertical = pSlider != nullptr && IsVerticalSlider(*pSlider);
  const BOOL bothSides = (style & CDovoRibbonSlider::kTicksBothSides) != 0;
  const BOOL topLeft = (style & CDovoRibbonSlider::kTicksTopLeft) != 0;
  // With neither tick style set, the thumb is drawn as for ticks at the right or bottom;
  // kTicksBothSides overrides kTicksTopLeft.
  OnDrawSliderThumb(pDC, nullptr, rect, bHighlighted, bPressed, bDisabled, vertical, bothSides || topLeft,
                    bothSides || !topLeft, CDovoToolBarImages::IsDrawingOnGlass());
}

void CDovoVisualManager::OnDrawRibbonProgressBar(CDC* pDC, CDovoRibbonProgressBar* /*pProgress*/, CRect rectProgress,
                                                 CRect rectChunk, BOOL /*bInfiniteMode*/) {
  // Keeps the chunk clear of the frame. A chunk two pixels wide is empty after this, which is why
  // emptiness is tested again before filling.
  if (!rectChunk.IsRectEmpty()) rectChunk.DeflateRect(1, 1);
  if (CDovoToolBarImages::IsDrawingOnGlass()) {
    CDovoDrawManager drawing(*pDC);
    if (!rectChunk.IsRectEmpty()) drawing.DrawRect(rectChunk, dovoGlobalData.m_colorSelection, kNoColor);
    drawing.DrawRect(rectProgress, kNoColor, dovoGlobalData.m_colorBarShadow);
    return;
  }
  if (!rectChunk.IsRectEmpty()) pDC->FillRect(rectChunk, &dovoGlobalData.m_brushSelection);
  DrawClassicFrame(pDC, rectProgress, dovoGlobalData.m_colorBarShadow, dovoGlobalData.m_colorBarHighlight);
}
