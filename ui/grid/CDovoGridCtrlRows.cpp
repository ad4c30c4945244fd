#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/foundation/DovoRegisteredMessages.h"

void CDovoGridCtrl::RequestLayout(BOOL requestLayout) {
  if (!requestLayout || m_bLayoutPosted || GetSafeHwnd() == nullptr) return;
  PostMessage(DOVO_WM_GRID_ADJUST_LAYOUT, 0, 0);
  m_bLayoutPosted = TRUE;
}

int CDovoGridCtrl::AddRow(CDovoGridRow* row, BOOL requestLayout) {
  row->AttachToGrid(this);
  m_lstRows.AddTail(row);
  return StoreNewRowId(row, GetRowCount() - 1, requestLayout);
}

int CDovoGridCtrl::InsertRowBefore(int index, CDovoGridRow* row, BOOL requestLayout) {
  row->AttachToGrid(this);
  const POSITION before = index >= 0 ? m_lstRows.FindIndex(index) : nullptr;
  if (before == nullptr) {
    m_lstRows.AddHead(row);
    return StoreNewRowId(row, 0, requestLayout);
  }
  m_lstRows.InsertBefore(before, row);
  return StoreNewRowId(row, index, requestLayout);
}

int CDovoGridCtrl::InsertRowAfter(int index, CDovoGridRow* row, BOOL requestLayout) {
  row->AttachToGrid(this);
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

int CDovoGridCtrl::RemoveRow(int index, BOOL requestLayout) {
  CList<CDovoGridRow*, CDovoGridRow*> rows;
  CollectRowsToRemove(index, rows);
  const int removed = RemoveCollectedRows(rows);
  RequestLayout(requestLayout);
  return removed;
}

void CDovoGridCtrl::CollectRowsToRemove(int index, CList<CDovoGridRow*, CDovoGridRow*>& rows) const {
  const POSITION pos = index >= 0 ? m_lstRows.FindIndex(index) : nullptr;
  if (pos == nullptr) return;
  CDovoGridRow* row = m_lstRows.GetAt(pos);
  CList<CDovoGridRow*, CDovoGridRow*> subRows;
  row->GetSubItems(subRows, TRUE);
  subRows.AddHead(row);
  for (POSITION sub = subRows.GetHeadPosition(); sub != nullptr;) {
    CDovoGridRow* collected = subRows.GetNext(sub);
    if (rows.Find(collected) == nullptr) rows.AddTail(collected);
  }
}

int CDovoGridCtrl::RemoveCollectedRows(const CList<CDovoGridRow*, CDovoGridRow*>& rows) {
  int removed = 0;
  for (POSITION pos = rows.GetHeadPosition(); pos != nullptr;) {
    if (DeleteRow(rows.GetNext(pos), FALSE)) ++removed;
  }
  return removed;
}

BOOL CDovoGridCtrl::DeleteRow(CDovoGridRow* row, BOOL requestLayout) {
  if (row == nullptr) return FALSE;
  return DeleteRowAt(m_lstRows.Find(row), requestLayout);
}

BOOL CDovoGridCtrl::DeleteRowAt(POSITION pos, BOOL requestLayout) {
  if (pos == nullptr) return FALSE;
  CDovoGridRow* row = m_lstRows.GetAt(pos);
  if (row->IsSelected()) {
    m_idActive = CDovoGridItemID();
    m_idLastSel = CDovoGridItemID();
    SetCurSel(CDovoGridItemID(), 0, FALSE);
  }
  m_lstRows.RemoveAt(pos);
  delete row;
  m_bRebuildDisplayList = TRUE;
  RequestLayout(requestLayout);
  return TRUE;
}

void CDovoGridCtrl::RemoveAll() {
  m_idActive = CDovoGridItemID();
  m_idLastSel = CDovoGridItemID();
  SetCurSel(CDovoGridItemID(), 0, FALSE);
  DeleteAllRows();
  m_pSelRow = nullptr;
  m_pSelItem = nullptr;
  m_pLastSelRow = nullptr;
  m_pLastSelItem = nullptr;
  m_bRebuildDisplayList = TRUE;
  // Rows drawn before stay on screen until a layout pass redraws the list.
  RequestLayout(TRUE);
}

void CDovoGridCtrl::DeleteAllRows() {
  while (!m_lstRows.IsEmpty()) delete m_lstRows.RemoveHead();
}

CDovoGridRow* CDovoGridCtrl::GetRow(int row) const {
  for (POSITION pos = m_lstRows.GetHeadPosition(); pos != nullptr;) {
    CDovoGridRow* candidate = m_lstRows.GetNext(pos);
    if (candidate->m_nRowId == row) return candidate;
  }
  return nullptr;
}

CDovoGridRow* CDovoGridCtrl::FindRowByData(DWORD_PTR data, BOOL searchSubRows) const {
  for (POSITION pos = m_lstRows.GetHeadPosition(); pos != nullptr;) {
    CDovoGridRow* row = m_lstRows.GetNext(pos);
    if (!searchSubRows && row->m_pParent != nullptr) continue;
    if (row->m_dwData == data) return row;
    CDovoGridRow* subRow = searchSubRows ? row->FindSubItemByData(data) : nullptr;
    if (subRow != nullptr) return subRow;
  }
  return nullptr;
}
