/*
 * Keeps the filter bar's texts and decides which rows they hide. SetFilterBarText updates the list
 * of column texts and calls OnFilterBarChanged only for a real change, which lays the grid out
 * again. IsRowFilteredByFilterBar reads the same list: to stay, a row must contain the text of
 * each filtered column that it has a cell for. m_bClearingFilters holds the layout back while
 * ClearFilterBar empties the boxes.
 */
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"

void CDovoGridCtrl::SetFilterBarText(int nColumn, CString strText) {
  if (GetSafeHwnd() == nullptr || nColumn < 0 || nColumn >= m_Columns.GetColumnCount()) return;
  CList<GridFilterParam, const GridFilterParam&>& params = m_FilterParams.lstParams;
  POSITION found = nullptr;
  for (POSITION pos = params.GetHeadPosition(); pos != nullptr;) {
    const POSITION current = pos;
    if (params.GetNext(pos).nColumn == nColumn) found = current;
  }
  BOOL changed = FALSE;
  if (!strText.IsEmpty()) {
    // Stored in lower case, as IsTextFilteredByFilterBar lowers only the cell's text. With case
    // ignored, "AB" over a stored "ab" is therefore no change.
    if (m_FilterParams.bIgnoreCase) strText.MakeLower();
    if (found != nullptr) {
      GridFilterParam& param = params.GetAt(found);
      changed = param.strFilter.Compare(strText) != 0;
      param.strFilter = strText;
    } else {
      GridFilterParam param;
      param.nColumn = nColumn;
      param.strFilter = strText;
      params.AddTail(param);
      changed = TRUE;
    }
  } else if (found != nullptr) {
    changed = !params.GetAt(found).IsEmpty();
    // The entry is removed rather than left blank; PlaceClearFilterButton relies on an empty list
    // to hide the button.
    params.RemoveAt(found);
  }
  if (changed) OnFilterBarChanged(nColumn);
}

void CDovoGridCtrl::OnFilterBarChanged(int /*nColumn*/) {
  if (m_bClearingFilters) return;
  SelectRow(nullptr, FALSE);
  AdjustLayout();
}

BOOL CDovoGridCtrl::IsRowFilteredByFilterBar(CDovoGridRow* pRow) {
  if (!m_bFilterBar || pRow == nullptr || pRow->IsGroup()) return FALSE;
  for (POSITION pos = m_FilterParams.lstParams.GetHeadPosition(); pos != nullptr;) {
    const GridFilterParam& param = m_FilterParams.lstParams.GetNext(pos);
    if (param.IsEmpty()) continue;
    // A row with too few cells is not hidden by this column's text.
    if (param.nColumn < 0 || param.nColumn >= pRow->GetItemCount()) continue;
    const BOOL filtered = pRow->HasPackedCells()
                              ? IsTextFilteredByFilterBar(pRow->GetItemLabel(param.nColumn), param.strFilter)
                              : IsItemFilteredByFilterBar(pRow->GetItem(param.nColumn), param.nColumn, param.strFilter);
    if (filtered) return TRUE;
  }
  return FALSE;
}

BOOL CDovoGridCtrl::IsItemFilteredByFilterBar(CDovoGridItem* pItem, int /*nColumn*/, const CString& strFilter) {
  return IsTextFilteredByFilterBar(pItem->GetLabel(), strFilter);
}

BOOL CDovoGridCtrl::IsTextFilteredByFilterBar(CString text, const CString& strFilter) const {
  if (m_FilterParams.bIgnoreCase) text.MakeLower();
  // A match anywhere will do: "rl" is found in "berlin" at 2, so the row stays.
  return text.Find(strFilter) < 0;
}

void CDovoGridCtrl::OnClearFilterCommand() { ClearFilterBar(); }

void CDovoGridCtrl::ClearFilterBar() {
  if (GetSafeHwnd() == nullptr) return;
  // Each emptied box drops its text without laying out; one pass follows.
  m_bClearingFilters = TRUE;
  for (int column = 0; column < m_Columns.GetColumnCount(); ++column) {
    CWnd* edit = m_Columns.GetColumnFilterEdit(column);
    if (edit != nullptr && edit->GetSafeHwnd() != nullptr) edit->SetWindowText(L"");
  }
  m_nFilterBarFocus = -1;
  m_bClearingFilters = FALSE;
  OnFilterBarChanged(-1);
  SetFocus();
}
