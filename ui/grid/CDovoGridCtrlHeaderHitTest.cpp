/*
 * Lays out the items of the group-by box at the top of the client area and answers what lies under
 * a point there: an item, or the position at which a column would be inserted. Both answers come
 * from GetGroupByItemRect, which walks the staircase from the corner again on each call. Its DC
 * must already hold the grid's font, because the item widths come from the measured names. A
 * separate test tells whether a point is on the frame around the selection.
 */
#include <algorithm>

#include "ui/grid/CDovoGridCtrl.h"

namespace {

// The grid's font in a DC while the group-by items are measured.
class GridFontSelection {
 public:
  GridFontSelection(CDC& dc, HFONT font)
      : m_dc(dc),
        m_oldFont(::SelectObject(dc.GetSafeHdc(),
                                 font != nullptr ? font : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)))) {}
  // The object must go before its DC does, so it is declared after the DC: locals are destroyed in
  // reverse order.
  ~GridFontSelection() { ::SelectObject(m_dc.GetSafeHdc(), m_oldFont); }
  GridFontSelection(const GridFontSelection&) = delete;
  GridFontSelection& operator=(const GridFontSelection&) = delete;

 private:
  CDC& m_dc;
  HGDIOBJ m_oldFont;
};

// The group-by items step down from the box's corner like a staircase.
const int kGroupByBoxLeftMargin = 9;
const int kGroupByBoxTopMargin = 7;
const int kGroupByItemPadding = 52;
const int kGroupByItemGap = 4;
const int kGroupByItemStep = 10;

}  // namespace

CRect CDovoGridCtrl::GetGroupByBoxRect() const {
  CRect box;
  GetClientRect(box);
  box.bottom = std::min<int>(box.top + m_nGroupByBoxHeight, box.bottom);
  return box;
}

// Returns the column of the item with this zero-based index, or -1 with an empty rect past the
// last one. With the box at the origin, m_nBaseRowHeight 17 and names 40 wide, the first item runs
// from (9, 7) to (101, 27) and the second starts at (105, 17).
int CDovoGridCtrl::GetGroupByItemRect(int item, CRect& rect, CDC* dc) const {
  rect.SetRectEmpty();
  const CRect box = GetGroupByBoxRect();
  CPoint corner(box.left + kGroupByBoxLeftMargin, box.top + kGroupByBoxTopMargin);
  const int height = m_nBaseRowHeight + 3;
  for (int i = 0, laidOut = 0; i < m_Columns.GetGroupColumnCount(); ++i) {
    const int column = m_Columns.GetGroupColumn(i);
    // A group entry of -1 has no item and does not count towards the index, yet the corner still
    // moves on by the gap and the step.
    if (column != -1) {
      const int width = dc->GetTextExtent(GetColumnName(column)).cx + kGroupByItemPadding;
      if (laidOut == item) {
        rect.SetRect(corner.x, corner.y, std::min<int>(corner.x + width, box.right),
                     std::min<int>(corner.y + height, box.bottom));
        return column;
      }
      corner.x += width;
      ++laidOut;
    }
    corner.Offset(kGroupByItemGap, kGroupByItemStep);
  }
  return -1;
}

int CDovoGridCtrl::HitTestGroupByBox(CPoint point, CRect* rect) {
  CClientDC dc(this);
  GridFontSelection font(dc, m_hFont);
  for (int i = 0; i < m_Columns.GetGroupColumnCount(); ++i) {
    CRect item;
    const int column = GetGroupByItemRect(i, item, &dc);
    if (column < 0 || !item.PtInRect(point)) continue;
    if (rect != nullptr) *rect = item;
    return column;
  }
  return -1;
}

int CDovoGridCtrl::GetGroupByInsertPos(CPoint point, CPoint* marker) {
  CRect box = GetGroupByBoxRect();
  box.left += kGroupByBoxLeftMargin;
  box.top += kGroupByBoxTopMargin;
  // The left and top margins belong to no position: a point there gives -1 and leaves the marker
  // unset.
  if (!box.PtInRect(point)) return -1;

  CPoint insertMarker(box.left, (box.top + box.bottom - kGroupByBoxTopMargin) / 2);
  CClientDC dc(this);
  GridFontSelection font(dc, m_hFont);
  int position = 0;
  for (bool first = true; position < m_Columns.GetGroupColumnCount(); ++position) {
    CRect item;
    if (GetGroupByItemRect(position, item, &dc) < 0) continue;
    const int middle = item.CenterPoint().y;
    if (first) insertMarker.SetPoint(item.left, middle);
    first = false;
    // A point left of an item's centre inserts before that item, one right of it goes on to the
    // next. The marker then stands at the right edge of the last item passed, or at the left edge
    // of the first item when none was passed.
    if (item.CenterPoint().x >= point.x) break;
    insertMarker.SetPoint(item.right, middle);
  }
  if (marker != nullptr) *marker = insertMarker;
  return position;
}

BOOL CDovoGridCtrl::IsOnSelectionFrame(CPoint point) {
  if (m_rectSelBorder.IsRectEmpty() || !m_rectSelBorder.PtInRect(point)) return FALSE;
  CRect inside = m_rectSelBorder;
  // Only the outer two pixels on each side are frame. A border rectangle four pixels wide or less
  // has no inside, so all of it counts.
  inside.DeflateRect(2, 2);
  return !inside.PtInRect(point);
}
