#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridSelectionMode.h"

// A press makes the cell under it the only selected one.
void CDovoGridCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
  CDovoWnd::OnLButtonDown(nFlags, point);
  SetFocus();
  CDovoGridItemID id;
  CDovoGridItem* item = nullptr;
  if (HitTest(point, id, item) != nullptr && item != nullptr) SetCurSel(id, SelectionClear | SelectionClick);
}
