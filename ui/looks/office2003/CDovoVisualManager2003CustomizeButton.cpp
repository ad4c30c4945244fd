/*
 * Paints the chevron at a toolbar's end as a gradient cut to shape by a clip polygon, with up to
 * two glyphs on it. DrawToolBarFrameEnd draws the bar's bottom line, measures how far the chevron
 * is from the window's edges and calls OnDrawToolBarCustomizeButton. It also leaves the gap across
 * the bar in m_sizeExtra, which OnFillButtonInterior reads when the button is filled by itself, so
 * that value is as fresh as the last frame drawing.
 */
#include "ui/bars/CCustomizeButton.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"
#include "ui/looks/core/ClipShapes.h"

namespace {

constexpr UINT kGlyphCustomizeHorz = 29;
constexpr UINT kGlyphCustomizeVert = 30;
constexpr UINT kGlyphHiddenHorz = 31;
constexpr UINT kGlyphHiddenVert = 32;

// A white copy one pixel down and right lifts the glyph off the gradient.
void DrawRaisedGlyph(CDC* pDC, UINT id, const CRect& cell, CSize size) {
  CRect shadow = cell;
  shadow.OffsetRect(1, 1);
  CDovoGlyphImages::DrawCentered(pDC, id, shadow, CDovoGlyphImages::kWhite, size);
  CDovoGlyphImages::DrawCentered(pDC, id, cell, CDovoGlyphImages::kBase, size);
}

int CustomizeButtonState(const CDovoToolBar& bar, const CCustomizeButton& button) {
  // Hot or dropped wins over checked or pressed. The drawing method just asks whether the state is
  // nonzero, so 1 and 2 look alike there.
  if (bar.IsLastButtonHighlighted() || button.IsDroppedDown()) return 2;
  return (button.m_nStyle & (TBBS_CHECKED | TBBS_PRESSED)) != 0 ? 1 : 0;
}

}  // namespace

void CDovoVisualManager2003::OnDrawToolBarCustomizeButton(CDC* pDC, CRect rect, BOOL bIsHorz, int nState,
                                                          BOOL bHasCustomizeCommand, BOOL bHasHiddenButtons) {
  const COLORREF first = nState != 0 ? m_clrHighlightGradientDark : m_clrCustomizeButtonGradientDark;
  const COLORREF second = nState != 0 ? m_clrHighlightGradientLight : m_clrCustomizeButtonGradientLight;
  const int l = rect.left;
  const int t = rect.top;
  const int r = rect.right;
  const int b = rect.bottom;
  // The chevron's near end is cut at a slant where it meets the bar.
  const POINT horizontal[6] = {{l, t}, {l + 2, t + 1}, {l + 3, b - 3}, {l, b}, {r, b}, {r, t}};
  // For a rectangle from 0, 0 to 30, 12 the cut side runs through 0, 0, then 3, 2, then 27, 3 and
  // ends at 30, 0.
  const POINT vertical[6] = {{l, t}, {l + 3, t + 2}, {r - 3, t + 3}, {r, t}, {r, b}, {l, b}};
  const int saved = pDC->SaveDC();
  // RGN_COPY replaces the caller's clip instead of narrowing it, so the shape can reach past that
  // clip; RestoreDC at the end brings the old one back.
  ClipToPolygon(pDC, bIsHorz ? horizontal : vertical, 6, WINDING, RGN_COPY);
  CDovoDrawManager(*pDC).FillGradient(rect, first, second, bIsHorz);
  if (bIsHorz) {
    // The side at the bar's end is not inset: the right one on a horizontal bar, the bottom one on
    // a vertical bar.
    rect.DeflateRect(2, 2, 0, 2);
  } else {
    rect.DeflateRect(2, 2, 2, 0);
  }
  const int margin = GetCustomizeButtonMargin();
  CSize glyph = CDovoGlyphImages::Size();
  if (CDovoToolBar::m_bLargeIcons) glyph = CSize(glyph.cx * 2, glyph.cy * 2);
  const CSize drawn = CDovoToolBar::m_bLargeIcons ? glyph : CSize(0, 0);
  if (bHasCustomizeCommand) {
    // This glyph sits at the bottom or right, the one for hidden buttons at the top or left. A
    // glyph 9 high with a margin of 2 gets a cell 13 high; large icons double the glyph but not
    // the margin, which gives 22.
    const CRect cell = bIsHorz ? CRect(rect.left, rect.bottom - glyph.cy - 2 * margin, rect.right, rect.bottom)
                               : CRect(rect.right - glyph.cx - 2 * margin, rect.top + 1, rect.right, rect.bottom);
    DrawRaisedGlyph(pDC, bIsHorz ? kGlyphCustomizeHorz : kGlyphCustomizeVert, cell, drawn);
  }
  if (bHasHiddenButtons) {
    const CRect cell = bIsHorz ? CRect(rect.left, rect.top, rect.right, rect.top + glyph.cy + 2 * margin)
                               : CRect(rect.left, rect.top + 1, rect.left + glyph.cx + 2 * margin, rect.bottom);
    DrawRaisedGlyph(pDC, bIsHorz ? kGlyphHiddenHorz : kGlyphHiddenVert, cell, drawn);
  }
  pDC->RestoreDC(saved);
}

// The rounded frame's bottom line stops before the chevron, which is drawn
// out to the window's edge.
void CDovoVisualManager2003::DrawToolBarFrameEnd(CDC* pDC, CDovoToolBar* pBar, const CRect& rectClient) {
  // Looks at the last button alone; a customize button elsewhere in the list is not found.
  auto* customize = pBar->m_Buttons.IsEmpty() ? nullptr : dynamic_cast<CCustomizeButton*>(pBar->m_Buttons.GetTail());
  const CRect chevron = customize != nullptr ? customize->m_rect : CRect();
  const BOOL horizontal = (pBar->m_dwBarStyle & CBRS_ORIENT_HORZ) != 0;
  CPen* previousPen = pDC->SelectObject(&m_penToolBarBottomLine);
  // MoveTo returns the previous position, which is restored below along with the pen. Without a
  // customize button the chevron rectangle is empty and takes nothing off the line.
  const CPoint previousPosition = horizontal ? pDC->MoveTo(rectClient.left + 2, rectClient.bottom - 1)
                                             : pDC->MoveTo(rectClient.right - 1, rectClient.top + 2);
  if (horizontal) {
    pDC->LineTo(rectClient.right - chevron.Width(), rectClient.bottom - 1);
  } else {
    pDC->LineTo(rectClient.right - 1, rectClient.bottom - 2 - chevron.Height());
  }
  pDC->MoveTo(previousPosition);
  pDC->SelectObject(previousPen);
  if (customize == nullptr || chevron.IsRectEmpty()) return;
  CRect onScreen = chevron;
  pBar->ClientToScreen(onScreen);
  CRect window;
  pBar->GetWindowRect(window);
  CRect area = rectClient;
  if (!horizontal) {
    // Moves the start back by the chevron's gap to the window's edge: with a client bottom of 300,
    // a height of 12 and a chevron ending 2 short of the window, the top is 300 - 12 - 2 = 286.
    area.top = area.bottom - chevron.Height() + (onScreen.bottom - window.bottom);
    customize->m_sizeExtra = CSize(window.right - onScreen.right, 0);
  } else {
    const BOOL rightToLeft = (pBar->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    // In a mirrored layout the chevron lies at the window's left on screen, so the gap is measured
    // there; a gap of 3 widens the area by 3 either way.
    area.left = rightToLeft ? area.right - (chevron.Width() - (window.left - onScreen.left))
                            : area.right - chevron.Width() + (onScreen.right - window.right);
    customize->m_sizeExtra = CSize(0, window.bottom - onScreen.bottom);
  }
  OnDrawToolBarCustomizeButton(pDC, area, horizontal, CustomizeButtonState(*pBar, *customize),
                               customize->m_uiCustomizeCmdId > 0, !customize->m_lstInvisibleButtons.IsEmpty());
}
