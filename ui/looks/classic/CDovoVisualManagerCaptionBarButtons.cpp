/*
 * Paints a caption bar's background and border, its buttons and its close glyph. Message bar mode
 * changes the buttons: they get a bar-face fill and a raised frame even at rest, while in other
 * modes the fill is skipped and a frame appears only on press or highlight.
 */
#include "ui/bars/CDovoCaptionBar.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

constexpr UINT kGlyphClose = 5;

BOOL IsMessageBar(const CDovoCaptionBar* pBar) { return pBar != nullptr && pBar->IsMessageBarMode(); }

}  // namespace

void CDovoVisualManager::OnDrawCaptionBarBorder(CDC* pDC, CDovoCaptionBar* /*pBar*/, CRect rect, COLORREF clrBarBorder,
                                                BOOL bFlatBorder) {
  // A value of -1 stands for no colour of its own. A real colour fills the whole rectangle, not
  // just its edge, so the bar's contents must be painted afterwards.
  if (clrBarBorder == static_cast<COLORREF>(-1)) {
    pDC->FillRect(rect, &dovoGlobalData.m_brushBarFace);
  } else {
    FillClassicSolid(pDC, rect, clrBarBorder);
  }
  if (!bFlatBorder) DrawClassicFrame(pDC, rect, dovoGlobalData.m_colorBarHighlight, dovoGlobalData.m_colorBarShadow);
}

COLORREF CDovoVisualManager::OnFillCaptionBarButton(CDC* pDC, CDovoCaptionBar* pBar, CRect rect, BOOL /*bIsPressed*/,
                                                    BOOL /*bIsHighlighted*/, BOOL bIsDisabled,
                                                    BOOL /*bHasDropDownArrow*/, BOOL /*bIsSysButton*/) {
  // Nothing is painted here, and the -1 returned is not a usable text colour. A null bar takes
  // this path too.
  if (!IsMessageBar(pBar)) return static_cast<COLORREF>(-1);
  pDC->FillRect(rect, &dovoGlobalData.m_brushBarFace);
  return bIsDisabled ? dovoGlobalData.m_colorGrayText : dovoGlobalData.m_colorBarText;
}

void CDovoVisualManager::OnDrawCaptionBarButtonBorder(CDC* pDC, CDovoCaptionBar* pBar, CRect rect, BOOL bIsPressed,
                                                      BOOL bIsHighlighted, BOOL /*bIsDisabled*/,
                                                      BOOL /*bHasDropDownArrow*/, BOOL /*bIsSysButton*/) {
  // Pressed is tested first, so a button both pressed and highlighted looks sunken.
  if (bIsPressed) {
    DrawClassicFrame(pDC, rect, dovoGlobalData.m_colorBarDarkShadow, dovoGlobalData.m_colorBarHighlight);
  } else if (bIsHighlighted || IsMessageBar(pBar)) {
    DrawClassicFrame(pDC, rect, dovoGlobalData.m_colorBarHighlight, dovoGlobalData.m_colorBarDarkShadow);
  }
}

void CDovoVisualManager::OnDrawCaptionBarCloseButton(CDC* pDC, CDovoCaptionBar* /*pBar*/, CRect rect,
                                                     BOOL /*bIsPressed*/, BOOL /*bIsHighlighted*/, COLORREF clrText) {
  // Press and highlight flags are ignored, so the glyph changes only when the caller passes a
  // different clrText.
  CDovoGlyphImages::DrawCentered(pDC, kGlyphClose, rect, CDovoGlyphImages::GetStateByColor(clrText, FALSE));
}
