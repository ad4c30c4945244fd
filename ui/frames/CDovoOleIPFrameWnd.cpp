/*
 * Adds two dock manager passes after the base layout; a nested call runs the base layout only.
 */
#include "ui/frames/CDovoOleIPFrameWnd.h"

IMPLEMENT_DYNCREATE(CDovoOleIPFrameWnd, COleIPFrameWnd)

void CDovoOleIPFrameWnd::RecalcLayout(BOOL bNotify) {
  COleIPFrameWnd::RecalcLayout(bNotify);
  if (m_bInRecalcLayout) return;
  m_bInRecalcLayout = TRUE;
  m_dockManager.AdjustDockingLayout(nullptr);
  m_dockManager.RecalcLayout(bNotify);
  PlacePrintPreviewView();
  m_bInRecalcLayout = FALSE;
}
