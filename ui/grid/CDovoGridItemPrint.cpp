/*
 * Prints a cell's text and frame within the clip rectangle of the grid's print parameters. A
 * merged cell prints the text, flags and alignment of its block's main cell, but in the rectangle
 * it was given.
 */
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoReportCtrl.h"
#include "ui/grid/GridItemTextFormat.h"
#include "ui/grid/GridPrintDrawing.h"

void CDovoGridItem::OnPrintValue(CDC* dc, CRect rect) {
  CDovoGridCtrl* grid = GetOwnerList();
  if (grid == nullptr) return;
  const GridPrintParams& print = grid->GetPrintParams();
  rect.DeflateRect(print.ScaleX(3), 0);
  CRect clip = rect;
  // A cell narrower than both insets ends up inverted: width 4 with an inset of 3 runs from 3 to
  // 1, and IntersectRect needs left before right.
  clip.NormalizeRect();
  if (!clip.IntersectRect(clip, print.clipRect)) return;

  // A merged block shows its top-left cell.
  CDovoGridItem* source = GetMergedMainItem();
  if (source == nullptr) source = this;
  const COLORREF oldText = dc->SetTextColor(print.textColor);
  grid->DrawItemText(dc, source->GetLabel(), rect, GridItemTextFormat(source->m_dwFlags, source->GetAlign()), clip);
  dc->SetTextColor(oldText);
}

// A report prints its rows without cell frames.
void CDovoGridItem::OnPrintBorders(CDC* dc, CRect rect) {
  CDovoGridCtrl* grid = GetOwnerList();
  if (grid == nullptr || grid->IsKindOf(RUNTIME_CLASS(CDovoReportCtrl))) return;
  PrintFrameEdges(dc, rect, grid->GetPrintParams().clipRect);
}
