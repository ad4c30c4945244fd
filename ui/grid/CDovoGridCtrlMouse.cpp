#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridSelectionMode.h"

CDovoGridItemID CDovoGridCtrl::CellAtPoint(CPoint point) const {
  for (POSITION pos = m_lstRows.GetHeadPosition(); pos != nullptr;) {
    const CDovoGridRow* row = m_lstRows.GetNext(pos);
    if (!row->GetRect().PtInRect(point)) continue;
    for (int column = 0; column < row->GetItemCount(); ++column) {
      if (row->GetItem(column)->GetRect().PtInRect(point)) return CDovoGridItemID(row->GetRowId(), column);
    }
  }
  return CDovoGridItemID();
}

// A press makes the cell under it the only selected one.
void CDovoGridCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
  CDovoWnd::OnLButtonDown(nFlags, point);
  SetFocus();
  const CDovoGridItemID id = CellAtPoint(point);
  if (!id.IsNull()) SetCurSel(id, SelectionClear | SelectionClick);
}
