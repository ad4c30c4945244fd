/*
 * Paints the captions and borders of floating frames and the border of app bars. The caption
 * method picks a brush by what the frame holds, and returns the text colour that goes with that
 * brush. The border methods pass an outer and an inner brush choice to DrawBorderStrips, except
 * for ordinary mini frames, which the base class draws.
 */
#include "ui/bars/CDovoBaseToolBar.h"
#include "ui/docking/CDovoTaskPaneMiniFrameWnd.h"
#include "ui/looks/core/BorderStrips.h"
#include "ui/looks/officexp/CDovoVisualManagerXP.h"

namespace {

void PatFill(CDC* pDC, const CRect& rect, CBrush* brush) {
  CBrush* oldBrush = pDC->SelectObject(brush);
  // PatBlt paints with the brush selected in the DC, so the selection must come first. The old
  // brush goes back afterwards so that a shared brush is not left selected.
  pDC->PatBlt(rect.left, rect.top, rect.Width(), rect.Height(), PATCOPY);
  pDC->SelectObject(oldBrush);
}

}  // namespace

COLORREF CDovoVisualManagerXP::OnFillMiniFrameCaption(CDC* pDC, CRect rectCaption, CDovoMiniFrameWnd* pFrameWnd,
                                                      BOOL bActive) {
  CDovoGlobalData& data = dovoGlobalData;
  // The toolbar test comes first, so it decides before the frame's own type is looked at. A null
  // frame fails both casts and ends up with the ordinary caption below.
  if (pFrameWnd != nullptr && dynamic_cast<CDovoBaseToolBar*>(pFrameWnd->GetFirstControlBar()) != nullptr) {
    PatFill(pDC, rectCaption, &m_brFloatingToolbarBorder);
    return data.m_colorBarHighlight;
  }
  if (dynamic_cast<CDovoTaskPaneMiniFrameWnd*>(pFrameWnd) != nullptr) {
    PatFill(pDC, rectCaption, &data.m_brushBarFace);
    return data.m_colorBarText;
  }
  PatFill(pDC, rectCaption, bActive ? &data.m_brushActiveCaption : &data.m_brushInactiveCaption);
  return bActive ? data.m_colorCaptionText : data.m_colorInactiveCaptionText;
}

void CDovoVisualManagerXP::OnDrawFloatingToolbarBorder(CDC* pDC, CDovoBaseToolBar* /*pToolBar*/, CRect rectBorder,
                                                       CRect rectBorderSize) {
  DrawBorderStrips(pDC, rectBorder, rectBorderSize, &m_brFloatingToolbarBorder, &dovoGlobalData.m_brushBarFace);
}

void CDovoVisualManagerXP::OnDrawMiniFrameBorder(CDC* pDC, CDovoMiniFrameWnd* pFrameWnd, CRect rectBorder,
                                                 CRect rectBorderSize) {
  // The cast also gives null for a null frame, which therefore goes to the base class.
  if (dynamic_cast<CDovoTaskPaneMiniFrameWnd*>(pFrameWnd) == nullptr) {
    CDovoVisualManager::OnDrawMiniFrameBorder(pDC, pFrameWnd, rectBorder, rectBorderSize);
    return;
  }
  DrawBorderStrips(pDC, rectBorder, rectBorderSize, &m_brFloatingToolbarBorder, &dovoGlobalData.m_brushLight);
}

void CDovoVisualManagerXP::OnDrawAppBarBorder(CDC* pDC, CDovoAppBarWnd* /*pAppBar*/, CRect rectBorder,
                                              CRect rectBorderSize) {
  DrawBorderStrips(pDC, rectBorder, rectBorderSize, &m_brFloatingToolbarBorder, &dovoGlobalData.m_brushLight);
}
