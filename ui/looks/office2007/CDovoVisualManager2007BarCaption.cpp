/*
 * Draws the captions of docked control bars and floating mini frames, and returns the colour the
 * caption text is to have. When images can be drawn, both methods share one gradient and one
 * choice of text colour, so docked and floating captions match. Otherwise each defers to an older
 * look, and mini frames skip the Office 2003 one and go to the XP one.
 */
#include "ui/bars/CDovoBaseToolBar.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/looks/classic/ClassicDialogBar.h"

namespace {

// The caption colour shades toward its partner: darker at the top of an
// active caption, lighter at the bottom of an inactive one.
void FillCaptionGradient(CDC* pDC, const CRect& rect, BOOL bActive) {
  const COLORREF base = bActive ? dovoGlobalData.m_colorActiveCaption : dovoGlobalData.m_colorInactiveCaption;
  const COLORREF partner = CDovoDrawManager::ScaleColorPercent(base, bActive ? 95 : 115);
  CDovoDrawManager dm(*pDC);
  if (bActive) {
    // The first colour lands at the bottom, so swapping the arguments is what moves the partner
    // from the top to the bottom.
    dm.FillGradient(rect, base, partner, TRUE);
  } else {
    dm.FillGradient(rect, partner, base, TRUE);
  }
}

COLORREF CaptionTextColor(BOOL bActive) {
  return bActive ? dovoGlobalData.m_colorCaptionText : dovoGlobalData.m_colorInactiveCaptionText;
}

}  // namespace

COLORREF CDovoVisualManager2007::OnDrawControlBarCaption(CDC* pDC, CDovoDockingControlBar* pBar, BOOL bActive,
                                                         CRect rectCaption, CRect rectButtons) {
  if (!CanDrawImage() || IsClassicDialogBar(pBar)) {
    return CDovoVisualManager2003::OnDrawControlBarCaption(pDC, pBar, bActive, rectCaption, rectButtons);
  }
  // The caption reaches 2 pixels into the bar below it.
  rectCaption.bottom += 2;
  CPen pen(PS_SOLID, 1, dovoGlobalData.m_colorBarFace);
  CPen* oldPen = pDC->SelectObject(&pen);
  // LineTo leaves out its end point, so the two top corner pixels stay undrawn and the frame looks
  // slightly rounded. For left 0 and right 100 the top line covers 1 to 98.
  pDC->MoveTo(rectCaption.left, rectCaption.bottom);
  pDC->LineTo(rectCaption.left, rectCaption.top);
  pDC->MoveTo(rectCaption.left + 1, rectCaption.top);
  pDC->LineTo(rectCaption.right - 1, rectCaption.top);
  pDC->MoveTo(rectCaption.right - 1, rectCaption.top + 1);
  pDC->LineTo(rectCaption.right - 1, rectCaption.bottom);
  // The pen is a local object and must leave the device context before its destructor deletes it.
  pDC->SelectObject(oldPen);
  // The bottom is not deflated because no line was drawn there.
  rectCaption.DeflateRect(1, 1, 1, 0);
  FillCaptionGradient(pDC, rectCaption, bActive);
  return CaptionTextColor(bActive);
}

COLORREF CDovoVisualManager2007::OnFillMiniFrameCaption(CDC* pDC, CRect rectCaption, CDovoMiniFrameWnd* pFrameWnd,
                                                        BOOL bActive) {
  if (!CanDrawImage()) return CDovoVisualManagerXP::OnFillMiniFrameCaption(pDC, rectCaption, pFrameWnd, bActive);
  // A floating toolbar keeps the inactive colours even when bActive is set. A null frame takes the
  // gradient below.
  if (pFrameWnd != nullptr && dynamic_cast<CDovoBaseToolBar*>(pFrameWnd->GetFirstControlBar()) != nullptr) {
    pDC->FillRect(rectCaption, &dovoGlobalData.m_brushInactiveCaption);
    return dovoGlobalData.m_colorInactiveCaptionText;
  }
  FillCaptionGradient(pDC, rectCaption, bActive);
  return CaptionTextColor(bActive);
}
