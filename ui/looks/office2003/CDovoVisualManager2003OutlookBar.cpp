/*
 * Paints auto-hide buttons and the page buttons, splitter and caption of the Outlook bar. Each
 * method gives way to the XP look when IsFallback() holds; otherwise the fills are gradients
 * between two of the manager's colour fields. Page buttons and the caption also hand back, through
 * clrText, the text colour that goes with their fill.
 */
#include "ui/docking/CDovoAutoHideButton.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"

namespace {

constexpr int kSplitterDots = 10;

void FillSquare(CDC* pDC, int x, int y, int side, COLORREF colour) {
  CBrush brush(colour);
  pDC->FillRect(CRect(x, y, x + side, y + side), &brush);
}

}  // namespace

void CDovoVisualManager2003::OnFillAutoHideButtonBackground(CDC* pDC, CRect rect, CDovoAutoHideButton* pButton) {
  if (IsFallback()) {
    CDovoVisualManagerXP::OnFillAutoHideButtonBackground(pDC, rect, pButton);
    return;
  }
  // Buttons aligned to the top or bottom get a vertical gradient, the others a horizontal one.
  const BOOL vertical = (pButton->GetAlignment() & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) != 0;
  // The button of the pane that has slid out is lit.
  const CDovoDockingControlBar* pane = pButton->GetAutoHideWindow();
  // The null test has to come first; a button without a pane counts as not shown.
  const BOOL shown = pane != nullptr && pane->IsWindowVisible();
  CDovoDrawManager(*pDC).FillGradient(rect, shown ? m_clrHighlightGradientLight : m_clrBarGradientLight,
                                      shown ? m_clrHighlightGradientDark : m_clrBarGradientDark, vertical);
}

void CDovoVisualManager2003::OnFillOutlookPageButton(CDC* pDC, const CRect& rect, BOOL bIsHighlighted, BOOL bIsPressed,
                                                     COLORREF& clrText) {
  if (IsFallback()) {
    CDovoVisualManagerXP::OnFillOutlookPageButton(pDC, rect, bIsHighlighted, bIsPressed, clrText);
    return;
  }
  COLORREF bottom = m_clrBarGradientDark;
  COLORREF top = m_clrBarGradientLight;
  if (bIsPressed) {
    // Pressed and highlighted together put the dark colour at the bottom; pressed alone swaps the
    // two ends.
    bottom = bIsHighlighted ? m_clrHighlightDnGradientDark : m_clrHighlightDnGradientLight;
    top = bIsHighlighted ? m_clrHighlightDnGradientLight : m_clrHighlightDnGradientDark;
  } else if (bIsHighlighted) {
    bottom = m_clrHighlightGradientDark;
    top = m_clrHighlightGradientLight;
  }
  CDovoDrawManager(*pDC).FillGradient(rect, bottom, top, TRUE);
  clrText = dovoGlobalData.m_colorBtnText;
}

void CDovoVisualManager2003::OnDrawOutlookPageButtonBorder(CDC* pDC, CRect& rectBtn, BOOL bIsHighlighted,
                                                           BOOL bIsPressed) {
  if (IsFallback()) {
    CDovoVisualManagerXP::OnDrawOutlookPageButtonBorder(pDC, rectBtn, bIsHighlighted, bIsPressed);
    return;
  }
  // Draw3dRect fills its edges through the background colour of the device context and leaves that
  // changed, so the caller's colour is saved and put back.
  const COLORREF back = pDC->GetBkColor();
  pDC->Draw3dRect(rectBtn, dovoGlobalData.m_colorBtnHighlight, m_clrGripper);
  pDC->SetBkColor(back);
}

void CDovoVisualManager2003::OnDrawOutlookBarSplitter(CDC* pDC, CRect rect) {
  if (IsFallback()) {
    CDovoVisualManagerXP::OnDrawOutlookBarSplitter(pDC, rect);
    return;
  }
  CDovoDrawManager(*pDC).FillGradient(rect, m_clrCaptionBarGradientDark, m_clrCaptionBarGradientLight, TRUE);
  // In a splitter 9 pixels high, step is 6 and side is 3; the ten dots take 60 pixels, so the row
  // starts 30 to the left of the centre.
  const int step = rect.Height() - 3;
  const int side = step / 2;
  int x = (rect.left + rect.right) / 2 - (kSplitterDots * step) / 2;
  for (int dot = 0; dot < kSplitterDots; dot++, x += step) {
    // The light square lies one pixel further right and down and is drawn first, so the second
    // square covers all but its lower right edge.
    FillSquare(pDC, x + 1, rect.top + 3, side, dovoGlobalData.m_colorBtnHighlight);
    FillSquare(pDC, x, rect.top + 2, side, m_clrGripper);
  }
}

void CDovoVisualManager2003::OnFillOutlookBarCaption(CDC* pDC, CRect rect, COLORREF& clrText) {
  if (IsFallback()) {
    CDovoVisualManagerXP::OnFillOutlookBarCaption(pDC, rect, clrText);
    return;
  }
  // These are the splitter's two colours in the same order, so the caption and the splitter match.
  CDovoDrawManager(*pDC).FillGradient(rect, m_clrCaptionBarGradientDark, m_clrCaptionBarGradientLight, TRUE);
  clrText = dovoGlobalData.m_colorBarHighlight;
}
