/*
 * Carries out a selection change in two stages. ApplySelectionMode edits the ids m_idActive and
 * m_idLastSel and the range list; FinishSelectionChange then derives the pointers from those ids,
 * repaints, and notifies rows, items and the owner. SetCurSel runs both, and skips the second when
 * the first refuses the mode. Code that needs the previous row or item must fetch it before the
 * pointers are resolved again.
 */
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridSelectionMode.h"

namespace {

// The bits that select something; a request with none of them on the
// last-selected cell changes nothing.
const DWORD kSelectingModes = SelectionAll | SelectionRowSpan | SelectionColumnSpan | SelectionItem | SelectionClick |
                              SelectionExtend | SelectionToggle;

// An edit open in the current row ends without its value when the
// selection moves away.
const DWORD kEndSelectionMoved = 0x20002;

}  // namespace

BOOL CDovoGridCtrl::SetCurSel(CDovoGridItemID id, DWORD mode, BOOL redraw) {
  // Mode 0 passes this test because it is a request to clear, not an empty one.
  if (id == m_idLastSel && mode != 0 && (mode & kSelectingModes) == 0) return FALSE;
  // Taken before the ids change, since afterwards GetCurSel may answer with the new row.
  CDovoGridRow* oldRow = GetCurSel();
  if (oldRow != nullptr && oldRow->IsInPlaceEditing()) {
    SetEndEditReason(kEndSelectionMoved);
    EndEditItem(FALSE);
  }
  if (!ApplySelectionMode(id, mode, redraw)) return FALSE;
  FinishSelectionChange(oldRow, redraw);
  return TRUE;
}

// Returns FALSE only for a combination of bits that names no action; the ids and ranges are then
// untouched. The branches are ordered by precedence: all, clear, focus only, item modes, extend.
BOOL CDovoGridCtrl::ApplySelectionMode(CDovoGridItemID id, DWORD mode, BOOL redraw) {
  const int firstColumn = m_Columns.GetFirstVisibleColumn();
  const int lastColumn = m_Columns.GetLastVisibleColumn();
  const int lastRow = GetDisplayedRowCount() - 1;
  // With no visible column or displayed row there is nothing to select, so a request for a cell
  // ends in the clearing branch.
  if (lastColumn < 0 || lastRow < 0) mode = 0;

  // Tested ahead of the clearing branch because SelectAll passes a default id.
  if ((mode & SelectionAll) != 0 || id.IsAll()) {
    id = CDovoGridItemID(-2, -2);
    // An existing current cell survives a select-all; only a null one takes the "all" id.
    if (m_idActive.IsNull()) m_idActive = id;
    m_idLastSel = id;
    FreeSelectionRanges(FALSE, FALSE);
    m_lstSel.AddTail(new CDovoGridRange(firstColumn, 0, lastColumn, lastRow));
  } else if (mode == 0 || id.IsNull()) {
    m_idActive = CDovoGridItemID();
    m_idLastSel = CDovoGridItemID();
    FreeSelectionRanges(TRUE, redraw);
  } else if ((mode & SelectionFocusOnly) != 0) {
    // Moves the current cell within the selection. An id outside it changes nothing, yet the call
    // still counts as done.
    if (IsItemInSelection(id)) m_idActive = id;
  } else if ((mode & (SelectionItem | SelectionClick | SelectionToggle)) != 0) {
    // Toggling a selected cell removes it. For an unselected cell the companion bits decide: clear
    // first, extend the last range, or add one. Toggle with none of them is refused.
    if ((mode & SelectionToggle) != 0 && IsItemInSelection(id)) {
      RemoveItemFromSelection(id, mode, redraw, firstColumn, 0, lastColumn, lastRow);
    } else if ((mode & SelectionClear) != 0) {
      FreeSelectionRanges(TRUE, redraw);
      UpdateSelectionRange(id, mode, TRUE, redraw, firstColumn, 0, lastColumn, lastRow);
    } else if ((mode & SelectionExtendLast) != 0) {
      UpdateSelectionRange(id, mode, FALSE, redraw, firstColumn, 0, lastColumn, lastRow);
    } else if ((mode & SelectionAddRange) != 0) {
      UpdateSelectionRange(id, mode, TRUE, redraw, firstColumn, 0, lastColumn, lastRow);
    } else {
      return FALSE;
    }
  } else if ((mode & SelectionExtend) != 0) {
    UpdateSelectionRange(id, mode, FALSE, redraw, firstColumn, 0, lastColumn, lastRow);
  } else {
    return FALSE;
  }

  if (m_bWholeRowSel && !m_lstSel.IsEmpty()) {
    // Only the list's last range is widened to full rows here.
    m_lstSel.GetTail()->m_nLeft = firstColumn;
    m_lstSel.GetTail()->m_nRight = lastColumn;
  }
  return TRUE;
}

void CDovoGridCtrl::FinishSelectionChange(CDovoGridRow* oldRow, BOOL redraw) {
  // Outside virtual mode m_pSelItem still names the previous cell, so this must precede
  // ResolveSelectionPointers.
  CDovoGridItem* oldItem = GetCurSelItem();
  ResolveSelectionPointers();
  const bool hasWindow = GetSafeHwnd() != nullptr;
  const bool invalidate = redraw && hasWindow;
  if (invalidate && oldRow != nullptr && !oldRow->IsSelected()) InvalidateRect(oldRow->GetRect());

  // The old frame is kept because both the area it leaves and the area it takes need repainting.
  const CRect oldBorder = m_rectSelBorder;
  m_rectSelBorder = GetSelectionBorderRect();
  if (invalidate) {
    InvalidateRect(oldBorder);
    InvalidateRect(m_rectSelBorder);
  }
  if (m_bWholeRowSel && m_bSingleSel) ChangeCurrentRow(oldRow, invalidate);

  for (POSITION pos = m_lstSel.GetHeadPosition(); pos != nullptr;)
    SelectRangeCells(*m_lstSel.GetNext(pos), TRUE, redraw);

  MoveCellButton(oldItem);
  CDovoGridItem* newItem = GetCurSelItem();
  // Items hear of the change only when the current cell really differs; the owner's message below
  // goes out after each completed change.
  if (newItem != oldItem) {
    if (oldItem != nullptr) oldItem->OnKillCurrent(newItem);
    if (newItem != nullptr) newItem->OnSetCurrent(oldItem);
  }
  if (!hasWindow) return;
  if (m_bRowHeaderVisible) InvalidateRect(m_rectSelectAll);
  if (redraw && !m_bHoldUpdateWindow) UpdateWindow();
  // SendMessage returns only after the owner has handled it, so its handler runs with ids,
  // pointers and ranges already up to date.
  if (CWnd* owner = GetOwner()) owner->SendMessage(DOVO_WM_GRID_SEL_CHANGED, 0, reinterpret_cast<LPARAM>(this));
  NotifyAccessibleFocus(GetCurSel(), GetCurSelItem());
}

void CDovoGridCtrl::ResolveSelectionPointers() {
  if (m_bVirtualMode) {
    m_pSelRow = m_pLastSelRow = nullptr;
    m_pSelItem = m_pLastSelItem = nullptr;
    return;
  }
  m_pSelRow = GetRow(m_idActive.m_nRow);
  m_pSelItem = m_pSelRow != nullptr ? m_pSelRow->GetItem(m_idActive.m_nColumn) : nullptr;
  // The "all" id names no single cell, so the selection is pinned to its corners: the first row
  // and column 0 here, the last row and last column below. With whole-row selection the item stays
  // null.
  if (m_idActive.IsAll()) {
    m_pSelRow = GetRow(0);
    m_pSelItem = m_pSelRow != nullptr && !m_bWholeRowSel ? m_pSelRow->GetItem(0) : nullptr;
  }
  m_pLastSelRow = GetRow(m_idLastSel.m_nRow);
  m_pLastSelItem = m_pLastSelRow != nullptr ? m_pLastSelRow->GetItem(m_idLastSel.m_nColumn) : nullptr;
  if (m_idLastSel.IsAll()) {
    m_pLastSelRow = GetRow(GetRowCount(TRUE) - 1);
    m_pLastSelItem =
        m_pLastSelRow != nullptr && !m_bWholeRowSel ? m_pLastSelRow->GetItem(GetColumnCount() - 1) : nullptr;
  }
}

void CDovoGridCtrl::ChangeCurrentRow(CDovoGridRow* oldRow, BOOL invalidate) {
  CDovoGridRow* newRow = m_pSelRow;
  // The order is fixed: the grid first, then the row left, then the row entered. If both are the
  // same row, it receives both calls.
  OnCurrentRowChanged(newRow, oldRow);
  if (oldRow != nullptr) oldRow->OnDeselect(newRow);
  if (newRow != nullptr) newRow->OnSelect(oldRow);
  if (!invalidate) return;
  if (oldRow != nullptr) InvalidateRect(oldRow->GetRect());
  if (newRow != nullptr) InvalidateRect(newRow->GetRect());
}

// The cell button follows the current cell.
void CDovoGridCtrl::MoveCellButton(CDovoGridItem* oldItem) {
  const bool hasWindow = GetSafeHwnd() != nullptr;
  if (oldItem != nullptr) {
    // Copied before the item's rectangle is emptied, or the old button's area could not be
    // repainted.
    const CRect oldButton = oldItem->GetButtonRect();
    oldItem->EmptyButtonRect();
    if (hasWindow) InvalidateRect(oldButton);
  }
  CDovoGridItem* newItem = GetCurSelItem();
  if (newItem == nullptr || !newItem->HasButton()) return;
  newItem->AdjustButtonRect();
  if (hasWindow) InvalidateRect(newItem->GetButtonRect());
}
