/*
 * Tells which row and cell are current and turns row, column and select-all requests into a cell
 * id plus mode bits for SetCurSel. In virtual mode the answer is looked up from m_idActive,
 * because ResolveSelectionPointers keeps the row and item pointers null there. Otherwise the
 * pointers are used, and a cell inside a merged range stands for the range's main cell.
 */
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridMergedRange.h"
#include "ui/grid/GridSelectionMode.h"

CDovoGridRow* CDovoGridCtrl::GetCurSel() const {
  if (m_bVirtualMode) return GetRow(m_idActive.m_nRow);
  if (m_pSelItem != nullptr && m_pSelItem->GetMergedRangeObject() != nullptr) {
    CDovoGridItem* main = m_pSelItem->GetMergedMainItem();
    return main != nullptr ? main->GetOwnerRow() : nullptr;
  }
  if (m_pSelRow != nullptr) return m_pSelRow;
  return m_pSelItem != nullptr ? m_pSelItem->GetOwnerRow() : nullptr;
}

CDovoGridItem* CDovoGridCtrl::GetCurSelItem(CDovoGridRow* row) const {
  if (m_bVirtualMode) {
    if (row == nullptr) row = GetCurSel();
    return row != nullptr ? row->GetItem(m_idActive.m_nColumn) : nullptr;
  }
  if (m_pSelItem != nullptr && m_pSelItem->GetMergedRangeObject() != nullptr) return m_pSelItem->GetMergedMainItem();
  return m_pSelItem;
}

// Finds the row as GetCurSel does, but also reports the id: the main cell's for a merged range,
// else m_idActive.
CDovoGridRow* CDovoGridCtrl::GetCurSelMainID(CDovoGridItemID& id) const {
  id = m_idActive;
  if (m_bVirtualMode) return GetRow(id.m_nRow);
  if (m_pSelItem != nullptr && m_pSelItem->GetMergedRangeObject() != nullptr) {
    id = m_pSelItem->GetMergedRangeObject()->GetMainID();
    CDovoGridItem* main = m_pSelItem->GetMergedMainItem();
    return main != nullptr ? main->GetOwnerRow() : nullptr;
  }
  if (m_pSelRow != nullptr) return m_pSelRow;
  return m_pSelItem != nullptr ? m_pSelItem->GetOwnerRow() : nullptr;
}

void CDovoGridCtrl::SelectRow(CDovoGridRow* row, BOOL redraw) {
  if (row == nullptr) {
    // Mode 0 makes ApplySelectionMode drop the whole selection.
    SetCurSel(CDovoGridItemID(), 0, redraw);
    return;
  }
  SetCurSel(CDovoGridItemID(row->GetRowId(), -1), SelectionClear | SelectionItem | SelectionRowSpan, redraw);
}

BOOL CDovoGridCtrl::SelectColumn(int column, BOOL redraw) {
  SetCurSel(CDovoGridItemID(-1, column), SelectionClear | SelectionItem, redraw);
  return TRUE;
}

BOOL CDovoGridCtrl::SelectWholeRow(int row, BOOL redraw) {
  SetCurSel(CDovoGridItemID(row, -1), SelectionClear | SelectionItem, redraw);
  return TRUE;
}

BOOL CDovoGridCtrl::SelectAll(BOOL redraw) {
  // Redraw is held back here so that the window is painted once, by the call below.
  SetCurSel(CDovoGridItemID(), SelectionAll, FALSE);
  if (redraw && GetSafeHwnd() != nullptr) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  return TRUE;
}
