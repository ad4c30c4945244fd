/*
 * Draws menu details: shadows, labels, the rows of a commands list and the arrow of a customize
 * list. Etched separators come from a frame only two pixels thick, and the selected command gets
 * an inverted frame on top of its fill. IsWhiteTextOnGlass looks only at the button's style.
 */
#include "ui/bars/CDovoToolbarButton.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

constexpr UINT kGlyphArrowRight = 14;

void EtchWithButtonColours(CDC* pDC, const CRect& rect) {
  DrawClassicFrame(pDC, rect, dovoGlobalData.m_colorShadow, dovoGlobalData.m_colorBtnHighlight);
}

// A one-pixel frame inverted with the DC's brush; its edges never overlap, so each pixel flips once.
void InvertFrame(CDC* pDC, const CRect& rect) {
  // The frame includes the column at rect.right and the row at rect.bottom. For (0, 0, 10, 6) the
  // left edge covers y = 1 to 6, the top x = 0 to 9, the right y = 0 to 6 and the bottom x = 1 to
  // 9.
  pDC->PatBlt(rect.left, rect.top + 1, 1, rect.Height(), PATINVERT);
  pDC->PatBlt(rect.left, rect.top, rect.Width(), 1, PATINVERT);
  pDC->PatBlt(rect.right, rect.top, 1, rect.Height() + 1, PATINVERT);
  pDC->PatBlt(rect.left + 1, rect.bottom, rect.Width() - 1, 1, PATINVERT);
}

}  // namespace

void CDovoVisualManager::OnDrawMenuShadow(CDC* pDC, const CRect& rectClient, const CRect& /*rectExclude*/, int nDepth,
                                          int iMinBrightness, int iMaxBrightness, CBitmap* pBmpSaveBottom,
                                          CBitmap* pBmpSaveRight, BOOL bRTL) {
  CDovoDrawManager(*pDC).DrawShadow(rectClient, nDepth, iMinBrightness, iMaxBrightness, pBmpSaveBottom, pBmpSaveRight,
                                    static_cast<COLORREF>(-1), !bRTL);
}

COLORREF CDovoVisualManager::OnDrawMenuLabel(CDC* pDC, CRect rect) {
  pDC->FillRect(rect, &dovoGlobalData.m_brushFace);
  // At two pixels high the frame has no inside: a shadow line sits directly above a highlight
  // line.
  EtchWithButtonColours(pDC, CRect(rect.left, rect.bottom - 2, rect.right, rect.bottom));
  return dovoGlobalData.m_colorBtnText;
}

COLORREF CDovoVisualManager::OnFillCommandsListBackground(CDC* pDC, CRect rect, BOOL bIsSelected) {
  if (!bIsSelected) {
    pDC->FillRect(rect, &dovoGlobalData.m_brushBarFace);
    return dovoGlobalData.m_colorBarText;
  }
  pDC->FillRect(rect, &dovoGlobalData.m_brushSelection);
  rect.DeflateRect(1, 1);
  // InvertFrame draws on the right and bottom coordinates themselves, so both step back once more.
  // A 100 x 20 row gives (1, 1, 98, 18), one pixel in from each side.
  --rect.right;
  --rect.bottom;
  InvertFrame(pDC, rect);
  return dovoGlobalData.m_colorSelectionText;
}

void CDovoVisualManager::OnDrawMenuArrowOnCustomizeList(CDC* pDC, CRect rectCommand, BOOL bSelected) {
  CRect glyph = rectCommand;
  glyph.left = glyph.right - CDovoGlyphImages::Size().cx;
  CDovoGlyphImages::DrawCentered(pDC, kGlyphArrowRight, glyph,
                                 bSelected ? CDovoGlyphImages::kWhite : CDovoGlyphImages::kBase);
  // The separator ends one pixel left of the glyph's strip. If glyph.left is 191, right is 190 and
  // the etched line takes x = 188 and 189.
  const int right = glyph.left - 1;
  EtchWithButtonColours(pDC, CRect(right - 2, rectCommand.top + 2, right, rectCommand.bottom - 2));
}

BOOL CDovoVisualManager::IsWhiteTextOnGlass(CDovoToolbarButton* pButton, BOOL /*bHighlighted*/) {
  // A null button counts as unchecked and gives TRUE; checked and indeterminate buttons give
  // FALSE.
  return pButton == nullptr || (pButton->m_nStyle & (TBBS_CHECKED | TBBS_INDETERMINATE)) == 0;
}
