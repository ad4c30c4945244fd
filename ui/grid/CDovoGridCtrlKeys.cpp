#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridItemFlags.h"
#include "ui/grid/GridSelectionMode.h"

namespace {

// A group row that the grid made for grouping carries this row flag.
const DWORD kGeneratedGroupRow = 0x100;
const DWORD kBeginByF2 = 0x400;
const DWORD kBeginByF4 = 0x800;
// F4 opens with the whole text selected.
const DWORD kF4SelectsAll = 0x40800;

bool IsKeyDown(int key) { return (::GetAsyncKeyState(key) & 0x8000) != 0; }

}  // namespace

// Shift and Ctrl as the grid reads them: physically down and not ignored.
BOOL CDovoGridCtrl::IsShiftDown() const { return IsKeyDown(VK_SHIFT) && !m_bIgnoreShift; }

BOOL CDovoGridCtrl::IsCtrlDown() const { return IsKeyDown(VK_CONTROL) && !m_bIgnoreCtrl; }

BOOL CDovoGridCtrl::IsExtending() const { return IsShiftDown() && !m_bSingleSel; }

DWORD CDovoGridCtrl::GetMoveMode() const {
  return IsExtending() ? SelectionExtendLast | SelectionItem : SelectionClear | SelectionItem;
}

// Groups of a sorted grid are shown flat, unless the grid made them.
BOOL CDovoGridCtrl::CanToggleGroupRow(CDovoGridRow* row) const {
  if (row == nullptr || !row->IsGroup()) return FALSE;
  return !IsSorted() || (row->GetFlags() & kGeneratedGroupRow) != 0;
}

void CDovoGridCtrl::OnKeyDown(UINT key, UINT repeat, UINT flags) {
  if (key == VK_ESCAPE) {
    if (m_nDragColumn >= 0) CancelColumnDrag();
    if (m_bTracking) CancelColumnResize();
  }
  const bool busy = m_nDragColumn >= 0 || m_bTracking || m_bSelecting;
  if (busy || (!m_bVirtualMode && GetRowCount() == 0)) {
    CDovoWnd::OnKeyDown(key, repeat, flags);
    return;
  }
  if (!HandleNavigationKey(key)) CDovoWnd::OnKeyDown(key, repeat, flags);
}

// FALSE when the key goes on to the default processing.
BOOL CDovoGridCtrl::HandleNavigationKey(UINT key) {
  CDovoGridRow* row = GetCurSel();
  switch (key) {
    case VK_TAB:
      return MoveByTab(row);
    case VK_RETURN:
      if (CanToggleGroupRow(row) && !row->IsInPlaceEditing()) row->Expand(!row->IsExpanded());
      return TRUE;
    case VK_SPACE:
      return SelectBySpace();
    case VK_PRIOR:
    case VK_NEXT:
      MovePage(key == VK_NEXT);
      return TRUE;
    case VK_HOME:
    case VK_END:
      MoveToRowEnd(key == VK_END);
      return TRUE;
    case VK_LEFT:
    case VK_RIGHT:
      return MoveSideways(row, key == VK_LEFT);
    case VK_DOWN:
      if (IsKeyDown(VK_MENU)) {
        ClickCurrentCellButton();
        return TRUE;
      }
      MoveVertically(FALSE);
      return TRUE;
    case VK_UP:
      MoveVertically(TRUE);
      return TRUE;
    case 'A':
      if (!IsKeyDown(VK_CONTROL) || m_bSingleSel) return FALSE;
      SetCurSel(m_idActive, SelectionAll, TRUE);
      return TRUE;
    case VK_ADD:
    case VK_SUBTRACT:
      if (CanToggleGroupRow(row) && !row->IsInPlaceEditing()) row->Expand(key == VK_ADD);
      return TRUE;
    case VK_F2:
      if (row != nullptr && row->IsEnabled()) EditByKey(row, kBeginByF2);
      return FALSE;
    case VK_F4:
      if (row == nullptr || !row->IsEnabled()) return FALSE;
      EditByKey(row, kBeginByF4);
      return TRUE;
    default:
      return FALSE;
  }
}

BOOL CDovoGridCtrl::SelectBySpace() {
  if (m_bWholeRowSel || m_bSingleSel) return FALSE;
  const BOOL shift = IsShiftDown();
  const BOOL ctrl = IsCtrlDown();
  if (shift && ctrl) {
    if (!m_idActive.IsNull()) SetCurSel(m_idActive, SelectionAll, TRUE);
    return TRUE;
  }
  if (!shift && !ctrl) return FALSE;
  // The last range grows to whole rows (Shift) or whole columns (Ctrl).
  const DWORD span = shift ? SelectionRowSpan : SelectionColumnSpan;
  if (!m_idLastSel.IsNull()) SetCurSel(m_idLastSel, SelectionExtendLast | SelectionItem | span, TRUE);
  return TRUE;
}

BOOL CDovoGridCtrl::MoveSideways(CDovoGridRow* row, BOOL left) {
  if (IsCtrlDown()) return TRUE;
  if (CanToggleGroupRow(row)) {
    if (left && row->IsExpanded() && row->GetSubItemsCount() > 0) {
      row->Expand(FALSE);
      return TRUE;
    }
    if (!left && !row->IsExpanded()) {
      row->Expand(TRUE);
      return TRUE;
    }
  }
  if (m_bWholeRowSel) {
    MoveVertically(left);
  } else {
    MoveHorizontally(left);
  }
  return TRUE;
}

void CDovoGridCtrl::EditByKey(CDovoGridRow* row, DWORD reason) {
  EnsureVisible(row, FALSE);
  SetBeginEditReason(reason);
  if (!EditItem(row, nullptr)) return;
  if (reason == kBeginByF4) ClickCurrentCellButton(ItemList | ItemButton);
  const DWORD selection = reason == kBeginByF4 ? kF4SelectsAll : reason;
  ApplyEditSelection(GetEditSelectionMode(GetCurSelItem(), selection));
}

// A click on the current cell's button from the keyboard, for a cell whose
// flags hold one of the required bits (any cell for 0).
void CDovoGridCtrl::ClickCurrentCellButton(DWORD requiredFlags) {
  CDovoGridItem* item = GetCurSelItem();
  if (item == nullptr || (requiredFlags != 0 && (item->GetFlags() & requiredFlags) == 0)) return;
  item->DoClickButton(CPoint(-1, -1));
}
