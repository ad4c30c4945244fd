/*
 * Prints one header item's content, then its left edge as a line if that edge lies within the clip
 * rectangle.
 */
#include "ui/grid/CDovoGridColumnsInfo.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/GridPrintDrawing.h"

void CDovoGridColumnsInfo::PrintColumn(const GridHeaderPrintInfo& info) {
  if (m_pGrid == nullptr) return;
  PrintHeaderItemContent(*m_pGrid, info);
  const CRect& item = info.rectItem;
  if (item.left >= info.rectClip.left && item.left <= info.rectClip.right) {
    info.pDC->MoveTo(item.left, item.top);
    info.pDC->LineTo(item.left, item.bottom);
  }
}
