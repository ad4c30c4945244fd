#include <algorithm>
#include <cstdlib>

#include "ui/bars/CDovoControlBar.h"
#include "ui/docking/CDovoDockBar.h"

namespace {

// How far a docked bar may leave its dock bar before it floats.
constexpr int kFloatSensitivity = 15;

}  // namespace

BOOL CDovoDockBar::MoveControlBar(CDovoControlBar* bar, CPoint /*point*/, int dx, int dy) {
  CDovoDockBarRow* row = bar->m_dockRow != nullptr ? bar->m_dockRow : FindRowByBar(bar);
  if (row == nullptr) return FALSE;
  // The bar's stored rectangle has already followed the mouse: it is where
  // the bar would stand if nothing held it back.
  CRect moved;
  bar->GetStoredRectInParent(moved);
  const CRect band = row->GetRowRect();

  CDovoDockBar* target = nullptr;
  if (bar->NeedsStateChange(kFloatSensitivity, target)) {
    bar->FloatControlBar(moved, DM_MOUSE, true);
    return TRUE;
  }

  BOOL before = FALSE;
  CDovoDockBarRow* targetRow = RowFromPoint(moved.CenterPoint(), before);
  const int offset = IsHorizontal() ? std::min(band.bottom - moved.bottom, band.top - moved.top)
                                    : std::min(band.right - moved.right, band.left - moved.left);
  const int thickness = IsHorizontal() ? moved.Height() : moved.Width();
  if (std::abs(offset) > 2 * thickness / 3) {
    if (row->m_lstControlBars.GetCount() > 1 && std::abs(offset) < row->GetExtent()) {
      // Dragged up (left) the bar gets a row of its own before its row,
      // dragged down (right) one after it.
      POSITION position = m_lstRows.Find(row);
      if (offset < 0) GetNextVisibleRow(position, TRUE);
      row->RemoveControlBar(bar);
      CDovoDockBarRow* newRow = AddRow(position, thickness);
      if (newRow != nullptr) newRow->AddControlBarAtPosition(bar, DM_MOUSE);
      return FALSE;
    }
    if (targetRow != nullptr && targetRow != row) {
      SetRedraw(FALSE);
      if (row->IsExclusiveRow()) {
        SwapRows(targetRow, row);
      } else if (targetRow->IsExclusiveRow()) {
        SwapRows(row, targetRow);
      } else {
        row->RemoveControlBar(bar);
        targetRow->AddControlBarAtPosition(bar, DM_MOUSE);
      }
      bar->m_bRowMoved = true;
      SetRedraw(TRUE);
      RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
      return FALSE;
    }
  }
  if (std::abs(offset) < (IsHorizontal() ? band.Height() : band.Width())) row->MoveControlBar(bar, dx, dy, TRUE);
  return FALSE;
}
