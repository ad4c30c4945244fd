/*
 * Draws a progress bar in a status bar pane: the completed part as a solid or gradient fill, then,
 * if wanted, the percentage over it. ScaleProgress works out both the bar's width and the
 * percentage, so the two agree. DrawThemedStatusBarProgress is the entry that tries
 * DrawStatusBarProgress first and falls back to the classic drawing when that returns false.
 */
#include "ui/bars/CDovoStatusBar.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

// In 64 bits: a pane width or 100 times a count in the tens of millions
// overflows 32 bits.
int ScaleProgress(LONGLONG scale, long nCurrent, long nTotal) { return static_cast<int>(scale * nCurrent / nTotal); }

}  // namespace

void CDovoVisualManager::OnDrawStatusBarProgress(CDC* pDC, CDovoStatusBar* /*pStatusBar*/, CRect rectProgress,
                                                 long nProgressTotal, long nProgressCurr, COLORREF clrBar,
                                                 COLORREF clrProgressBarDest, COLORREF clrProgressText,
                                                 BOOL bProgressText) {
  // ScaleProgress divides by the total, so zero has to leave here; neither bar nor text is drawn.
  if (nProgressTotal == 0) return;
  CRect rectComplete = rectProgress;
  // In a pane 200 wide starting at 10, 30 of 120 ends the bar at 60 and gives the text 25%. The
  // division drops the fraction, so 999 of 1000 still shows 99%.
  rectComplete.right = rectProgress.left + ScaleProgress(rectProgress.Width(), nProgressCurr, nProgressTotal);
  if (clrProgressBarDest == static_cast<COLORREF>(-1)) {
    FillClassicSolid(pDC, rectComplete, clrBar);
  } else {
    CDovoDrawManager(*pDC).FillGradient(rectComplete, clrBar, clrProgressBarDest, FALSE);
  }
  if (!bProgressText) return;

  CString text;
  text.Format(L"%d%%", ScaleProgress(100, nProgressCurr, nProgressTotal));
  const UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
  // Saves the clip region along with the text colour; without the restore, the narrowed clip would
  // cut off whatever the caller draws next.
  const int saved = pDC->SaveDC();
  pDC->SetTextColor(dovoGlobalData.m_colorBarText);
  pDC->DrawText(text, rectProgress, format);
  // The part of the text over the filled bar takes the contrasting colour.
  pDC->IntersectClipRect(rectComplete);
  pDC->SetTextColor(clrProgressText == static_cast<COLORREF>(-1) ? dovoGlobalData.m_colorSelectionText
                                                                 : clrProgressText);
  // The rectangle and format must be the same as in the first pass, so that the letters fall
  // exactly on those already drawn.
  pDC->DrawText(text, rectProgress, format);
  pDC->RestoreDC(saved);
}

void CDovoVisualManager::DrawThemedStatusBarProgress(CDC* pDC, CDovoStatusBar* pStatusBar, CRect rectProgress,
                                                     long nProgressTotal, long nProgressCurr, COLORREF clrBar,
                                                     COLORREF clrProgressBarDest, COLORREF clrProgressText,
                                                     BOOL bProgressText) {
  if (!DrawStatusBarProgress(pDC, pStatusBar, rectProgress, nProgressTotal, nProgressCurr, clrBar, clrProgressBarDest,
                             clrProgressText, bProgressText)) {
    // The qualified name picks this class's version even if a derived class overrides it, so an
    // override can call this method without ending up in itself again.
    CDovoVisualManager::OnDrawStatusBarProgress(pDC, pStatusBar, rectProgress, nProgressTotal, nProgressCurr, clrBar,
                                                clrProgressBarDest, clrProgressText, bProgressText);
  }
}
