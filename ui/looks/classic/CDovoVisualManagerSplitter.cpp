/*
 * Paints a splitter window in the shared bar colours: a border of two nested frames, a single
 * frame for the box, and a solid face-coloured background.
 */
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/core/CDovoVisualManager.h"

void CDovoVisualManager::OnDrawSplitterBorder(CDC* pDC, CDovoSplitterWnd* /*pSplitterWnd*/, CRect rect) {
  const CDovoGlobalData& global = dovoGlobalData;
  DrawClassicFrame(pDC, rect, global.m_colorBarShadow, global.m_colorBarHighlight);
  // The face-coloured frame starts one pixel further in, so it lies inside the shaded one instead
  // of overwriting it.
  rect.DeflateRect(1, 1);
  DrawClassicFrame(pDC, rect, global.m_colorBarFace, global.m_colorBarFace);
}

void CDovoVisualManager::OnDrawSplitterBox(CDC* pDC, CDovoSplitterWnd* /*pSplitterWnd*/, CRect& rect) {
  DrawClassicFrame(pDC, rect, dovoGlobalData.m_colorBarFace, dovoGlobalData.m_colorBarShadow);
}

void CDovoVisualManager::OnFillSplitterBackground(CDC* pDC, CDovoSplitterWnd* /*pSplitterWnd*/, CRect rect) {
  FillClassicSolid(pDC, rect, dovoGlobalData.m_colorBarFace);
}
