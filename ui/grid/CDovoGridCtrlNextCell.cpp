#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridNextCellFlags.h"
#include "ui/grid/GridSelectionMode.h"

namespace {

// A wrap bit alone moves sideways too: 0x11 (Shift+Tab after an edit) goes
// left, then up a row when the cell could not move.
UINT ArrowKeyOf(DWORD flags) {
  if ((flags & (NextCellLeft | NextCellWrapToPrevRow)) != 0) return VK_LEFT;
  if ((flags & (NextCellRight | NextCellWrapToNextRow)) != 0) return VK_RIGHT;
  if ((flags & (NextCellUp | NextCellRowUp)) != 0) return VK_UP;
  if ((flags & (NextCellDown | NextCellRowDown)) != 0) return VK_DOWN;
  return 0;
}

}  // namespace

// The keys go through the grid's own key handling, with the physical Shift
// and Ctrl ignored so that nothing extends the selection on the way.
BOOL CDovoGridCtrl::MoveToNextCell(DWORD flags) {
  if (GetCurSelItem() == nullptr) flags &= NextCellRowMoves;
  if (flags == 0) return FALSE;
  const CDovoGridItemID start = m_idActive;
  m_bIgnoreShift = m_bIgnoreCtrl = TRUE;
  if (const UINT arrow = ArrowKeyOf(flags)) SendKeyDown(arrow);
  const DWORD wrap = flags & (NextCellWrapToPrevRow | NextCellWrapToNextRow);
  if (wrap != 0 && m_idActive == start) {
    const BOOL forward = wrap == NextCellWrapToNextRow;
    SendKeyDown(forward ? VK_DOWN : VK_UP);
    // Only a row that was there to move to takes the wrapped cell.
    if (m_idActive.m_nRow != start.m_nRow) {
      const int column = forward ? m_Columns.GetFirstVisibleColumn() : m_Columns.GetLastVisibleColumn();
      SetCurSel(CDovoGridItemID(m_idActive.m_nRow, column), SelectionClear | SelectionItem, TRUE);
      if (CDovoGridRow* row = GetCurSel()) EnsureVisible(row, FALSE);
    }
  }
  if ((flags & NextCellHome) != 0) SendKeyDown(VK_HOME);
  if ((flags & NextCellEnd) != 0) SendKeyDown(VK_END);
  m_bIgnoreShift = m_bIgnoreCtrl = FALSE;
  return m_idActive != start;
}

void CDovoGridCtrl::SendKeyDown(UINT key) { SendMessage(WM_KEYDOWN, key, 0); }

// Tab walks the cells row by row; a row selected as a whole steps to the
// next row.
BOOL CDovoGridCtrl::MoveByTab(CDovoGridRow* row) {
  const BOOL back = IsShiftDown();
  if (row != nullptr && GetCurSelItem() == nullptr) {
    MoveToNextCell(back ? NextCellRowUp : NextCellRowDown);
  } else {
    MoveToNextCell(back ? NextCellLeft | NextCellWrapToPrevRow : NextCellRight | NextCellWrapToNextRow);
  }
  return TRUE;
}
