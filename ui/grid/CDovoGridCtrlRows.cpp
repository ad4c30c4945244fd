/*
 * Adds, inserts, deletes and looks up the grid's rows. m_lstRows holds the rows that are deleted
 * here, while m_lstDisplayRows only points to the rows shown when the list is sorted or grouped.
 * Adding, inserting or deleting a row marks the display list for rebuilding and can post a layout
 * request; until that layout pass, row ids may be stale and lookups must allow for it. Removal
 * works in two steps, collecting pointers by display index and then deleting, because indexes
 * shift with each deletion.
 */
#include <vector>

#include "ui/grid/CDovoGridCaptionRow.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridBlockPool.h"
#include "ui/grid/GridRowPrefetch.h"
#include "ui/foundation/DovoRegisteredMessages.h"

namespace {

// A group row that the grid made for grouping carries this row flag.
const DWORD kGeneratedGroupRow = 0x100;

bool IsGeneratedGroupRow(const CDovoGridRow* row) {
  return row->IsGroup() && (row->GetFlags() & kGeneratedGroupRow) != 0;
}

}  // namespace

void CDovoGridCtrl::RequestLayout(BOOL requestLayout) {
  // While the flag is set, further requests post nothing, so a run of changes costs one message.
  // Without a window the flag stays clear, and a later request can still post.
  if (!requestLayout || m_bLayoutPosted || GetSafeHwnd() == nullptr) return;
  PostMessage(DOVO_WM_GRID_ADJUST_LAYOUT, 0, 0);
  m_bLayoutPosted = TRUE;
}

int CDovoGridCtrl::AddRow(CDovoGridRow* row, BOOL requestLayout) {
  row->AttachToGrid(this);
  m_lstRows.AddTail(row);
  // Must follow AddTail, since it records the list's tail position. The count below also includes
  // the new row already: the fourth row gets id 3.
  IndexAddedRow();
  return StoreNewRowId(row, GetRowCount() - 1, requestLayout);
}

int CDovoGridCtrl::AddCaptionRow(LPCTSTR caption, BOOL requestLayout) {
  CDovoGridRow* row = CreateCaptionRow(caption);
  row->AttachToGrid(this);
  return AddRow(row, requestLayout);
}

// In virtual mode the row is neither attached nor stored. An index that is negative or past the
// end puts the row at the head with id 0.
int CDovoGridCtrl::InsertRowBefore(int index, CDovoGridRow* row, BOOL requestLayout) {
  if (m_bVirtualMode) return -1;
  row->AttachToGrid(this);
  ClearRowIndexOfRowList();
  const POSITION before = index >= 0 ? m_lstRows.FindIndex(index) : nullptr;
  if (before == nullptr) {
    m_lstRows.AddHead(row);
    return StoreNewRowId(row, 0, requestLayout);
  }
  m_lstRows.InsertBefore(before, row);
  return StoreNewRowId(row, index, requestLayout);
}

// Unlike InsertRowBefore, an index outside the list puts the row at the tail.
int CDovoGridCtrl::InsertRowAfter(int index, CDovoGridRow* row, BOOL requestLayout) {
  if (m_bVirtualMode) return -1;
  row->AttachToGrid(this);
  ClearRowIndexOfRowList();
  const POSITION after = index >= 0 ? m_lstRows.FindIndex(index) : nullptr;
  if (after == nullptr) {
    m_lstRows.AddTail(row);
    return StoreNewRowId(row, GetRowCount() - 1, requestLayout);
  }
  m_lstRows.InsertAfter(after, row);
  return StoreNewRowId(row, index + 1, requestLayout);
}

int CDovoGridCtrl::StoreNewRowId(CDovoGridRow* row, int id, BOOL requestLayout) {
  // The rows after an inserted one keep their old ids until the layout pass
  // numbers them again.
  row->m_nRowId = id;
  m_bRebuildDisplayList = TRUE;
  RequestLayout(requestLayout);
  return id;
}

// The index counts displayed rows, and the row's sub-rows go with it, so the result can be more
// than 1.
int CDovoGridCtrl::RemoveRow(int index, BOOL requestLayout) {
  if (m_bVirtualMode) return 0;
  CList<CDovoGridRow*, CDovoGridRow*> rows;
  CollectRowsToRemove(index, rows);
  const int removed = RemoveCollectedRows(rows);
  RequestLayout(requestLayout);
  return removed;
}

// Turns a display index into an index in m_lstRows, or -1. A shown row that m_lstRows does not
// hold is passed over for the next shown one: if row 0 is such a row and row 1 is fifth in
// m_lstRows, asking for 0 gives 4.
int CDovoGridCtrl::GetListIndexOfShownRow(int row) const {
  const CList<CDovoGridRow*, CDovoGridRow*>& displayed = GetDisplayedRows();
  for (POSITION pos = row >= 0 ? displayed.FindIndex(row) : nullptr; pos != nullptr;) {
    const CDovoGridRow* shown = displayed.GetNext(pos);
    int index = 0;
    for (POSITION listed = m_lstRows.GetHeadPosition(); listed != nullptr; ++index) {
      if (m_lstRows.GetNext(listed) == shown) return index;
    }
  }
  return -1;
}

const CList<CDovoGridRow*, CDovoGridRow*>& CDovoGridCtrl::GetDisplayedRows() const {
  return IsSorted() || IsGrouping() ? m_lstDisplayRows : m_lstRows;
}

void CDovoGridCtrl::CollectRowsToRemove(int index, CList<CDovoGridRow*, CDovoGridRow*>& rows) const {
  if (m_bVirtualMode) return;
  const CList<CDovoGridRow*, CDovoGridRow*>& displayed = GetDisplayedRows();
  const POSITION pos = index >= 0 ? displayed.FindIndex(index) : nullptr;
  if (pos == nullptr) return;
  CDovoGridRow* row = displayed.GetAt(pos);
  CList<CDovoGridRow*, CDovoGridRow*> subRows;
  row->GetSubItems(subRows, TRUE);
  subRows.AddHead(row);
  for (POSITION sub = subRows.GetHeadPosition(); sub != nullptr;) {
    CDovoGridRow* collected = subRows.GetNext(sub);
    // A selection can cover a parent and its sub-row, which would otherwise be collected twice.
    if (rows.Find(collected) == nullptr) rows.AddTail(collected);
  }
}

int CDovoGridCtrl::RemoveCollectedRows(const CList<CDovoGridRow*, CDovoGridRow*>& rows) {
  if (m_bVirtualMode) return 0;
  int removed = 0;
  for (POSITION pos = rows.GetHeadPosition(); pos != nullptr;) {
    // Rows that DeleteRow refuses are not counted. No layout is requested here; that is left to
    // the caller.
    if (DeleteRow(rows.GetNext(pos), FALSE)) ++removed;
  }
  return removed;
}

// A row the list no longer holds is not looked at: callers may hand over
// rows they collected before others were deleted.
BOOL CDovoGridCtrl::DeleteRow(CDovoGridRow* row, BOOL requestLayout) {
  const POSITION pos = row != nullptr ? m_lstRows.Find(row) : nullptr;
  // Group rows made for grouping go with the next rebuild of the display list.
  if (pos == nullptr || IsGeneratedGroupRow(row)) return FALSE;
  return DeleteRowAt(pos, requestLayout);
}

BOOL CDovoGridCtrl::DeleteRowAt(POSITION pos, BOOL requestLayout) {
  if (pos == nullptr) return FALSE;
  CDovoGridRow* row = m_lstRows.GetAt(pos);
  // The selection is dropped while the row still exists, before anything could refer to a deleted
  // row.
  if (row->IsSelected()) {
    m_idActive = CDovoGridItemID();
    m_idLastSel = CDovoGridItemID();
    SetCurSel(CDovoGridItemID(), 0, FALSE);
  }
  // The index stores list positions, and the one removed below would be left dangling in it.
  ClearRowIndex();
  m_lstRows.RemoveAt(pos);
  // Until the next layout pass rebuilds it, the display list is searched by
  // GetRow: it must not keep the deleted row.
  if (const POSITION displayed = m_lstDisplayRows.Find(row)) m_lstDisplayRows.RemoveAt(displayed);
  delete row;
  m_bRebuildDisplayList = TRUE;
  RequestLayout(requestLayout);
  return TRUE;
}

void CDovoGridCtrl::RemoveAll() {
  m_idActive = CDovoGridItemID();
  m_idLastSel = CDovoGridItemID();
  // The selection is cleared while the rows still exist; the pointers reset further down would
  // otherwise outlive them.
  SetCurSel(CDovoGridItemID(), 0, FALSE);
  DeleteGroupRows();
  DeleteAllRows();
  m_InplaceToolTip.Deactivate();
  m_lstDisplayRows.RemoveAll();
  m_pSelItemHint = nullptr;
  m_pSelRow = nullptr;
  m_pSelItem = nullptr;
  m_pLastSelRow = nullptr;
  m_pLastSelItem = nullptr;
  m_bRebuildDisplayList = TRUE;
  m_Cache.FreeAll();
  // Rows drawn before stay on screen until a layout pass redraws the list.
  RequestLayout(TRUE);
}

void CDovoGridCtrl::DeleteAllRows() {
  // Declared first, so it is released only after the last row has been deleted.
  const GridBlockPool::Holding pools;
  ClearRowIndex();
  std::vector<CDovoGridRow*> rows;
  rows.reserve(static_cast<size_t>(m_lstRows.GetCount()));
  // The copy lets the prefetch look ahead by index; RemoveHead takes the rows in the same order,
  // so both stay in step.
  for (POSITION pos = m_lstRows.GetHeadPosition(); pos != nullptr;) rows.push_back(m_lstRows.GetNext(pos));
  for (size_t index = 0; index < rows.size(); ++index) {
    PrefetchRowsToDelete(rows, index);
    delete m_lstRows.RemoveHead();
  }
}

void CDovoGridCtrl::DeleteGroupRows() { ClearGeneratedRows(0); }

int CDovoGridCtrl::GetRowCount(BOOL includeGroupRows) const {
  const INT_PTR count = m_lstRows.GetCount() + (includeGroupRows ? m_lstGroupRows.GetCount() : 0);
  return static_cast<int>(count);
}

CDovoGridRow* CDovoGridCtrl::GetRow(int row) const {
  // A virtual row missing from the cache is made and cached on demand.
  if (m_bVirtualMode) return const_cast<CDovoGridCtrl*>(this)->GetCachedRow(row);
  if (IsSorted() || IsGrouping()) {
    const int displayed = static_cast<int>(m_lstDisplayRows.GetCount());
    if (row >= 0 && row < displayed) {
      CDovoGridRow* candidate = m_lstDisplayRows.GetAt(FindDisplayedRow(row));
      // After a change the stored id may no longer match the place in the list; the caller then
      // gets null rather than a wrong row.
      return candidate->GetRowId() == row ? candidate : nullptr;
    }
    if (!IsGrouping() || row < displayed) return nullptr;
    // Indexes past the displayed rows run on into the group rows: with 10 displayed, 12 is the
    // group row at 2.
    const POSITION pos = m_lstGroupRows.FindIndex(row - displayed);
    return pos != nullptr ? m_lstGroupRows.GetAt(pos) : nullptr;
  }
  if (IsRowIndexUsable()) {
    const POSITION pos = FindDisplayedRow(row);
    return pos != nullptr ? m_lstRows.GetAt(pos) : nullptr;
  }
  // Without a usable index the stored ids decide, and the first match wins. After an insertion
  // before row 2, the new row and the old one both have id 2, and the new one is found.
  for (POSITION pos = m_lstRows.GetHeadPosition(); pos != nullptr;) {
    CDovoGridRow* candidate = m_lstRows.GetNext(pos);
    if (candidate->m_nRowId == row) return candidate;
  }
  return nullptr;
}

CDovoGridRow* CDovoGridCtrl::FindRowByData(DWORD_PTR data, BOOL searchSubRows) const {
  for (POSITION pos = m_lstRows.GetHeadPosition(); pos != nullptr;) {
    CDovoGridRow* row = m_lstRows.GetNext(pos);
    // Sub-rows are in m_lstRows too, so they must be skipped here when only top-level rows are
    // wanted.
    if (!searchSubRows && row->m_pParent != nullptr) continue;
    if (row->m_dwData == data) return row;
    CDovoGridRow* subRow = searchSubRows ? row->FindSubItemByData(data) : nullptr;
    if (subRow != nullptr) return subRow;
  }
  return nullptr;
}
