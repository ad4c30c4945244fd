/*
 * Handles the mouse over a cell. A click on a cell with an open editor is passed on to the editor
 * or its spin button, and the cursor turns into an I-beam where a click could start an edit. FALSE
 * means the cell did nothing.
 */
#include <afxcmn.h>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/GridTypedValue.h"

BOOL CDovoGridItem::OnClickValue(UINT message, CPoint point) {
  CWnd* editor = GetInPlaceWnd();
  CDovoGridCtrl* grid = GetOwnerList();
  if (editor == nullptr || editor->GetSafeHwnd() == nullptr || grid == nullptr) return FALSE;
  CWnd* target = editor;
  if (GetSpinWnd() != nullptr && GetSpinWnd()->GetSafeHwnd() != nullptr) {
    CRect spin;
    GetSpinWnd()->GetClientRect(spin);
    GetSpinWnd()->MapWindowPoints(grid, spin);
    if (spin.PtInRect(point)) target = GetSpinWnd();
  }
  // The point comes in the grid's client coordinates, but a mouse message carries those of its
  // target, so it is converted once the target is known.
  grid->MapWindowPoints(target, &point, 1);
  target->SendMessage(message, 0, MAKELPARAM(point.x, point.y));
  return TRUE;
}

BOOL CDovoGridItem::OnSetCursor(CPoint /*point*/) {
  CDovoGridCtrl* grid = GetOwnerList();
  if (grid == nullptr || GetInPlaceWnd() != nullptr || !grid->IsEditable() || !m_bAllowEdit) return FALSE;
  // The first click on another cell only selects it when the grid says so.
  if (grid->GetCurSelItem() != this && !grid->IsEditFirstClick()) return FALSE;
  if (!IsTypedValueType(V_VT(&m_varValue))) return FALSE;
  ::SetCursor(::LoadCursor(nullptr, IDC_IBEAM));
  return TRUE;
}
