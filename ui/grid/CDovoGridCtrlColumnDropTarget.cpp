#include "ui/grid/CDovoGridColumnChooser.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/GridColumnDrop.h"

// The same answer guides the feedback while the column moves and the drop
// at the release.
GridColumnDrop CDovoGridCtrl::GetColumnDropTarget(int column, CPoint point) {
  GridColumnDrop drop;
  if (m_pColumnChooser != nullptr && m_pColumnChooser->GetSafeHwnd() != nullptr &&
      m_pColumnChooser->IsWindowVisible()) {
    CRect chooser;
    m_pColumnChooser->GetWindowRect(chooser);
    CPoint screen = point;
    ClientToScreen(&screen);
    if (chooser.PtInRect(screen)) {
      drop.place = GridColumnDrop::kChooser;
      drop.changes = !m_bDragFromChooser;
      drop.allowed = m_bColumnReorder && CanHideColumnToChooser(column);
      return drop;
    }
  }
  const int hit = m_rectHeader.PtInRect(point) ? m_Columns.HitTestColumn(point) : -1;
  if (m_rectHeader.PtInRect(point) && (hit >= 0 || m_Columns.GetColumnCount(TRUE) == 0)) {
    drop.place = GridColumnDrop::kHeader;
    const int from = m_Columns.GetColumnPosition(column);
    const int to = m_Columns.GetColumnPosition(hit);
    drop.marker = CPoint(m_rectHeader.left, m_rectHeader.CenterPoint().y);
    drop.position = 0;
    if (to >= 0) {
      CRect item;
      m_Columns.GetColumnRect(hit, item);
      const bool rightHalf = item.CenterPoint().x < point.x;
      // A column not in the header yet lands on the side of the hit item's
      // middle; a shown one takes the hit item's place.
      drop.position = from < 0 && rightHalf ? to + 1 : to;
      const bool markRight = from < 0 || from == to ? rightHalf : from < to;
      drop.marker.x = markRight ? item.right : item.left;
    }
    drop.changes = drop.position != from || m_bDragGroupItem;
    drop.allowed = m_bColumnReorder && CanMoveColumn(drop.position, from);
    return drop;
  }
  const CRect box = GetGroupByBoxRect();
  if (m_bGroupByBox && box.PtInRect(point)) {
    const int index = GetGroupByInsertPos(point, &drop.marker);
    if (index < 0) {
      drop.place = GridColumnDrop::kGroupByMargin;
      return drop;
    }
    drop.place = GridColumnDrop::kGroupByBox;
    drop.position = index;
    const int grouped = m_Columns.GetGroupColumnPos(column);
    // Before or after its own entry a grouped column stays where it is.
    drop.changes = grouped < 0 || (index != grouped && index != grouped + 1);
    drop.allowed = m_bColumnReorder && (grouped < 0 || m_bDragGroupItem) && CanGroupByColumn(column);
    return drop;
  }
  return drop;
}
