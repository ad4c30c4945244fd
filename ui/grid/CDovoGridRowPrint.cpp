/*
 * Prints one row in printer pixels: its caption, its cells and the box that shows whether it is
 * opened. Scale, text colour, clip rectangle and column range come from the grid's print
 * parameters. Cells are printed where they already lie, so the row must have been placed for
 * printing first; merged ones are just gathered in a list on the grid.
 */
#include <algorithm>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"

namespace {

const int kExpandBoxSize = 9;

}  // namespace

void CDovoGridRow::OnPrintName(CDC* dc, CRect rect) {
  if (HasValueField()) return;
  PrintCaption(dc, rect, GetName());
}

void CDovoGridRow::PrintCaption(CDC* dc, CRect rect, const CString& caption) {
  if (m_pGrid == nullptr) return;
  const GridPrintParams& print = m_pGrid->GetPrintParams();
  rect.DeflateRect(print.ScaleX(3), 0);
  CRect clip;
  if (!clip.IntersectRect(rect, print.clipRect)) return;
  TEXTMETRIC metrics = {};
  dc->GetTextMetrics(&metrics);
  // Centres the text, then lowers it by half the descent: a rect 60 high at top 100, text 40 high
  // and a descent of 8 give 100 + 28 / 2 = 114.
  const int y = rect.top + (rect.Height() + metrics.tmDescent - dc->GetTextExtent(caption).cy) / 2;
  const COLORREF oldText = dc->SetTextColor(print.textColor);
  const UINT oldAlign = dc->SetTextAlign(TA_LEFT | TA_TOP);
  dc->ExtTextOut(rect.left, y, ETO_CLIPPED, clip, caption, nullptr);
  dc->SetTextAlign(oldAlign);
  dc->SetTextColor(oldText);
}

void CDovoGridRow::OnPrintItems(CDC* dc, CRect /*rect*/) {
  CDovoGridCtrl& grid = *m_pGrid;
  const GridPrintParams& print = grid.GetPrintParams();
  const CDovoGridColumnsInfo& columns = grid.GetColumnsInfo();
  int position = 0;
  for (int pos = columns.Begin(); pos != columns.End(); ++position) {
    const int column = columns.Next(pos);
    if (column == -1 || column >= GetItemCount() || position > print.lastColumn) break;
    if (position < print.firstColumn) continue;
    CDovoGridItem* item = GetItem(column);
    CRect itemRect = item->GetRect();
    if (itemRect.IsRectEmpty()) continue;
    if (item->GetMergedRangeObject() != nullptr) {
      // The grid prints the block once, over all its cells.
      if (grid.m_lstMergedToDraw.Find(item) == nullptr) grid.m_lstMergedToDraw.AddTail(item);
      continue;
    }
    itemRect.NormalizeRect();
    CRect onPage;
    if (!onPage.IntersectRect(itemRect, print.clipRect)) continue;
    // The whole rectangle is passed, not the part on the page: onPage just decides whether the
    // cell is printed.
    item->OnPrintValue(dc, item->GetRect());
    item->OnPrintBorders(dc, item->GetRect());
  }
}

// Drawn line by line in printer pixels: the look's boxes are screen-sized.
void CDovoGridRow::PrintExpandBox(CDC* dc, const CRect& rect, BOOL opened) {
  const GridPrintParams& print = m_pGrid->GetPrintParams();
  const CSize pixel = print.OnePixel();
  if (pixel.cx <= 0 || pixel.cy <= 0) return;
  int cx = (rect.left + rect.right) / 2;
  int cy = (rect.top + rect.bottom) / 2;
  cx -= cx % pixel.cx;
  cy -= cy % pixel.cy;
  // Counted in screen pixels: a rect of 72 by 60 with 6 by 6 printer pixels to each gives min(12,
  // 10, 9) = 9. Half of that, 4, goes on each side of the centre pixel: 9 pixels, 54 on the
  // printer.
  const int size = std::min<int>({rect.Width() / pixel.cx, rect.Height() / pixel.cy, kExpandBoxSize});
  CRect box(cx, cy, cx + pixel.cx, cy + pixel.cy);
  box.InflateRect(size / 2 * pixel.cx, size / 2 * pixel.cy);

  CPen pen(PS_SOLID, 1, print.textColor);
  CPen* oldPen = dc->SelectObject(&pen);
  dc->MoveTo(box.left, box.top);
  dc->LineTo(box.right, box.top);
  dc->LineTo(box.right, box.bottom);
  dc->LineTo(box.left, box.bottom);
  dc->LineTo(box.left, box.top);
  box.DeflateRect(2 * pixel.cx, 2 * pixel.cy);
  dc->MoveTo(box.left, cy + pixel.cy / 2);
  dc->LineTo(box.right, cy + pixel.cy / 2);
  // An opened row keeps the minus; the vertical stroke turns it into a plus.
  if (!opened) {
    dc->MoveTo(cx + pixel.cx / 2, box.top);
    dc->LineTo(cx + pixel.cx / 2, box.bottom);
  }
  dc->SelectObject(oldPen);
}
