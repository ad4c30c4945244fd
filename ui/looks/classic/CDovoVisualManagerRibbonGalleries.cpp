/*
 * Draws the frame of a ribbon palette and the colour boxes inside it. A box is built up in layers:
 * dither for its state, the colour itself, the thin edges, then a raised or sunken frame, and
 * later layers cover earlier ones.
 */
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonColorButton.h"
#include "ui/ribbon/CDovoRibbonPaletteIcon.h"

namespace {

constexpr COLORREF kNoColor = static_cast<COLORREF>(-1);

// Boxes stacked in a column share the line between them: only the ends of
// the column draw their top or bottom edge.
void DrawColorBoxEdges(CDC* pDC, const CRect& box, BOOL bDrawTopEdge, BOOL bDrawBottomEdge) {
  const COLORREF edge = dovoGlobalData.m_colorShadow;
  if (bDrawTopEdge && bDrawBottomEdge) {
    DrawClassicFrame(pDC, box, edge, edge);
    return;
  }
  // The sides are drawn for each box; only the top and bottom depend on its place in the column.
  FillClassicSolid(pDC, CRect(box.left, box.top, box.left + 1, box.bottom), edge);
  FillClassicSolid(pDC, CRect(box.right - 1, box.top, box.right, box.bottom), edge);
  if (bDrawTopEdge) FillClassicSolid(pDC, CRect(box.left, box.top, box.right, box.top + 1), edge);
  if (bDrawBottomEdge) FillClassicSolid(pDC, CRect(box.left, box.bottom - 1, box.right, box.bottom), edge);
}

}  // namespace

void CDovoVisualManager::OnDrawRibbonPaletteBorder(CDC* pDC, CDovoRibbonPaletteButton* /*pButton*/, CRect rect) {
  DrawClassicFrame(pDC, rect, dovoGlobalData.m_colorBarShadow, dovoGlobalData.m_colorBarShadow);
}

void CDovoVisualManager::OnDrawRibbonColorPaletteBox(CDC* pDC, CDovoRibbonColorButton* /*pColorButton*/,
                                                     CDovoRibbonPaletteIcon* /*pIcon*/, COLORREF clrFill, CRect rect,
                                                     BOOL bDrawTopEdge, BOOL bDrawBottomEdge, BOOL bIsHighlighted,
                                                     BOOL bIsChecked) {
  CRect inner = rect;
  inner.DeflateRect(1, 0);
  if (bIsHighlighted || bIsChecked) {
    CDovoToolBarImages::FillDitheredRect(pDC, rect);
    // Leaves a border of dither visible: a box of (0, 0, 20, 20) has an inner part of (1, 0, 19,
    // 20), which shrinks to (2, 2, 18, 18).
    inner.DeflateRect(1, 2);
  }
  if (clrFill != kNoColor) {
    CBrush brush(clrFill);
    pDC->FillRect(inner, &brush);
  }
  // Must follow the colour, which otherwise spans the full height and would cover the top and
  // bottom edges.
  DrawColorBoxEdges(pDC, rect, bDrawTopEdge, bDrawBottomEdge);
  const COLORREF shadow = dovoGlobalData.m_colorBarShadow;
  const COLORREF highlight = dovoGlobalData.m_colorBarHighlight;
  if (bIsHighlighted) DrawClassicFrame(pDC, rect, highlight, shadow);
  // Drawn last on the same rectangle, so a box both highlighted and checked looks sunken.
  if (bIsChecked) DrawClassicFrame(pDC, rect, shadow, highlight);
}
