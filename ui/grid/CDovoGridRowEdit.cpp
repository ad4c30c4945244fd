#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"

namespace {

// The grid's current cell when it belongs to `row`.
CDovoGridItem* CurrentItemOf(const CDovoGridRow* row) {
  CDovoGridCtrl* grid = row->GetOwnerList();
  CDovoGridItem* item = grid != nullptr ? grid->GetCurSelItem() : nullptr;
  return item != nullptr && item->GetOwnerRow() == row ? item : nullptr;
}

}  // namespace

BOOL CDovoGridRow::OnUpdateValue() {
  if (m_bInPlaceEdit) {
    for (INT_PTR i = 0; i < m_arrItems.GetSize(); ++i) {
      if (m_arrItems[i]->GetInPlaceWnd() != nullptr) return m_arrItems[i]->OnUpdateValue();
    }
    return TRUE;
  }
  CDovoGridItem* item = CurrentItemOf(this);
  if (item != nullptr) OnItemChanged(item, m_nRowId, item->GetColumnId());
  return TRUE;
}

BOOL CDovoGridRow::OnEdit(LPPOINT point) {
  if (m_pGrid == nullptr || !m_pGrid->IsEditable()) return FALSE;
  if (point == nullptr) {
    CDovoGridItem* item = CurrentItemOf(this);
    m_bInPlaceEdit = item != nullptr && item->OnEdit(nullptr);
    return m_bInPlaceEdit;
  }
  for (INT_PTR i = 0; i < m_arrItems.GetSize() && !m_bInPlaceEdit; ++i) {
    CDovoGridItem* item = m_arrItems[i];
    if (item->GetRect().PtInRect(*point)) m_bInPlaceEdit = item->OnEdit(point);
  }
  return m_bInPlaceEdit;
}

BOOL CDovoGridRow::OnEndEdit() {
  if (m_bInPlaceEdit) {
    for (INT_PTR i = 0; i < m_arrItems.GetSize(); ++i) {
      if (m_arrItems[i]->GetInPlaceWnd() != nullptr) m_arrItems[i]->OnEndEdit();
    }
  }
  m_bInPlaceEdit = FALSE;
  return TRUE;
}

BOOL CDovoGridRow::OnDblClk(CPoint point) {
  for (INT_PTR i = 0; i < m_arrItems.GetSize(); ++i) {
    if (m_arrItems[i]->GetRect().PtInRect(point)) return m_arrItems[i]->OnDblClk(point);
  }
  return FALSE;
}

BOOL CDovoGridRow::OnKillFocus(CWnd* newFocus) {
  CDovoGridItem* item = CurrentItemOf(this);
  return item != nullptr ? item->OnKillFocus(newFocus) : TRUE;
}
