/*
 * Holds the splitter's layout back until each cell has a window, and hands the drawing of borders,
 * boxes and bars to the current look.
 */
#include "ui/frames/CDovoSplitterWnd.h"

#include "ui/looks/core/CDovoVisualManager.h"

IMPLEMENT_DYNAMIC(CDovoSplitterWnd, CSplitterWnd)

void CDovoSplitterWnd::RecalcLayout() {
  for (int row = 0; row < GetRowCount(); ++row) {
    for (int col = 0; col < GetColumnCount(); ++col) {
      // In a 1 x 2 splitter with just the left pane made, the right cell stops the layout here.
      if (GetDlgItem(IdFromRowCol(row, col)) == nullptr) return;
    }
  }
  CSplitterWnd::RecalcLayout();
}

void CDovoSplitterWnd::OnDrawSplitter(CDC* pDC, ESplitType nType, const CRect& rect) {
  if (pDC == nullptr) {
    // The framework passes no device context when it wants the area repainted later.
    RedrawWindow(rect, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN);
    return;
  }
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  if (nType == splitBorder) {
    look->OnDrawSplitterBorder(pDC, this, rect);
    return;
  }
  CRect fill = rect;
  // The box's edges come first; its middle is filled like a bar.
  if (nType == splitBox) look->OnDrawSplitterBox(pDC, this, fill);
  look->OnFillSplitterBackground(pDC, this, fill);
}
