/*
 * Draws what printed cells and header items have in common: frame edges cut to a clip, and a
 * header's text with its sort mark. Header drawing reads its margins, row height and text colour
 * from the grid's print parameters, which have to be filled before it runs. The text goes first
 * and the mark second, both held to the item's clip.
 */
#include "ui/grid/GridPrintDrawing.h"

#include <algorithm>

#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/grid/CDovoGridCtrl.h"

namespace {

const UINT kAscendingGlyph = 7;
const UINT kDescendingGlyph = 0;
// The sort mark loses this share of its width at top and bottom.
const double kArrowInset = 0.134;
const int kAlignRight = 1;
const int kAlignCentre = 2;

// Both ends count, so an edge lying exactly on the clip's right or bottom is still drawn.
bool Between(int value, int low, int high) { return value >= low && value <= high; }

void Line(CDC* dc, int x1, int y1, int x2, int y2) {
  dc->MoveTo(x1, y1);
  dc->LineTo(x2, y2);
}

// A square at the right end of the item's first row, as the screen header
// puts its arrow.
CRect SortMarkRect(const CRect& item, const GridPrintParams& print) {
  // With a 31-pixel margin, an item 600 wide and 150 high, rows being 150, gives an 88-pixel
  // square; cutting 11 off top and bottom leaves 88 by 66.
  CRect mark = item;
  mark.bottom = std::min<int>(mark.bottom, mark.top + print.rowHeight);
  const int margin = print.ScaleX(5);
  mark.DeflateRect(margin, margin);
  mark.left = std::max<int>(mark.left, mark.right - mark.Height());
  mark.DeflateRect(0, static_cast<int>(mark.Width() * kArrowInset));
  // An item smaller than two margins turns the rectangle inside out; this puts its edges back in
  // order.
  mark.NormalizeRect();
  return mark;
}

}  // namespace

void PrintFrameEdges(CDC* dc, CRect rect, const CRect& clip, UINT edges) {
  rect.NormalizeRect();
  CRect area;
  // A rect without width or height intersects nothing, so it gets no edges at all.
  if (!area.IntersectRect(rect, clip)) return;
  // Each line takes in its last pixel, so that the corners close.
  if ((edges & PrintEdgeTop) != 0 && Between(rect.top, clip.top, clip.bottom))
    Line(dc, area.left, rect.top, area.right + 1, rect.top);
  if ((edges & PrintEdgeBottom) != 0 && Between(rect.bottom, clip.top, clip.bottom))
    Line(dc, area.left, rect.bottom, area.right + 1, rect.bottom);
  if ((edges & PrintEdgeLeft) != 0 && Between(rect.left, clip.left, clip.right))
    Line(dc, rect.left, area.top, rect.left, area.bottom + 1);
  if ((edges & PrintEdgeRight) != 0 && Between(rect.right, clip.left, clip.right))
    Line(dc, rect.right, area.top, rect.right, area.bottom + 1);
}

void PrintHeaderItemContent(CDovoGridCtrl& grid, const GridHeaderPrintInfo& info) {
  const GridPrintParams& print = grid.GetPrintParams();
  const CDovoGridColumnsInfo& columns = grid.GetColumnsInfo();
  CDC* dc = info.pDC;
  const int margin = print.ScaleX(3);
  CRect textRect = info.rectItem;
  textRect.left += margin;
  textRect.top += margin;
  textRect.right -= margin;

  const COLORREF oldText = dc->SetTextColor(print.textColor);
  UINT format = DT_END_ELLIPSIS | DT_NOPREFIX;
  const int align = columns.GetHeaderAlign(info.nColumn);
  if (align == kAlignCentre) {
    format |= DT_CENTER;
  } else if (align == kAlignRight) {
    format |= DT_RIGHT;
  }
  format |= columns.GetHeaderMultiLine(info.nColumn) ? DT_WORDBREAK : DT_SINGLELINE;
  grid.DrawItemText(dc, columns.GetColumnName(info.nColumn), textRect, format, info.rectClip);
  dc->SetTextColor(oldText);

  const int sort = columns.GetColumnSortState(info.nColumn);
  if (sort == 0) return;
  CRect mark;
  // A partly clipped mark is passed on with the size of the part that remains.
  if (!mark.IntersectRect(SortMarkRect(info.rectItem, print), info.rectClip)) return;
  CDovoGlyphImages::DrawCentered(dc, sort > 0 ? kAscendingGlyph : kDescendingGlyph, mark, CDovoGlyphImages::kBase,
                                 mark.Size());
}
