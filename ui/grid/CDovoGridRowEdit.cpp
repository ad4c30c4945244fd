/*
 * Passes editing, clicks and focus changes from a row on to its cells. m_bInPlaceEdit says whether
 * a cell of the row has an editor open: OnEdit and EditCurrentItem set it from the cell's answer,
 * and OnEndEdit clears it. Mouse input finds its cell by rectangle, while calls without a point go
 * to the grid's current cell, if that lies in this row.
 */
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"

// The grid has one current cell for all rows; it is null here when it belongs to another row.
CDovoGridItem* CDovoGridRow::GetCurrentItem() const {
  CDovoGridCtrl* grid = GetOwnerList();
  CDovoGridItem* item = grid != nullptr ? grid->GetCurSelItem() : nullptr;
  return item != nullptr && item->GetOwnerRow() == this ? item : nullptr;
}

// During an edit the first cell with an editor window decides the result. Without one, the current
// cell is reported as changed and the answer is TRUE.
BOOL CDovoGridRow::OnUpdateValue() {
  if (m_bInPlaceEdit) {
    for (INT_PTR i = 0; i < m_arrItems.GetSize(); ++i) {
      if (m_arrItems[i]->GetInPlaceWnd() != nullptr) return m_arrItems[i]->OnUpdateValue();
    }
    return TRUE;
  }
  CDovoGridItem* item = GetCurrentItem();
  if (item != nullptr) OnItemChanged(item, m_nRowId, item->GetColumnId());
  return TRUE;
}

BOOL CDovoGridRow::OnEdit(LPPOINT point) {
  if (!HasValueField() || m_pGrid == nullptr || !m_pGrid->IsEditable()) return FALSE;
  if (point == nullptr) return EditCurrentItem();
  MakeItems();
  // The loop ends at the first cell that opens an editor. If the row is being edited already, no
  // cell is tried and the answer is TRUE.
  for (INT_PTR i = 0; i < m_arrItems.GetSize() && !m_bInPlaceEdit; ++i) {
    CDovoGridItem* item = m_arrItems[i];
    if (item->IsEnabled() && item->GetRect().PtInRect(*point)) m_bInPlaceEdit = item->OnEdit(point);
  }
  return m_bInPlaceEdit;
}

BOOL CDovoGridRow::EditCurrentItem() {
  CDovoGridItem* item = GetCurrentItem();
  if (item == nullptr) return FALSE;
  // The value is looked at through a copy; one that cannot be copied is
  // not edited at all.
  VARIANT copy;
  ::VariantInit(&copy);
  if (FAILED(::VariantCopy(&copy, const_cast<VARIANT*>(&item->GetValue())))) return FALSE;
  const bool check = V_VT(&copy) == VT_BOOL;
  ::VariantClear(&copy);
  // A check value is toggled by the grid, without an editor.
  if (check) return TRUE;
  if (!item->IsAllowEdit()) return FALSE;
  m_bInPlaceEdit = item->OnEdit(nullptr);
  return m_bInPlaceEdit;
}

BOOL CDovoGridRow::OnEndEdit() {
  if (m_bInPlaceEdit) {
    for (INT_PTR i = 0; i < m_arrItems.GetSize(); ++i) {
      if (m_arrItems[i]->GetInPlaceWnd() != nullptr) m_arrItems[i]->OnEndEdit();
    }
  }
  // Cleared after the cells have closed, because GetInPlaceEditWnd finds no editor once the flag
  // is off.
  m_bInPlaceEdit = FALSE;
  return TRUE;
}

BOOL CDovoGridRow::OnDblClk(CPoint point) {
  CDovoGridItem* item = nullptr;
  MakeItems();
  for (INT_PTR i = 0; i < m_arrItems.GetSize() && item == nullptr; ++i) {
    if (m_arrItems[i]->GetRect().PtInRect(point)) item = m_arrItems[i];
  }
  // The owner may take the double click over.
  CWnd* owner = m_pGrid != nullptr ? m_pGrid->GetOwner() : nullptr;
  // The message goes out even when no cell was hit, with a null item in LPARAM. Any non-zero
  // answer stops the cell from seeing the double click.
  if (owner != nullptr && owner->GetSafeHwnd() != nullptr &&
      owner->SendMessage(DOVO_WM_GRID_ITEM_DBLCLICK, 0, reinterpret_cast<LPARAM>(item)) != 0) {
    return TRUE;
  }
  return item != nullptr ? item->OnDblClk(point) : FALSE;
}

void CDovoGridRow::OnRClickValue(CPoint point, BOOL changedCell) {
  if (m_bInPlaceEdit) return;
  MakeItems();
  for (INT_PTR i = 0; i < m_arrItems.GetSize(); ++i) {
    if (m_arrItems[i]->GetRect().PtInRect(point)) {
      m_arrItems[i]->OnRClickValue(point, changedCell);
      return;
    }
  }
}

BOOL CDovoGridRow::OnKillFocus(CWnd* newFocus) {
  CDovoGridItem* item = GetCurrentItem();
  return item != nullptr ? item->OnKillFocus(newFocus) : TRUE;
}

HBRUSH CDovoGridRow::OnCtlColor(CDC* dc, UINT ctlColor) {
  if (m_pGrid == nullptr) return nullptr;
  const CDovoGridColors& colours = m_pGrid->GetColorTheme();
  const COLORREF none = static_cast<COLORREF>(-1);
  if (colours.m_clrText != none) dc->SetTextColor(colours.m_clrText);
  CBrush& group = m_pGrid->GetGroupBackgroundBrush();
  // The group brush comes before the general one, and only for group rows. The returned handles
  // still belong to the grid's brushes, so the caller must not delete them.
  if (m_bGroup && group.GetSafeHandle() != nullptr) {
    if (colours.m_GroupColors.m_clrBackground != none) dc->SetBkColor(colours.m_GroupColors.m_clrBackground);
    return static_cast<HBRUSH>(group.GetSafeHandle());
  }
  CBrush& background = m_pGrid->GetBackgroundBrush();
  if (background.GetSafeHandle() != nullptr) {
    if (colours.m_clrBackground != none) dc->SetBkColor(colours.m_clrBackground);
    return static_cast<HBRUSH>(background.GetSafeHandle());
  }
  // Without brushes of its own the row colours as its first cell would.
  return m_arrItems.GetSize() > 0 && m_arrItems[0] != nullptr ? m_arrItems[0]->OnCtlColor(dc, ctlColor) : nullptr;
}
