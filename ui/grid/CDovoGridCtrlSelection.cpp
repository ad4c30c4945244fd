#include <algorithm>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/grid/GridSelectionMode.h"

namespace {

// The bits that select something; a request with none of them on the
// last-selected cell changes nothing.
const DWORD kSelectingModes = SelectionAll | SelectionRowSpan | SelectionColumnSpan | SelectionItem | SelectionClick |
                              SelectionExtend | SelectionToggle;

// The WM_NOTIFY record of a selection change sent to the owner.
struct GridSelNotify {
  NMHDR hdr;
  int nTop;
  int nLeft;
  int nBottom;
  int nRight;
  int select;
};

}  // namespace

CDovoGridRow* CDovoGridCtrl::GetCurSel() const {
  if (m_pSelRow != nullptr) return m_pSelRow;
  return m_pSelItem != nullptr ? m_pSelItem->GetOwnerRow() : nullptr;
}

void CDovoGridCtrl::SelectRow(CDovoGridRow* row, BOOL redraw) {
  if (row == nullptr) {
    SetCurSel(CDovoGridItemID(), 0, redraw);
    return;
  }
  SetCurSel(CDovoGridItemID(row->GetRowId(), -1), SelectionClear | SelectionItem | SelectionRowSpan, redraw);
}

BOOL CDovoGridCtrl::GetSelectionRange(int index, CDovoGridRange& range) const {
  if (index < 0) return FALSE;
  POSITION pos = m_lstSel.GetHeadPosition();
  for (int i = 0; pos != nullptr; ++i) {
    const CDovoGridRange* entry = m_lstSel.GetNext(pos);
    if (i == index) {
      range = *entry;
      return TRUE;
    }
  }
  return FALSE;
}

BOOL CDovoGridCtrl::IsItemInSelection(CDovoGridItemID id) const {
  for (POSITION pos = m_lstSel.GetHeadPosition(); pos != nullptr;) {
    if (IsItemInRange(*m_lstSel.GetNext(pos), id)) return TRUE;
  }
  return FALSE;
}

BOOL CDovoGridCtrl::SetCurSel(CDovoGridItemID id, DWORD mode, BOOL redraw) {
  if (id == m_idLastSel && mode != 0 && (mode & kSelectingModes) == 0) return FALSE;
  CDovoGridRow* oldRow = GetCurSel();

  const int firstColumn = m_Columns.GetFirstVisibleColumn();
  const int lastColumn = m_Columns.GetLastVisibleColumn();
  const int lastRow = GetRowCount() - 1;
  if (lastColumn < 0 || lastRow < 0) mode = 0;

  if ((mode & SelectionAll) != 0 || id.IsAll()) {
    id = CDovoGridItemID(-2, -2);
    if (m_idActive.IsNull()) m_idActive = id;
    m_idLastSel = id;
    FreeSelectionRanges(FALSE, FALSE);
    m_lstSel.AddTail(new CDovoGridRange(firstColumn, 0, lastColumn, lastRow));
  } else if (mode == 0 || id.IsNull()) {
    m_idActive = CDovoGridItemID();
    m_idLastSel = CDovoGridItemID();
    FreeSelectionRanges(TRUE, redraw);
  } else if ((mode & SelectionFocusOnly) != 0) {
    if (IsItemInSelection(id)) m_idActive = id;
  } else if ((mode & (SelectionItem | SelectionClick | SelectionToggle)) != 0) {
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
    m_lstSel.GetTail()->m_nLeft = firstColumn;
    m_lstSel.GetTail()->m_nRight = lastColumn;
  }

  ResolveSelectionPointers();
  const bool hasWindow = GetSafeHwnd() != nullptr;
  if (redraw && hasWindow && oldRow != nullptr && !oldRow->IsSelected()) InvalidateRect(oldRow->GetRect());

  for (POSITION pos = m_lstSel.GetHeadPosition(); pos != nullptr;)
    SelectRangeCells(*m_lstSel.GetNext(pos), TRUE, redraw);

  if (!hasWindow) return TRUE;
  if (redraw && !m_bHoldUpdateWindow) UpdateWindow();
  if (CWnd* owner = GetOwner()) owner->SendMessage(DOVO_WM_GRID_SEL_CHANGED, 0, reinterpret_cast<LPARAM>(this));
  return TRUE;
}

void CDovoGridCtrl::ResolveSelectionPointers() {
  m_pSelRow = GetRow(m_idActive.m_nRow);
  m_pSelItem = m_pSelRow != nullptr ? m_pSelRow->GetItem(m_idActive.m_nColumn) : nullptr;
  if (m_idActive.IsAll()) {
    m_pSelRow = GetRow(0);
    m_pSelItem = m_pSelRow != nullptr && !m_bWholeRowSel ? m_pSelRow->GetItem(0) : nullptr;
  }
  m_pLastSelRow = GetRow(m_idLastSel.m_nRow);
  m_pLastSelItem = m_pLastSelRow != nullptr ? m_pLastSelRow->GetItem(m_idLastSel.m_nColumn) : nullptr;
  if (m_idLastSel.IsAll()) {
    m_pLastSelRow = GetRow(GetRowCount() - 1);
    m_pLastSelItem =
        m_pLastSelRow != nullptr && !m_bWholeRowSel ? m_pLastSelRow->GetItem(GetColumnCount() - 1) : nullptr;
  }
}

void CDovoGridCtrl::FreeSelectionRanges(BOOL unselect, BOOL redraw) {
  while (!m_lstSel.IsEmpty()) {
    CDovoGridRange* range = m_lstSel.RemoveTail();
    if (unselect) SelectRangeCells(*range, FALSE, redraw);
    delete range;
  }
}

BOOL CDovoGridCtrl::UpdateSelectionRange(CDovoGridItemID id, DWORD mode, BOOL newRange, BOOL redraw, int firstColumn,
                                         int firstRow, int lastColumn, int lastRow) {
  if (newRange) {
    m_idActive = id;
    m_idLastSel = id;
    const bool rowSpan = (mode & SelectionRowSpan) != 0 || id.IsRow() || m_bWholeRowSel;
    const bool columnSpan = (mode & SelectionColumnSpan) != 0 || id.IsColumn();
    const CDovoGridRange range(rowSpan ? firstColumn : id.m_nColumn, columnSpan ? firstRow : id.m_nRow,
                               rowSpan ? lastColumn : id.m_nColumn, columnSpan ? lastRow : id.m_nRow);
    for (POSITION pos = m_lstSel.GetHeadPosition(); pos != nullptr;) {
      if (*m_lstSel.GetNext(pos) == range) return FALSE;
    }
    m_lstSel.AddTail(new CDovoGridRange(range));
    return TRUE;
  }

  if (m_idActive.IsNull()) m_idActive = id;
  m_idLastSel = id;
  if (m_lstSel.IsEmpty()) {
    const bool rowSpan = (mode & SelectionRowSpan) != 0 || m_idActive.IsRow();
    const bool columnSpan = (mode & SelectionColumnSpan) != 0 || m_idActive.IsColumn();
    m_lstSel.AddTail(
        new CDovoGridRange(rowSpan ? firstColumn : m_idActive.m_nColumn, columnSpan ? firstRow : m_idActive.m_nRow,
                           rowSpan ? lastColumn : m_idActive.m_nColumn, columnSpan ? lastRow : m_idActive.m_nRow));
  }
  CDovoGridRange& last = *m_lstSel.GetTail();
  SelectRangeCells(last, FALSE, redraw);
  const bool rowSpan = (mode & SelectionRowSpan) != 0 || m_idActive.IsRow() || id.IsRow() || m_bWholeRowSel;
  const bool columnSpan = (mode & SelectionColumnSpan) != 0 || m_idActive.IsColumn() || id.IsColumn();
  last.m_nLeft = rowSpan ? firstColumn : std::min(m_idActive.m_nColumn, id.m_nColumn);
  last.m_nRight = rowSpan ? lastColumn : std::max(m_idActive.m_nColumn, id.m_nColumn);
  last.m_nTop = columnSpan ? firstRow : std::min(m_idActive.m_nRow, id.m_nRow);
  last.m_nBottom = columnSpan ? lastRow : std::max(m_idActive.m_nRow, id.m_nRow);
  return TRUE;
}

BOOL CDovoGridCtrl::RemoveItemFromSelection(CDovoGridItemID id, DWORD mode, BOOL redraw, int firstColumn, int firstRow,
                                            int lastColumn, int lastRow) {
  const bool whole = id.IsRow() || (mode & SelectionRowSpan) != 0 || m_bWholeRowSel;
  const int row = id.m_nRow;
  const int column = id.m_nColumn;
  for (POSITION pos = m_lstSel.GetHeadPosition(); pos != nullptr;) {
    const POSITION current = pos;
    CDovoGridRange* range = m_lstSel.GetNext(pos);
    if (row < range->m_nTop || row > range->m_nBottom) continue;
    if (!whole && (column < range->m_nLeft || column > range->m_nRight)) continue;
    SelectRangeCells(*range, FALSE, redraw);
    // Each piece goes right after the split range, so they end up in the
    // reverse of this order.
    if (range->m_nTop < row && firstRow < row) {
      CDovoGridRange piece = *range;
      piece.m_nBottom = row - 1;
      m_lstSel.InsertAfter(current, new CDovoGridRange(piece));
    }
    if (!whole && range->m_nLeft < column && firstColumn < column) {
      CDovoGridRange piece = *range;
      piece.m_nRight = column - 1;
      m_lstSel.InsertAfter(current, new CDovoGridRange(piece));
    }
    if (!whole && column < range->m_nRight && column < lastColumn) {
      CDovoGridRange piece = *range;
      piece.m_nLeft = column + 1;
      m_lstSel.InsertAfter(current, new CDovoGridRange(piece));
    }
    if (row < range->m_nBottom && row < lastRow) {
      CDovoGridRange piece = *range;
      piece.m_nTop = row + 1;
      m_lstSel.InsertAfter(current, new CDovoGridRange(piece));
    }
    m_lstSel.RemoveAt(current);
    delete range;
  }
  return TRUE;
}

BOOL CDovoGridCtrl::IsItemInRange(const CDovoGridRange& range, CDovoGridItemID id) const {
  if (id.IsNull()) return FALSE;
  if (id.IsRow()) {
    const int first = m_Columns.GetFirstVisibleColumn();
    const int last = m_Columns.GetLastVisibleColumn();
    return range.m_nTop <= id.m_nRow && id.m_nRow <= range.m_nBottom && range.m_nLeft <= first &&
           first <= range.m_nRight && range.m_nLeft <= last && last <= range.m_nRight;
  }
  const int count = GetColumnCount();
  if (id.m_nColumn < 0 || id.m_nColumn >= count) return FALSE;
  if (range.m_nLeft < 0 || range.m_nLeft >= count || range.m_nRight < 0 || range.m_nRight >= count) return FALSE;
  // Every column is shown in index order, so display positions are indexes.
  const int left = std::min(range.m_nLeft, range.m_nRight);
  const int right = std::max(range.m_nLeft, range.m_nRight);
  return range.m_nTop <= id.m_nRow && id.m_nRow <= range.m_nBottom && left <= id.m_nColumn && id.m_nColumn <= right;
}

void CDovoGridCtrl::SelectRangeCells(const CDovoGridRange& range, BOOL select, BOOL redraw) {
  NotifySelChanging(range, select);
  if (range.IsValid()) {
    const CDovoGridRange normal(std::min(range.m_nLeft, range.m_nRight), std::min(range.m_nTop, range.m_nBottom),
                                std::max(range.m_nLeft, range.m_nRight), std::max(range.m_nTop, range.m_nBottom));
    POSITION pos = m_lstRows.FindIndex(normal.m_nTop);
    for (int row = normal.m_nTop; row <= normal.m_nBottom && pos != nullptr; ++row) {
      SelectRowCells(m_lstRows.GetNext(pos), normal, select, redraw);
    }
  }
  NotifySelChanged(range, select);
}

void CDovoGridCtrl::SelectRowCells(CDovoGridRow* row, const CDovoGridRange& range, BOOL select, BOOL redraw) {
  const bool invalidate = redraw && GetSafeHwnd() != nullptr;
  bool inside = false;
  for (int pos = m_Columns.Begin(); pos != m_Columns.End();) {
    const int column = m_Columns.Next(pos);
    if (column == -1) break;
    const bool edge = column == range.m_nLeft || column == range.m_nRight;
    if (!inside && !edge) continue;
    if (CDovoGridItem* item = row->GetItem(column)) {
      item->Select(select);
      if (invalidate) {
        CRect rect = item->GetRect();
        rect.InflateRect(1, 1);
        InvalidateRect(rect);
      }
    }
    if (inside && edge) break;
    inside = true;
    if (range.m_nLeft == range.m_nRight) break;
  }
  if (!select || row->IsSelectable()) row->m_bSelected = select;
  if (invalidate) InvalidateRect(row->GetRect());
}

void CDovoGridCtrl::SendSelNotify(int code, const CDovoGridRange& range, BOOL select) {
  if (GetSafeHwnd() == nullptr) return;
  CWnd* owner = GetOwner();
  if (owner == nullptr || owner->GetSafeHwnd() == nullptr) return;
  GridSelNotify notify = {};
  notify.hdr.hwndFrom = GetSafeHwnd();
  notify.hdr.idFrom = GetDlgCtrlID();
  notify.hdr.code = static_cast<UINT>(code);
  notify.nTop = range.m_nTop;
  notify.nLeft = range.m_nLeft;
  notify.nBottom = range.m_nBottom;
  notify.nRight = range.m_nRight;
  notify.select = select;
  owner->SendMessage(WM_NOTIFY, notify.hdr.idFrom, reinterpret_cast<LPARAM>(&notify));
}

void CDovoGridCtrl::NotifySelChanging(const CDovoGridRange& range, BOOL select) {
  SendSelNotify(LVN_ITEMCHANGING, range, select);
}

void CDovoGridCtrl::NotifySelChanged(const CDovoGridRange& range, BOOL select) {
  SendSelNotify(LVN_ITEMCHANGED, range, select);
  if (GetSafeHwnd() != nullptr) InvalidateRect(m_rectHeader);
}
