#include <algorithm>
#include <climits>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"

namespace {

// A merged cell has its block laid out again; a plain cell keeps its place.
void TellItemPlaced(CDovoGridItem* item) {
  if (item->GetMergedRangeObject() != nullptr) item->OnMergedItemRedraw();
}

}  // namespace

// Where a row's geometry comes from: the screen layout, or the print sizes
// with every screen width turned into printer pixels.
struct CDovoGridRow::LayoutUnits {
  LayoutUnits(const CDovoGridCtrl& grid, bool printing) : grid(grid), printing(printing) {
    const GridPrintParams& print = grid.m_PrintParams;
    onePixel = printing ? print.OnePixel().cx : 1;
    left = printing ? print.listRect.left : grid.m_rectList.left;
    scroll = printing ? print.horzOffset : grid.m_nHorzScrollOffset;
    lineHeight = printing ? print.rowHeight : grid.m_nRowHeight;
    groupHeight = printing ? print.groupRowHeight : grid.m_nLargeRowHeight;
  }
  int Width(int width) const { return printing ? grid.m_PrintParams.ScaleX(width) : width; }

  const CDovoGridCtrl& grid;
  bool printing;
  // The printer width of one screen pixel, for sizes the grid counts in pixels.
  int onePixel;
  int left;
  int scroll;
  int lineHeight;
  int groupHeight;
};

void CDovoGridRow::Reposition(int& y) { Place(y, INT_MIN, INT_MAX); }

void CDovoGridRow::Place(int& y, int shownTop, int shownBottom) {
  CDovoGridCtrl& grid = *m_pGrid;
  const LayoutUnits units(grid, grid.m_bIsPrinting != FALSE);
  int& counter = units.printing ? grid.m_PrintParams.rowCounter : grid.m_nRowIdCounter;
  m_nRowId = counter++;
  m_nPendingPass = 0;
  CRect oldRect = m_Rect;
  if (!oldRect.IsRectEmpty()) oldRect.OffsetRect(grid.m_ptRowShift - m_ptPlacedShift);
  m_ptPlacedShift = grid.m_ptRowShift;
  m_bItemsPending = false;

  // A flat sorted list shows no hierarchy: collapsed parents hide nothing.
  const bool flat = grid.IsFlatSortedList() != FALSE;
  const bool shown = flat ? !IsFilteredOut() : IsVisible() != FALSE;
  if (!shown) {
    m_Rect.SetRectEmpty();
    OnPosSizeChanged(oldRect);
    return;
  }

  const int indent = flat ? 0 : GetHierarchyLevel() * grid.GetHierarchyLevelOffset() * units.onePixel;
  const int height = m_bGroup ? units.groupHeight : units.lineHeight * m_nLines;
  const int rowLeft = units.left - units.scroll;
  CRect rect(rowLeft, y, rowLeft + units.Width(grid.m_Columns.GetTotalWidth()), y + height);
  OnAdjustRowRect(rect);
  m_Rect = rect;
  // Paper is laid out page by page: its rows are placed whole. Packed cells
  // are placed once their items are made.
  if (units.printing || (rect.bottom >= shownTop && rect.top <= shownBottom && m_pPackedCells == nullptr)) {
    PlaceItems(units, indent, y, height);
  } else {
    m_bItemsPending = true;
    m_pendingItems = {y - rect.top, height, indent, units.scroll, grid.m_ptRowShift};
  }
  y += m_Rect.Height();
  OnPosSizeChanged(oldRect);
}

void CDovoGridRow::PlaceItems(const LayoutUnits& units, int indent, int top, int height) {
  MakeItems();
  const CDovoGridCtrl& grid = units.grid;
  const CDovoGridColumnsInfo& columns = grid.m_Columns;
  for (INT_PTR i = 0; i < m_arrItems.GetSize(); ++i) {
    m_arrItems[i]->m_Rect.SetRectEmpty();
    m_arrItems[i]->EmptyButtonRect();
  }

  const int extra = grid.GetRowExtraOffset() * units.onePixel;
  // A row's expand box stands in front of its first cell; without a column
  // of their own (the row header shown) the cell starts past the box.
  const bool boxed = m_bGroup && !m_lstSubItems.IsEmpty() && !grid.IsFlatSortedList();
  const int lead = boxed ? std::max(grid.m_nButtonWidth * units.onePixel, extra) : extra;
  const int groupIndent = grid.GetGroupIndent() * units.onePixel;
  int xFixed = units.left;
  int xScrolled = units.left - units.scroll;
  int position = 0;
  for (int pos = columns.Begin(); pos != columns.End();) {
    const int column = columns.Next(pos);
    if (column == -1) break;
    if (column >= GetItemCount()) continue;
    const bool tree = grid.m_nTreeColumn == -1 ? position == 0 : column == grid.m_nTreeColumn;
    int width = units.Width(columns.GetColumnWidth(column));
    int offset = 0;
    if (tree) {
      offset = lead + indent;
      width += groupIndent + extra;
    }
    CDovoGridItem* item = m_arrItems[column];
    if (width > 0) {
      // Paper does not scroll: frozen columns stay in place only on screen.
      const int x = columns.IsColumnFrozen(column) && !units.printing ? xFixed : xScrolled;
      CRect itemRect(x + offset, top, std::min<int>(x + width - 1, m_Rect.right), top + height);
      OnAdjustItemRect(itemRect, item);
      item->m_Rect = itemRect;
      if (item->m_pExtras != nullptr && !item->m_pExtras->buttonRect.IsRectEmpty()) {
        item->m_pExtras->buttonRect.top = itemRect.top + 1;
        item->m_pExtras->buttonRect.bottom = itemRect.bottom;
      }
    }
    TellItemPlaced(item);
    xFixed += width;
    xScrolled += width;
    ++position;
  }
}

// The items are placed as the layout pass would have placed them, with the
// row back where that pass left it, and then follow the row's scrolls since.
void CDovoGridRow::PlacePendingItems() {
  m_bItemsPending = false;
  const PendingItems& pending = m_pendingItems;
  // A shift leaves an empty rectangle where it is.
  if (!m_Rect.IsRectEmpty()) m_Rect.OffsetRect(pending.rowShift - m_ptPlacedShift);
  m_ptPlacedShift = pending.rowShift;
  LayoutUnits units(*m_pGrid, false);
  units.scroll = pending.horzScroll;
  PlaceItems(units, pending.indent, m_Rect.top + pending.top, pending.height);
  GetBandRect();
}

void CDovoGridRow::Shift(int dx, int dy) {
  CDovoGridCtrl& grid = *m_pGrid;
  const CDovoGridColumnsInfo& columns = grid.m_Columns;
  const BOOL frozen = columns.HasFrozenColumns();
  // Unplaced items are placed from the row's own rectangle later.
  const INT_PTR placedItems = m_bItemsPending ? 0 : m_arrItems.GetSize();
  for (INT_PTR i = 0; i < placedItems; ++i) {
    CDovoGridItem* item = m_arrItems[i];
    if (item->m_Rect.IsRectEmpty()) continue;
    if (!frozen || !columns.IsColumnFrozen(item->m_iColumn) || dy != 0) {
      item->m_Rect.OffsetRect(dx, dy);
      TellItemPlaced(item);
    } else if (grid.GetSafeHwnd() != nullptr) {
      // A frozen cell stays while the others scroll under it.
      CRect stay = item->m_Rect;
      stay.right += 2;
      grid.InvalidateRect(stay, TRUE);
    }
  }
  if (m_bGroup && frozen && dy == 0 && grid.GetSafeHwnd() != nullptr) {
    CRect frozenPart = m_Rect;
    frozenPart.right = grid.m_rectList.left + columns.GetFrozenWidth();
    grid.InvalidateRect(frozenPart, TRUE);
  }
  if (!m_Rect.IsRectEmpty()) {
    const CRect oldRect = m_Rect;
    m_Rect.OffsetRect(dx, dy);
    OnPosSizeChanged(oldRect);
  }
}

void CDovoGridRow::FollowRowShift() const {
  GetBandRect();
  // The rows are never made const: only where they lie is brought up to date.
  if (m_bItemsPending && m_pPackedCells == nullptr) const_cast<CDovoGridRow&>(*this).PlacePendingItems();
}

const CRect& CDovoGridRow::GetBandRect() const {
  if (m_nPendingPass != 0) const_cast<CDovoGridRow&>(*this).PlaceByIndex();
  if (m_pGrid == nullptr || m_ptPlacedShift == m_pGrid->m_ptRowShift) return m_Rect;
  CDovoGridRow& self = const_cast<CDovoGridRow&>(*this);
  const CSize lag = m_pGrid->m_ptRowShift - m_ptPlacedShift;
  self.m_ptPlacedShift = m_pGrid->m_ptRowShift;
  // Apart, as the scrolls came: frozen cells stay put only sideways.
  if (lag.cx != 0) self.Shift(lag.cx, 0);
  if (lag.cy != 0) self.Shift(0, lag.cy);
  return m_Rect;
}

// A row that a later pass did not list, or that lost its index since, is
// not shown.
void CDovoGridRow::PlaceByIndex() {
  const CDovoGridCtrl::IndexedPlacement& placement = m_pGrid->m_indexedPlacement;
  const bool listed = m_nPendingPass == placement.pass && m_nRowId >= 0;
  m_nPendingPass = 0;
  m_ptPlacedShift = placement.rowShift;
  m_bItemsPending = listed;
  if (!listed) {
    m_Rect.SetRectEmpty();
    return;
  }
  const int top = placement.top + m_nRowId * placement.height;
  m_Rect.SetRect(placement.left, top, placement.left + placement.width, top + placement.height);
  m_pendingItems = {0, placement.height, 0, placement.horzScroll, placement.rowShift};
}

void CDovoGridRow::RepositionButtons() {
  FollowRowShift();
  for (INT_PTR i = 0; i < m_arrItems.GetSize(); ++i) {
    CDovoGridItem* item = m_arrItems[i];
    if (item->ReadExtras().buttonRect.IsRectEmpty() || !item->HasButton()) continue;
    item->AdjustButtonRect();
    if (m_pGrid->GetSafeHwnd() != nullptr) m_pGrid->InvalidateRect(item->ReadExtras().buttonRect, TRUE);
  }
}

CRect CDovoGridRow::GetNameTooltipRect() {
  const CRect& rect = GetRect();
  if (rect.IsRectEmpty()) return CRect();
  int left = rect.left;
  if (m_bGroup && !m_lstSubItems.IsEmpty() && !m_pGrid->IsFlatSortedList()) {
    left += GetHierarchyLevel() * m_pGrid->GetHierarchyLevelOffset() +
            std::max(m_pGrid->m_nButtonWidth, m_pGrid->GetRowExtraOffset());
  }
  return left < rect.right ? CRect(left, rect.top, rect.right, rect.bottom) : CRect();
}

CString CDovoGridRow::GetNameTooltip() { return m_bNameTruncated ? GetName() : CString(); }
