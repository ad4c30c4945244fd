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
  row->m_nRowId = GetRowCount() - 1;
  m_bRebuildDisplayList = TRUE;
  RequestLayout(requestLayout);
  return row->m_nRowId;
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
