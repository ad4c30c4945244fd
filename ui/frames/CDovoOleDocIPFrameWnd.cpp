/*
 * Adds one dock manager pass after the base layout; the flag keeps that pass from nesting.
 */
#include "ui/frames/CDovoOleDocIPFrameWnd.h"

IMPLEMENT_DYNCREATE(CDovoOleDocIPFrameWnd, COleDocIPFrameWnd)

void CDovoOleDocIPFrameWnd::RecalcLayout(BOOL bNotify) {
  COleDocIPFrameWnd::RecalcLayout(bNotify);
  if (m_bInRecalcLayout) return;
  m_bInRecalcLayout = TRUE;
  m_dockManager.RecalcLayout(bNotify);
  PlacePrintPreviewView();
  m_bInRecalcLayout = FALSE;
}
