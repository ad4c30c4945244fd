/*
 * Prints one header item, the content first and its frame edges afterwards.
 */
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/GridPrintDrawing.h"

void CDovoGridCtrl::OnPrintHeaderItem(const GridHeaderPrintInfo& info) {
  PrintHeaderItemContent(*this, info);
  PrintFrameEdges(info.pDC, info.rectItem, info.rectClip);
}
