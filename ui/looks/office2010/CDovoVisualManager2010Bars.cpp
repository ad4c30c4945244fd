/*
 * Draws bars, caption bar buttons, menu labels and the Outlook bar for the 2010 look. Most methods
 * first test CanDrawImage and hand over to the 2007 look when it fails. A caption bar with a
 * background colour of its own is drawn in shades of that colour instead of the style's, and
 * message bar buttons take their fill and outline from it too.
 */
#include "ui/bars/CDovoCaptionBar.h"
#include "ui/bars/CDovoOutlookBarToolBar.h"
#include "ui/bars/CDovoToolbarButton.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/ClipShapes.h"
#include "ui/looks/office2007/SkinHasImage.h"
#include "ui/looks/office2010/CDovoVisualManager2010.h"

namespace {

// RGB leaves the top byte zero, so no colour made with it can equal this value.
constexpr COLORREF kDefault = static_cast<COLORREF>(-1);

// The bar's own background colour, -1 when it takes the look's.
COLORREF OwnBackground(CDovoBaseControlBar* pBar) {
  // The cast gives null for a null bar as well as for another kind of bar, and both then count as
  // having no colour of their own.
  const auto* captionBar = dynamic_cast<CDovoCaptionBar*>(pBar);
  return captionBar != nullptr ? captionBar->m_clrBarBackground : kDefault;
}

// A message bar with a colour of its own draws its buttons itself.
BOOL IsColouredMessageBar(CDovoCaptionBar* pBar) {
  return pBar != nullptr && pBar->IsMessageBarMode() && pBar->m_clrBarBackground != kDefault;
}

}  // namespace

void CDovoVisualManager2010::OnFillBarBackground(CDC* pDC, CDovoBaseControlBar* pBar, CRect rectClient, CRect rectClip,
                                                 BOOL bNCArea) {
  const COLORREF own = OwnBackground(pBar);
  if (!CanDrawImage() || own == kDefault) {
    CDovoVisualManager2007::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
    return;
  }
  // The gradient runs between the bar's colour and that colour scaled to 150 percent; the frame
  // drawn after it uses 80 percent, so it stays visible on the fill's edge.
  CDovoDrawManager(*pDC).FillGradient(rectClient, own, CDovoDrawManager::ScaleColorPercent(own, 150), TRUE);
  DrawOnePixelFrame(pDC, rectClient, CDovoDrawManager::ScaleColorPercent(own, 80));
}

COLORREF CDovoVisualManager2010::GetCaptionBarTextColor(CDovoCaptionBar* pBar) {
  // The same test as in OnFillBarBackground, so the text colour and the fill change over together.
  if (!CanDrawImage() || OwnBackground(pBar) == kDefault) return CDovoVisualManager2007::GetCaptionBarTextColor(pBar);
  return dovoGlobalData.m_colorBarText;
}

void CDovoVisualManager2010::OnDrawCaptionBarInfoArea(CDC* pDC, CDovoCaptionBar* pBar, CRect rect) {
  // The 2010 information area lies flat on the bar.
  if (!CanDrawImage()) CDovoVisualManager2007::OnDrawCaptionBarInfoArea(pDC, pBar, rect);
}

COLORREF CDovoVisualManager2010::OnFillCaptionBarButton(CDC* pDC, CDovoCaptionBar* pBar, CRect rect, BOOL bPressed,
                                                        BOOL bHighlighted, BOOL bDisabled, BOOL bHasDropDownArrow,
                                                        BOOL bIsSysButton) {
  if (!CanDrawImage() || !IsColouredMessageBar(pBar)) {
    return CDovoVisualManager2007::OnFillCaptionBarButton(pDC, pBar, rect, bPressed, bHighlighted, bDisabled,
                                                          bHasDropDownArrow, bIsSysButton);
  }
  const COLORREF own = pBar->m_clrBarBackground;
  // The same 80 percent shade as the frame of the bar itself.
  const COLORREF border = CDovoDrawManager::ScaleColorPercent(own, 80);
  // An idle close box is only its glyph, drawn by the bar in the border colour.
  if (bIsSysButton && !bHighlighted) return border;
  // An idle button gets no fill, only the outline below.
  if (bPressed || bHighlighted) {
    // The clip keeps the gradient inside the rounded corners. It is undone before the outline is
    // drawn, which would otherwise be cut as well.
    const int saved = pDC->SaveDC();
    ClipToRoundRect(pDC, rect, 3, 3);
    // Pressed counts only together with highlighted: both give 95 to 100 percent of the bar's
    // colour, while either one alone gives 105 to 170.
    const BOOL down = bPressed && bHighlighted;
    CDovoDrawManager(*pDC).FillGradient(rect, CDovoDrawManager::ScaleColorPercent(own, down ? 95 : 105),
                                        CDovoDrawManager::ScaleColorPercent(own, down ? 100 : 170), TRUE);
    pDC->RestoreDC(saved);
  }
  CPen pen(PS_SOLID, 1, border);
  CPen* oldPen = pDC->SelectObject(&pen);
  // RoundRect also fills its inside with the current brush; the null brush keeps the gradient or
  // the bar visible.
  CBrush* oldBrush = static_cast<CBrush*>(pDC->SelectStockObject(NULL_BRUSH));
  pDC->RoundRect(rect, CPoint(5, 5));
  // The old objects go back before pen is destroyed at the end of the method, as GDI does not
  // delete a pen that is still selected.
  pDC->SelectObject(oldBrush);
  pDC->SelectObject(oldPen);
  // The caption bar has no text colour of its own: a disabled button keeps the caller's too.
  return bIsSysButton ? RGB(0, 0, 0) : kDefault;
}

void CDovoVisualManager2010::OnDrawCaptionBarButtonBorder(CDC* pDC, CDovoCaptionBar* pBar, CRect rect, BOOL bIsPressed,
                                                          BOOL bIsHighlighted, BOOL bIsDisabled, BOOL bHasDropDownArrow,
                                                          BOOL bIsSysButton) {
  // The rounded frame of the fill is the border.
  if (CanDrawImage() && IsColouredMessageBar(pBar)) return;
  CDovoVisualManager2007::OnDrawCaptionBarButtonBorder(pDC, pBar, rect, bIsPressed, bIsHighlighted, bIsDisabled,
                                                       bHasDropDownArrow, bIsSysButton);
}

COLORREF CDovoVisualManager2010::OnDrawMenuLabel(CDC* pDC, CRect rect) {
  if (!CanDrawImage()) return CDovoVisualManager2007::OnDrawMenuLabel(pDC, rect);
  // Without a brush for menu groups the label takes the bar background; the text below falls back
  // to the ordinary menu colour in the same way.
  pDC->FillRect(rect, m_brMenuGroupBackground.GetSafeHandle() != nullptr ? &m_brMenuGroupBackground : &m_brBarBkgnd);
  return m_clrMenuGroupText != kDefault ? m_clrMenuGroupText : m_clrMenuText;
}

void CDovoVisualManager2010::OnFillButtonInterior(CDC* pDC, CDovoToolbarButton* pButton, CRect rect,
                                                  CDovoButtonState state) {
  // A null button goes to the 2007 look before its parent is read; so does a button whose parent
  // is not an Outlook bar toolbar.
  if (!CanDrawImage() || pButton == nullptr || !SkinHasImage(m_ctrlOutlookWndPageBtn) ||
      dynamic_cast<CDovoOutlookBarToolBar*>(pButton->m_pWndParent) == nullptr) {
    CDovoVisualManager2007::OnFillButtonInterior(pDC, pButton, rect, state);
    return;
  }
  const BOOL checked = (pButton->m_nStyle & TBBS_CHECKED) != 0;
  // An unchecked button gets past this line only while highlighted, so frame 1 is the highlighted
  // state and 4 the highlighted and pressed one. Checked always takes 3, even when pressed.
  if (!checked && state != ButtonsIsHighlighted) return;
  int frame = 1;
  if (checked) {
    frame = 3;
  } else if ((pButton->m_nStyle & TBBS_PRESSED) != 0) {
    frame = 4;
  }
  // rect is a copy, so trimming two pixels at top and bottom does not affect the caller.
  rect.DeflateRect(0, 2);
  m_ctrlOutlookWndPageBtn.Draw(pDC, rect, frame);
}

void CDovoVisualManager2010::OnFillOutlookPageButton(CDC* pDC, const CRect& rect, BOOL bIsHighlighted, BOOL bIsPressed,
                                                     COLORREF& clrText) {
  CRect fill = rect;
  // With the skin the fill stops one pixel short on the right; the 2007 look still does the
  // drawing and sets clrText.
  if (CanDrawImage() && SkinHasImage(m_ctrlOutlookWndPageBtn)) fill.right--;
  CDovoVisualManager2007::OnFillOutlookPageButton(pDC, fill, bIsHighlighted, bIsPressed, clrText);
}

void CDovoVisualManager2010::OnDrawOutlookPageButtonBorder(CDC* pDC, CRect& rectBtn, BOOL bIsHighlighted,
                                                           BOOL bIsPressed) {
  // With a style no border is drawn and rectBtn stays as it was passed.
  if (!CanDrawImage()) CDovoVisualManager2007::OnDrawOutlookPageButtonBorder(pDC, rectBtn, bIsHighlighted, bIsPressed);
}

void CDovoVisualManager2010::OnDrawOutlookBarFrame(CDC* pDC, CRect rect) {
  if (!CanDrawImage()) {
    CDovoVisualManager2007::OnDrawOutlookBarFrame(pDC, rect);
    return;
  }
  DrawOnePixelFrame(pDC, rect, dovoGlobalData.m_colorBarFace);
}

// The 2003 look shades with the dark shadow; the 2010 look with the plain one.
CBrush& CDovoVisualManager2010::GetShadowBrush(CWnd* pWnd, COLORREF* pColor) {
  if (!CanDrawImage()) return CDovoVisualManager2007::GetShadowBrush(pWnd, pColor);
  // The colour is optional: a caller that needs only the brush passes null.
  if (pColor != nullptr) *pColor = dovoGlobalData.m_colorBarShadow;
  // Returned by reference, so the caller must not delete the brush.
  return m_brBarShadow;
}
