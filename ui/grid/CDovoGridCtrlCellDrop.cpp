/*
 * Makes the grid a drop target: while data is dragged over it, it decides whether the data may
 * land, shows where, and finally places it. OnDragOver asks CanDropAt, which leaves its answer in
 * m_idDropTarget, m_nDropPosition and m_nDropEffect; the two Show methods draw from these fields.
 * OnDrop uses the stored target and position too, not the point it is given. The serialize manager
 * reads the data in CanDropAt, and DropAt then calls DoMove on it without reading again.
 */
#include <memory>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/CDovoGridSerializeManager.h"

namespace {

const DWORD kWholeRowsFormat = 1;
// These three are the values of m_nDropPosition; ResetDragTracking goes back to the one for a
// cell.
const int kDropOnCell = 2;
const int kDropAfterRow = 1;
const int kDropBeforeRow = 0;

}  // namespace

DROPEFFECT CDovoGridCtrl::OnDragEnter(COleDataObject* data, DWORD keyState, CPoint point) {
  m_bDragOver = TRUE;
  // Each drag brings its own data: nothing is taken from the last one.
  m_idDropTarget = CDovoGridItemID(-1, -1);
  m_nDropEffect = 0;
  return OnDragOver(data, keyState, point);
}

DROPEFFECT CDovoGridCtrl::OnDragOver(COleDataObject* data, DWORD keyState, CPoint point) {
  // CanDropAt leaves the old effect standing when it refuses, so it has to be cleared here or the
  // markers would stay up.
  if (!CanDropAt(data, keyState, point)) m_nDropEffect = 0;
  if (m_nDropEffect == DROPEFFECT_COPY || m_nDropEffect == DROPEFFECT_MOVE) {
    ShowDropRangeMarker();
    ShowDropInsertionMarker();
  } else {
    HideDropMarkers();
  }
  if (GetSafeHwnd() != nullptr) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  return static_cast<DROPEFFECT>(m_nDropEffect);
}

void CDovoGridCtrl::OnDragLeave() {
  m_bDragOver = FALSE;
  HideDropMarkers();
}

BOOL CDovoGridCtrl::OnDrop(COleDataObject* data, DROPEFFECT effect, CPoint point) {
  // OnDragLeave hides the markers but keeps the target and position, which DropAt still needs.
  // StopDragTracking resets them and so must come last.
  OnDragLeave();
  const BOOL dropped = DropAt(data, effect, point);
  StopDragTracking();
  return dropped;
}

DROPEFFECT CDovoGridCtrl::OnDragScroll(DWORD /*keyState*/, CPoint point) {
  const CRect& area = m_rectList;
  // The band that scrolls is one row high at each edge, and the same measure serves sideways. With
  // the bottom at 200 and rows of 20, y = 181 scrolls down and y = 180 does not. Vertical edges
  // are tested first, so a corner scrolls vertically.
  const int line = m_nRowHeight;
  UINT message = 0;
  UINT code = 0;
  if (point.y > area.bottom - line) {
    message = WM_VSCROLL;
    code = SB_LINEDOWN;
  } else if (point.y < area.top + line) {
    message = WM_VSCROLL;
    code = SB_LINEUP;
  } else if (!m_bWholeRowDrag && point.x > area.right - line) {
    message = WM_HSCROLL;
    code = SB_LINERIGHT;
  } else if (!m_bWholeRowDrag && point.x < area.left + line + 1) {
    message = WM_HSCROLL;
    code = SB_LINELEFT;
  }
  if (message != 0) {
    // Forgetting the frame first makes ShowDropRangeMarker see a change, so a marker that is still
    // wanted is invalidated again at its place after the scroll.
    HideDropRangeMarker();
    SendScroll(message, code);
    ShowDropRangeMarker();
    ShowDropInsertionMarker();
  }
  return DROPEFFECT_NONE;
}

// The answer for a cell stays while the pointer stays on it; the effect
// follows the Ctrl key at every step.
BOOL CDovoGridCtrl::CanDropAt(COleDataObject* data, DWORD keyState, CPoint point) {
  if (m_bReadOnly || m_pSerializeManager == nullptr || data == nullptr) return FALSE;
  const CLIPFORMAT format = static_cast<CLIPFORMAT>(m_pSerializeManager->GetClipboardFormat());
  if (!data->IsDataAvailable(format)) return FALSE;
  const CDovoGridItemID oldTarget = m_idDropTarget;
  const int oldPosition = m_nDropPosition;
  const BOOL accepted = m_nDropEffect != 0;
  CDovoGridItemID target;
  CDovoGridRow* row = nullptr;
  if (m_bWholeRowDrag) {
    row = HitTestRowHeader(point);
    if (row != nullptr) target = CDovoGridItemID(row->GetRowId(), 0);
  } else {
    CDovoGridItem* item = nullptr;
    row = HitTest(point, target, item);
  }
  // With whole rows the column means nothing; setting it to 0 keeps a sideways move within one row
  // from looking like a new target.
  if (m_bWholeRowDrag || m_bWholeRowSel) target.m_nColumn = 0;
  if (row == nullptr) return FALSE;
  int position = kDropOnCell;
  if (m_pSerializeManager->GetClipboardFormatType() == kWholeRowsFormat) {
    // The row's middle divides the two cases: for a row from 100 to 120 the centre is 110, so y =
    // 111 drops after it and y = 110 before it.
    position = point.y > row->GetRect().CenterPoint().y ? kDropAfterRow : kDropBeforeRow;
  }
  const int effect = (keyState & MK_CONTROL) != 0 ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
  // Only an accepted target is remembered. After a refusal the effect is 0, so the data is read
  // and checked again at the next step.
  if (accepted && target == oldTarget && position == oldPosition) {
    m_nDropEffect = effect;
    return TRUE;
  }
  m_idDropTarget = target;
  m_nDropPosition = position;
  // Data from elsewhere has no source cell in this grid; -1, -1 says so to the serialize manager.
  if (!m_bDragFromGrid) m_idDragSource = CDovoGridItemID(-1, -1);
  BOOL possible = FALSE;
  {
    // GetFileData hands over a new file object that the caller must delete.
    std::unique_ptr<CFile> file(data->GetFileData(format));
    if (file == nullptr) return FALSE;
    possible =
        m_pSerializeManager->ReadFromFile(*file) &&
        m_pSerializeManager->CanMove(target.m_nRow, target.m_nColumn, m_idDragSource.m_nRow, m_idDragSource.m_nColumn,
                                     effect == DROPEFFECT_MOVE && m_bDragFromGrid, position == kDropAfterRow);
  }
  if (!possible) return FALSE;
  m_nDropEffect = effect;
  return TRUE;
}

// Data from this grid is placed without touching its source: the drag
// loop's answer decides whether the source goes (see DoDragCells).
BOOL CDovoGridCtrl::DropAt(COleDataObject* data, DROPEFFECT effect, CPoint /*point*/) {
  if (m_pSerializeManager == nullptr || m_bReadOnly || data == nullptr) return FALSE;
  if (!data->IsDataAvailable(static_cast<CLIPFORMAT>(m_pSerializeManager->GetClipboardFormat()))) return FALSE;
  if (effect != DROPEFFECT_COPY && effect != DROPEFFECT_MOVE) return FALSE;
  if (GetSafeHwnd() != nullptr) {
    // Invalidated before DoMove, so that the rectangles are those of the selection as it was
    // before the drop.
    InvalidateRect(GetSelectionBorderRect());
    for (POSITION pos = m_lstSel.GetHeadPosition(); pos != nullptr;)
      InvalidateRect(GetRangeRect(*m_lstSel.GetNext(pos), TRUE));
  }
  if (!m_bDragFromGrid) m_idDragSource = CDovoGridItemID(-1, -1);
  const BOOL dropped =
      m_pSerializeManager->DoMove(m_idDropTarget.m_nRow, m_idDropTarget.m_nColumn, m_idDragSource.m_nRow,
                                  m_idDragSource.m_nColumn, FALSE, m_nDropPosition == kDropAfterRow);
  // In a drag from this grid the manager's data must outlive the drop: DoDragCells still calls
  // RemoveMovedSource on it and then cleans up itself.
  if (!m_bDragFromGrid) m_pSerializeManager->CleanUp();
  return dropped;
}

// Nothing is invalidated here, unlike in HideDropMarkers.
void CDovoGridCtrl::HideDropRangeMarker() { m_rectDropFrame.SetRectEmpty(); }

void CDovoGridCtrl::HideDropMarkers() {
  if (GetSafeHwnd() != nullptr) {
    if (!m_rectDropFrame.IsRectEmpty()) InvalidateRect(m_rectDropFrame);
    if (!m_rectDropMarker.IsRectEmpty()) InvalidateRect(m_rectDropMarker);
  }
  m_rectDropFrame.SetRectEmpty();
  m_rectDropMarker.SetRectEmpty();
}

// Where the block would land: its bounds moved as far as the pointer moved
// from the source cell (cells data only).
void CDovoGridCtrl::ShowDropRangeMarker() {
  CRect marker;
  CDovoGridRange bounds;
  if (m_pSerializeManager != nullptr && m_pSerializeManager->GetClipboardFormatType() != kWholeRowsFormat &&
      m_nDropEffect != 0) {
    const CDovoGridItemID landing = m_pSerializeManager->GetLandingPoint(
        m_idDropTarget.m_nRow, m_idDropTarget.m_nColumn, m_idDragSource.m_nRow, m_idDragSource.m_nColumn);
    if (m_pSerializeManager->GetRangesBounds(bounds, landing)) marker = GetRangeRect(bounds, TRUE);
  }
  // An unchanged marker costs no repaint. A changed one invalidates both the old and the new
  // place; an empty marker thus removes the old one.
  if (marker == m_rectDropFrame) return;
  if (GetSafeHwnd() != nullptr) {
    InvalidateRect(m_rectDropFrame);
    InvalidateRect(marker);
  }
  m_rectDropFrame = marker;
}

// A band between rows (rows data only): at the target row's top for a drop
// before it, at its bottom for one after it.
void CDovoGridCtrl::ShowDropInsertionMarker() {
  CRect marker;
  if (m_pSerializeManager != nullptr && m_pSerializeManager->GetClipboardFormatType() == kWholeRowsFormat &&
      m_nDropEffect != 0) {
    const CDovoGridRow* row = GetRow(m_idDropTarget.m_nRow);
    int y = m_rectList.top;
    if (row != nullptr && !row->GetRect().IsRectEmpty()) {
      y = m_nDropPosition == kDropAfterRow ? row->GetRect().bottom : row->GetRect().top;
    }
    // The band is five pixels high: for y = 100 the rectangle runs from 100 to 101 and grows to 98
    // to 103. Without a visible target row it lies at the top of the list.
    marker = CRect(m_rectList.left, y, m_rectList.right, y + 1);
    marker.InflateRect(0, 2);
  }
  if (marker == m_rectDropMarker) return;
  if (GetSafeHwnd() != nullptr) {
    InvalidateRect(m_rectDropMarker);
    InvalidateRect(marker);
  }
  m_rectDropMarker = marker;
}
