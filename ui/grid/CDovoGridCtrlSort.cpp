#include "ui/grid/CDovoGridCtrl.h"

namespace {

// Header flag: a click on a column header sorts by it.
const DWORD kHeaderSortByClick = 0x04;

}  // namespace

void CDovoGridCtrl::Sort(int column, BOOL ascending, BOOL add) {
  CWaitCursor wait;
  SelectRow(nullptr, TRUE);
  m_Columns.SetSortColumn(column, ascending, add);
  RebuildAfterSortChange();
}

void CDovoGridCtrl::ToggleSortColumn(int column) {
  if ((m_dwHeaderFlags & kHeaderSortByClick) == 0) return;
  const int state = m_Columns.GetColumnSortState(column);
  if (!IsMultipleSort() || state >= 0) {
    Sort(column, state < 1, IsMultipleSort());
    return;
  }
  // With multiple sort a descending column drops out of the sort.
  RemoveSortColumn(column);
  RebuildAfterSortChange();
}

void CDovoGridCtrl::SetSortColumn(int column, BOOL ascending, BOOL add) {
  m_Columns.SetSortColumn(column, ascending, add);
  m_bRebuildDisplayList = TRUE;
}

BOOL CDovoGridCtrl::RemoveSortColumn(int column) {
  m_Columns.RemoveSortColumn(column);
  m_bRebuildDisplayList = TRUE;
  return TRUE;
}

// Without a window the sort is only recorded; the first layout orders the rows.
void CDovoGridCtrl::RebuildAfterSortChange() {
  if (GetSafeHwnd() == nullptr) return;
  m_bRebuildDisplayList = TRUE;
  RelayOutRows();
}

// A new layout rebuilds and places them once; without a window, or inside a
// layout under way, they are rebuilt and placed here.
void CDovoGridCtrl::RelayOutRows() {
  if (GetSafeHwnd() == nullptr || m_bInAdjustLayout) {
    ReposRows();
  } else {
    AdjustLayout();
  }
}

int CDovoGridCtrl::InsertGroupColumn(int nPos, int nColumn) {
  const int position = m_Columns.InsertGroupColumn(nPos, nColumn);
  if (position != -1) {
    m_bRebuildDisplayList = TRUE;
    AdjustLayout();
  }
  return position;
}

BOOL CDovoGridCtrl::RemoveGroupColumn(int nColumn) {
  if (m_Columns.RemoveGroupColumn(nColumn)) {
    m_bRebuildDisplayList = TRUE;
    RelayOutRows();
  }
  return TRUE;
}

void CDovoGridCtrl::SetSortContext(int* pColumns, int nCount, int nGroupCount) {
  m_pSortColumns = pColumns;
  m_nSortColumns = nCount;
  m_nSortGroupColumns = nGroupCount;
}

BOOL CDovoGridCtrl::GetSortContext(int** ppColumns, int* pnCount, int* pnGroupCount) const {
  if (ppColumns != nullptr) *ppColumns = m_pSortColumns;
  if (pnCount != nullptr) *pnCount = m_nSortColumns;
  if (pnGroupCount != nullptr) *pnGroupCount = m_nSortGroupColumns;
  return m_pSortColumns != nullptr;
}
