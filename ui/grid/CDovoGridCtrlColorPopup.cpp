/*
 * Applies a colour to the current cell when it holds a colour item, and tidies up after its popup
 * has closed. Both methods look the item up afresh and do nothing when the current item is missing
 * or of another kind.
 */
#include "ui/grid/CDovoGridColorItem.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridRow.h"

namespace {

CDovoGridColorItem* CurrentColorItem(const CDovoGridCtrl& grid) {
  CDovoGridItem* item = grid.GetCurSelItem();
  return item != nullptr && item->IsKindOf(RUNTIME_CLASS(CDovoGridColorItem)) ? static_cast<CDovoGridColorItem*>(item)
                                                                              : nullptr;
}

}  // namespace

void CDovoGridCtrl::SetColorOfCurrentItem(COLORREF color) {
  CDovoGridColorItem* item = CurrentColorItem(*this);
  if (item == nullptr) return;
  const bool changed = color != item->GetColor();
  item->SetColor(color);
  CDovoGridRow* row = GetCurSel();
  if (changed && row != nullptr) {
    CDovoGridRow* owner = item->GetOwnerRow();
    // Reported only for a real change, after the item already holds the new colour; -1 stands in
    // for the row id when the item has no owner row.
    row->OnItemChanged(item, owner != nullptr ? owner->GetRowId() : -1, item->GetColumnId());
  }
  // The editor shows the new colour; taking its text back stores nothing new.
  if (item->GetInPlaceWnd() != nullptr) item->OnUpdateValue();
}

void CDovoGridCtrl::OnColorPopupClosed() {
  CDovoGridColorItem* item = CurrentColorItem(*this);
  if (item == nullptr) return;
  item->ForgetPopup();
  item->Redraw();
  if (CWnd* editor = item->GetInPlaceWnd()) editor->SetFocus();
}
