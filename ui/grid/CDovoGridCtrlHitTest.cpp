#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridRow.h"

namespace {

// A group row that the grid made for grouping carries this row flag.
const DWORD kGeneratedGroupRow = 0x100;

}  // namespace

CDovoGridRow* CDovoGridCtrl::HitTest(CPoint point, CDovoGridItemID& id, CDovoGridItem*& item, int* area,
                                     BOOL testOutside) {
  id = CDovoGridItemID();
  item = nullptr;
  if (!testOutside && !m_rectList.PtInRect(point)) return nullptr;
  if (m_bVirtualMode) {
    const CDovoGridItemID hit = HitTestVirtual(point, area);
    CDovoGridRow* row = GetRow(hit.m_nRow);
    if (row == nullptr) return nullptr;
    id = hit;
    item = row->GetItem(hit.m_nColumn);
    return row;
  }

  const CList<CDovoGridRow*, CDovoGridRow*>& rows = GetDisplayedRows();
  POSITION pos = m_nFirstVisibleRow >= 0 ? FindDisplayedRow(m_nFirstVisibleRow) : rows.GetHeadPosition();
  // A point above the rows on screen (a key move's probe after a scroll)
  // starts at the row there.
  const int at = FindRowIndexAt(point.y);
  if (at >= 0 && (m_nFirstVisibleRow < 0 || at < m_nFirstVisibleRow)) pos = FindDisplayedRow(at);
  // Rows are in display order: two rows below the list end the search.
  int rowsBelow = 0;
  while (pos != nullptr && rowsBelow < 2) {
    CDovoGridRow* row = rows.GetNext(pos);
    if (row == nullptr) continue;
    int column = -1;
    CDovoGridItem* hitItem = nullptr;
    if (CDovoGridRow* hit = row->HitTest(point, column, hitItem, area)) {
      const bool generated = row->IsGroup() && (row->GetFlags() & kGeneratedGroupRow) != 0;
      id = CDovoGridItemID(hit->GetRowId(), generated ? -1 : column);
      item = hitItem;
      return hit;
    }
    if (row->GetRect().top > m_rectList.bottom) ++rowsBelow;
  }
  return nullptr;
}

CDovoGridRow* CDovoGridCtrl::HitTestRowHeader(CPoint point, CRect* rect) {
  if (!m_bRowHeaderVisible || !m_rectRowHeader.PtInRect(point)) return nullptr;
  CDovoGridItemID id;
  CDovoGridItem* item = nullptr;
  CDovoGridRow* row = HitTest(CPoint(m_rectList.left + 1, point.y), id, item);
  if (row == nullptr) return nullptr;
  if (rect != nullptr)
    rect->SetRect(m_rectRowHeader.left, row->GetRect().top, m_rectRowHeader.right, row->GetRect().bottom);
  return row;
}
