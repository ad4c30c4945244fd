/*
 * Draws check boxes and radio buttons in the classic look. A check box is built from the outside
 * in: focus rectangle, two nested frames, then the mark, with the rectangle shrinking at each
 * step. State 1 is checked and 2 indeterminate. On glass the box is drawn through CDovoDrawManager
 * with a single frame instead.
 */
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

constexpr UINT kCheckMarkGlyph = 2;

// Fills rect with a one-pixel checkerboard of the DC's text colour and
// clrBack, the classic mark of an indeterminate box.
void FillCheckerboard(CDC* pDC, const CRect& rect, COLORREF clrBack) {
  // Each entry is one row: 0xAA is 10101010 in bits and 0x55 the same pattern moved by one pixel.
  static const WORD kRows[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
  CBitmap bitmap;
  // If the bitmap or the brush can't be created, the box keeps the plain fill it already has.
  if (!bitmap.CreateBitmap(8, 8, 1, 1, kRows)) return;
  CBrush brush;
  if (!brush.CreatePatternBrush(&bitmap)) return;
  // A monochrome pattern brush takes its colours from the DC, so the background has to be set
  // before the fill.
  const COLORREF oldBack = pDC->SetBkColor(clrBack);
  pDC->FillRect(rect, &brush);
  pDC->SetBkColor(oldBack);
}

}  // namespace

void CDovoVisualManager::OnDrawCheckBoxEx(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bChecked, BOOL bEnabled) {
  OnDrawCheckBox(pDC, rect, bChecked ? 1 : 0, bHighlighted, FALSE, bEnabled);
}

void CDovoVisualManager::OnDrawCheckBox(CDC* pDC, CRect rect, int nState, BOOL bHighlighted, BOOL /*bPressed*/,
                                        BOOL bEnabled) {
  const CDovoGlobalData& global = dovoGlobalData;
  const COLORREF fill = bEnabled ? global.m_colorWindow : global.m_colorBarFace;
  if (CDovoToolBarImages::IsDrawingOnGlass()) {
    rect.DeflateRect(1, 1);
    CDovoDrawManager(*pDC).DrawRect(rect, fill, global.m_colorBarShadow);
    if (nState == 1) CDovoGlyphImages::DrawCentered(pDC, kCheckMarkGlyph, rect, CDovoGlyphImages::kBase);
    return;
  }
  // Drawn before the first deflate, so the focus rectangle stays outside the box.
  if (bHighlighted) pDC->DrawFocusRect(rect);
  rect.DeflateRect(1, 1);
  FillClassicSolid(pDC, rect, fill);
  DrawClassicFrame(pDC, rect, global.m_colorBarDarkShadow, global.m_colorBarHighlight);
  rect.DeflateRect(1, 1);
  DrawClassicFrame(pDC, rect, global.m_colorBarShadow, global.m_colorBarLight);
  if (nState == 1) {
    CDovoGlyphImages::DrawCentered(pDC, kCheckMarkGlyph, rect, CDovoGlyphImages::kBase);
  } else if (nState == 2) {
    // A 13 by 13 rectangle is down to 7 by 7 here, which keeps the pattern off the inner frame.
    rect.DeflateRect(1, 1);
    // The inner frame's last edge is its light one.
    FillCheckerboard(pDC, rect, global.m_colorBarLight);
  }
}

void CDovoVisualManager::OnDrawRadioButton(CDC* pDC, CRect rect, BOOL bOn, BOOL bHighlighted, BOOL /*bPressed*/,
                                           BOOL bEnabled) {
  const CDovoGlobalData& global = dovoGlobalData;
  const COLORREF line = bHighlighted && bEnabled ? global.m_colorBarDarkShadow : global.m_colorBarShadow;
  CDovoDrawManager dm(*pDC);
  rect.DeflateRect(1, 1);
  dm.DrawEllipse(rect, bEnabled ? global.m_colorBarHighlight : global.m_colorBarFace, line);
  if (!bOn) return;
  // A third off each side leaves the dot: 13 pixels shrink to 11, the inset is 3 and the dot is 5
  // wide.
  const int inset = rect.Width() / 3;
  rect.DeflateRect(inset, inset);
  dm.DrawEllipse(rect, line, static_cast<COLORREF>(-1));
}
