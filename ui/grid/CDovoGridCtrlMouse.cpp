/*
 * Turns mouse messages into selection, editing, column resizing and drags. A left press is offered
 * first to the strips around the list and, if none takes it, to PressInList, which selects the
 * cell hit and then acts on the part that was hit. m_nDragColumn, m_bTracking and m_bSelecting
 * tell which drag is under way, and a right press does nothing more than the base handling
 * meanwhile. Hit tests report an area: 0 toggles the group, 1 is a click on the row and 2 is one
 * on a cell's value.
 */
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/grid/CDovoGridCaptionRow.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridSelectionMode.h"

namespace {

const UINT_PTR kClickTimer = 1;
const UINT kClickTimerElapse = 200;
// A divider is grabbed this close to a column's right edge.
const int kDividerMargin = 2;
// Begin-edit reasons.
const DWORD kBeginMouse = 0x8000;
// This value includes the kBeginMouse bit.
const DWORD kBeginDoubleClick = 0x18000;

// The high bit tells that the key is down at this moment, whatever messages are still queued.
bool IsKeyDown(int key) { return (::GetAsyncKeyState(key) & 0x8000) != 0; }

// The primary button is the right one on a left-handed mouse.
bool IsPrimaryButtonDown() { return IsKeyDown(::GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON); }

bool IsCaptionRow(CDovoGridRow* row) { return row != nullptr && row->IsKindOf(RUNTIME_CLASS(CDovoGridCaptionRow)); }

}  // namespace

// Builds the mode for SetCurSel from the modifier keys; a click that hit neither row nor column,
// or the whole grid, gives 0. Ctrl wins over Shift when both are down. In a single-selection grid
// with singleClears the keys no longer add or extend, though Ctrl can still add the toggle flag.
DWORD CDovoGridCtrl::GetClickSelectionMode(const CDovoGridItemID& id, BOOL singleClears) const {
  if (id.IsAll() || (id.m_nRow < 0 && id.m_nColumn < 0)) return 0;
  const BOOL keysCount = !(m_bSingleSel && singleClears);
  DWORD mode = SelectionClear;
  if (keysCount && IsCtrlDown()) {
    mode = SelectionAddRange;
  } else if (keysCount && IsShiftDown()) {
    mode = SelectionExtendLast;
  }
  mode |= SelectionClick;
  if (IsCtrlDown() && m_bInvertSelOnCtrl) mode |= SelectionToggle;
  return mode;
}

int CDovoGridCtrl::HitTestDivider(CPoint point) const {
  // Below the header the divider is looked for on the header line, so that
  // it can be grabbed anywhere along the grid.
  if (point.y >= m_rectList.top) {
    if (!CanResizeColumnsInRowArea()) return -1;
    // Only the y coordinate changes, so the column test sees the same x as if the header had been
    // pressed.
    point.y = m_rectHeader.top;
  }
  int area = -1;
  const int column = m_Columns.HitTestColumn(point, TRUE, kDividerMargin, &area);
  return area == 1 ? column : -1;
}

// The hint and the hold flag apply to this one SetCurSel call and are reset straight after, so
// that later selections do not inherit them.
void CDovoGridCtrl::SetCurSelFromMouse(const CDovoGridItemID& id, DWORD mode, CDovoGridItem* hint) {
  m_bHoldUpdateWindow = TRUE;
  m_pSelItemHint = m_bVirtualMode ? nullptr : hint;
  SetCurSel(id, mode, TRUE);
  m_pSelItemHint = nullptr;
  m_bHoldUpdateWindow = FALSE;
}

// Records where and on what the press happened, for as long as the timer runs; OnTimer and
// OnRButtonUp clear the timer flag and the point.
void CDovoGridCtrl::ArmClickTimer(CPoint point, BOOL changedCell, BOOL onButton) {
  SetTimer(kClickTimer, kClickTimerElapse);
  m_bClickTimer = TRUE;
  m_ptClick = point;
  m_bClickedOtherItem = changedCell;
  m_bClickedItemButton = onButton;
}

BOOL CDovoGridCtrl::BeginSelecting() {
  // The button may already be up by the time the press has been handled; capturing the mouse then
  // would start a drag that no release ends.
  if (!IsPrimaryButtonDown()) return FALSE;
  SetCapture();
  m_bSelecting = TRUE;
  return TRUE;
}

void CDovoGridCtrl::EndSelecting() {
  m_bSelecting = FALSE;
  ReleaseGridCapture();
}

// Opens the editor of the current cell and passes the click on to it. Selecting may have ended on
// another cell, so the item must still be the current one, and both row and item must be enabled.
void CDovoGridCtrl::ClickItem(CDovoGridItem* item, UINT message, int x, int y, BOOL changedCell, BOOL onButton) {
  CDovoGridRow* row = GetCurSel();
  if (row == nullptr || item == nullptr || item != GetCurSelItem() || !row->IsEnabled() || !item->IsEnabled()) return;
  // The first click on another cell only selects it, unless it opens the editor.
  if (changedCell && !onButton && !m_bEditFirstClick) return;
  CPoint point(x, y);
  SetBeginEditReason(kBeginMouse, IsShiftDown(), IsCtrlDown());
  const BOOL editing = EditItem(row, &point);
  if (onButton) return;
  // A cell that opens no editor (a check cell) takes the click itself.
  if (editing || item->GetInPlaceWnd() == nullptr) item->OnClickValue(message, point);
}

void CDovoGridCtrl::BeginColumnResize(int column) {
  CRect rect;
  m_Columns.GetColumnRect(column, rect);
  // The capture keeps mouse messages coming when the pointer leaves the window during the resize.
  SetCapture();
  m_nTrackColumn = column;
  TrackHeader(rect.right);
  m_bTracking = TRUE;
}

void CDovoGridCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
  CDovoWnd::OnLButtonDown(nFlags, point);
  SetFilterBarFocusColumn(-1);
  SetFocus();
  if (!PressOnStrips(point)) PressInList(point);
}

// Returns TRUE when a strip has taken the press, even if nothing came of it, so that it does not
// fall through to the cells. The first match wins, so the divider must be tested before the column
// header it lies on.
BOOL CDovoGridCtrl::PressOnStrips(CPoint point) {
  CRect groupByItem;
  const int grouped = HitTestGroupByBox(point, &groupByItem);
  if (grouped >= 0) {
    m_ptColumnDragPress = point;
    BeginColumnDrag(grouped, groupByItem, TRUE, FALSE);
    return TRUE;
  }
  const int divider = HitTestDivider(point);
  if (divider >= 0) {
    // A divider of a fixed column still consumes the press.
    if (IsPrimaryButtonDown() && m_Columns.IsColumnResizable(divider)) BeginColumnResize(divider);
    return TRUE;
  }
  if (m_bDragSelectionBorder && IsOnSelectionFrame(point)) {
    ArmSelectionDrag(point.x, point.y);
    return TRUE;
  }
  int area = -1;
  const int column = m_Columns.HitTestColumn(point, FALSE, 0, &area);
  if (column >= 0) {
    OnColumnHeaderClick(column, point, area);
    return TRUE;
  }
  if (m_rectSelectAll.PtInRect(point)) {
    OnSelectAllClick();
    return TRUE;
  }
  if (m_bRowHeaderVisible && m_rectRowHeader.PtInRect(point)) {
    CRect rect;
    CDovoGridRow* row = HitTestRowHeader(point, &rect);
    if (row != nullptr && !(m_bSingleSel && IsCaptionRow(row))) OnRowHeaderClick(row, point, rect);
    return TRUE;
  }
  return FALSE;
}

void CDovoGridCtrl::PressInList(CPoint point) {
  CDovoGridItemID id;
  CDovoGridItem* item = nullptr;
  int area = -1;
  CDovoGridRow* row = HitTest(point, id, item, &area);
  if (m_bSingleSel && IsCaptionRow(row)) return;
  // Compared before the selection changes, since SetCurSel below moves m_idLastSel.
  const BOOL changedCell = id != m_idLastSel;
  const BOOL onButton = item != nullptr && item->GetButtonRect().PtInRect(point);
  // A press inside the selection prepares to drag it instead of selecting anew. The expand box, a
  // cell's button and Ctrl used for inverting keep their own meaning.
  if (m_bDragSelection && IsItemInSelection(id) && !(IsCtrlDown() && m_bInvertSelOnCtrl) && !onButton && area != 0) {
    ArmSelectionDrag(point.x, point.y);
    return;
  }
  DWORD mode = GetClickSelectionMode(id);
  if (row != nullptr && id.IsRow()) mode |= SelectionRowSpan;
  if (id.IsColumn()) mode |= SelectionColumnSpan;
  SetCurSelFromMouse(id, mode, item);
  if (id.IsAll() || (id.m_nRow < 0 && id.m_nColumn < 0) || row == nullptr) return;
  EnsureVisible(row, FALSE);

  CDovoGridRow* current = GetCurSel();
  CDovoGridItem* currentItem = GetCurSelItem();
  // The click acts only if the selection really ended up on the cell that was hit.
  if (id != GetCurSelItemID() || current == nullptr || (currentItem == nullptr && area == 2)) return;
  switch (area) {
    case 0:
      current->Expand(!current->IsExpanded());
      break;
    case 1:
      current->OnClickRow(point);
      // OnClickRow has already run, so the drag starts only if the button is still down.
      BeginSelecting();
      break;
    case 2:
      PressCurrentItem(current, currentItem, point, changedCell, onButton);
      break;
    default:
      break;
  }
}

void CDovoGridCtrl::PressCurrentItem(CDovoGridRow* row, CDovoGridItem* item, CPoint point, BOOL changedCell,
                                     BOOL onButton) {
  if (!row->IsEnabled() || !item->IsEnabled()) return;
  // A button, or a grid without multiple selection, has no drag to wait for and gets the click at
  // once. Otherwise the press may become a range selection, so the click is only recorded.
  if (onButton || m_bSingleSel) {
    ClickItem(item, WM_LBUTTONDOWN, point.x, point.y, changedCell, onButton);
    return;
  }
  ArmClickTimer(point, changedCell, FALSE);
  m_bColumnHeaderClick = FALSE;
  m_bRowHeaderClick = FALSE;
  BeginSelecting();
}

void CDovoGridCtrl::OnRButtonDown(UINT nFlags, CPoint point) {
  CDovoWnd::OnRButtonDown(nFlags, point);
  // A right press must not disturb a drag that the left button has begun.
  if (m_nDragColumn >= 0 || m_bTracking || m_bSelecting) return;
  SetFocus();
  if (point.y >= m_rectList.top && HitTestDivider(point) >= 0) return;

  CDovoGridItemID id;
  CDovoGridItem* item = nullptr;
  int area = -1;
  CDovoGridRow* row = HitTest(point, id, item, &area);
  if (IsCaptionRow(row)) return;
  const BOOL alreadySelected = row != nullptr && (item != nullptr ? item->IsSelected() : row->IsSelected());
  // As in PressInList, this has to be read before SetCurSel runs.
  const BOOL changedCell = id != m_idLastSel;
  // A right click inside the selection keeps it for a context menu.
  if (!alreadySelected) {
    m_pSelItemHint = m_bVirtualMode ? nullptr : item;
    SetCurSel(id, GetClickSelectionMode(id), TRUE);
    m_pSelItemHint = nullptr;
  }
  if (row != nullptr) EnsureVisible(row, FALSE);

  CDovoGridRow* current = GetCurSel();
  CDovoGridItem* currentItem = GetCurSelItem();
  if (id != GetCurSelItemID() || current == nullptr || (currentItem == nullptr && area == 2)) return;
  if (area == 1) {
    current->OnRClickRow(point);
  } else if (area == 2) {
    current->OnRClickValue(point, changedCell);
    // The last-selected cell, when the click had to select it again, opens its editor.
    if (current->IsEnabled() && !changedCell && !alreadySelected) RightPressEditor(current, currentItem, point);
  }
}

void CDovoGridCtrl::RightPressEditor(CDovoGridRow* row, CDovoGridItem* item, CPoint point) {
  SetBeginEditReason(kBeginMouse, IsShiftDown(), IsCtrlDown());
  // The click goes on to the value only if an edit really started and the press missed the cell's
  // button.
  if (!EditItem(row, &point) || !row->IsInPlaceEditing() || item->GetButtonRect().PtInRect(point)) return;
  item->OnClickValue(WM_RBUTTONDOWN, point);
}

// Releasing the right button cancels whatever drag is under way: a column move, a column resize or
// a range selection.
void CDovoGridCtrl::OnRButtonUp(UINT nFlags, CPoint point) {
  CDovoWnd::OnRButtonUp(nFlags, point);
  if (m_nDragColumn >= 0) CancelColumnDrag();
  if (m_bTracking) {
    // A position of -1 ends the tracking that BeginColumnResize started with the column's right
    // edge.
    TrackHeader(-1);
    m_bTracking = FALSE;
    ReleaseGridCapture();
  }
  if (m_bSelecting) {
    KillTimer(kClickTimer);
    m_bClickTimer = FALSE;
    m_ptClick = CPoint(0, 0);
    EndSelecting();
  }
}

void CDovoGridCtrl::OnLButtonDblClk(UINT nFlags, CPoint point) {
  CDovoWnd::OnLButtonDblClk(nFlags, point);
  if (m_rectHeader.PtInRect(point)) {
    if (m_nDragColumn >= 0 || m_bTracking || m_bSelecting) return;
    const int divider = HitTestDivider(point);
    if (divider >= 0) OnHeaderDividerDblClick(divider);
    return;
  }
  CRect rowHeader;
  if (CDovoGridRow* row = HitTestRowHeader(point, &rowHeader)) {
    OnRowHeaderDblClick(row, point, rowHeader);
    return;
  }
  CDovoGridRow* current = GetCurSel();
  // The double click counts only on the current row, which the first click of the pair has
  // normally selected.
  if (current == nullptr || !current->GetRect().PtInRect(point)) return;
  if (current->IsGroup()) {
    CDovoGridItemID id;
    CDovoGridItem* item = nullptr;
    int area = -1;
    HitTest(point, id, item, &area);
    // The first click of the pair already toggled the expand box.
    if (area != 0) current->Expand(!current->IsExpanded());
    return;
  }
  if (!current->IsEnabled()) return;
  CDovoGridItem* item = GetCurSelItem();
  // Fetched before EditItem, so it is set only if the item already had an editor window.
  CWnd* openEditor = item != nullptr ? item->GetInPlaceWnd() : nullptr;
  SetBeginEditReason(kBeginDoubleClick);
  if (EditItem(current, nullptr) && current->IsInPlaceEditing() && openEditor != nullptr &&
      openEditor->GetSafeHwnd() != nullptr) {
    // The editor receives a press and release of its own first; the selection is applied
    // afterwards, so that this click cannot undo it.
    openEditor->SendMessage(WM_LBUTTONDOWN, 0, 0);
    openEditor->SendMessage(WM_LBUTTONUP, 0, 0);
    ApplyEditSelection(GetEditSelectionMode(GetCurSelItem(), kBeginDoubleClick));
  }
  current->OnDblClk(point);
}

// Chooses the pointer shape in the order in which a press would be handled: divider, selection
// frame, then the cell itself. Returning TRUE keeps the default handling from replacing the
// cursor.
BOOL CDovoGridCtrl::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
  if (nHitTest != HTCLIENT) return CDovoWnd::OnSetCursor(pWnd, nHitTest, message);
  CPoint point;
  ::GetCursorPos(&point);
  ScreenToClient(&point);
  if (!m_rectList.PtInRect(point) && !m_rectHeader.PtInRect(point)) {
    return CDovoWnd::OnSetCursor(pWnd, nHitTest, message);
  }
  const int divider = HitTestDivider(point);
  // A column of zero width shows no resize cursor, although pressing its divider can still start a
  // resize.
  if (divider >= 0 && m_Columns.IsColumnResizable(divider) && m_Columns.GetColumnWidth(divider) > 0) {
    ::SetCursor(dovoGlobalData.m_cursorSplitHorz);
    return TRUE;
  }
  if (m_bDragSelectionBorder && IsOnSelectionFrame(point)) {
    ::SetCursor(::LoadCursor(nullptr, IDC_SIZEALL));
    return TRUE;
  }
  CDovoGridItemID id;
  CDovoGridItem* item = nullptr;
  int area = -1;
  HitTest(point, id, item, &area);
  // A cell that may be dragged away, or its button, keeps the arrow.
  const bool draggable = m_bDragSelection && IsItemInSelection(id);
  // Only a cell's value area may set a cursor of its own.
  if (area == 2 && item != nullptr && !draggable && !item->GetButtonRect().PtInRect(point) &&
      item->OnSetCursor(point)) {
    return TRUE;
  }
  return CDovoWnd::OnSetCursor(pWnd, nHitTest, message);
}

void CDovoGridCtrl::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent == kClickTimer) {
    // Windows timers repeat until killed, so this makes the click timer fire once per press.
    KillTimer(kClickTimer);
    m_bClickTimer = FALSE;
    m_ptClick = CPoint(0, 0);
    ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
  }
  CDovoWnd::OnTimer(nIDEvent);
}
