/*
 * Keeps the rows of a dock bar stacked along its thickness. When a visible row is added, removed
 * or resized, or a row is shown or hidden, the rows after it in m_lstRows move by the same amount
 * and ResizeDockBar changes the dock bar's own window to match. List order is therefore also the
 * order of the offsets, and hidden rows add nothing to them.
 */
#include "ui/bars/CDovoControlBar.h"
#include "ui/docking/CDovoDockBar.h"

// The new row is in no list yet, so the caller has to store it. A row whose window cannot be made
// is deleted here.
CDovoDockBarRow* CDovoDockBar::CreateRow(CDovoDockBar* dockBar, int offset, int extent) {
  auto* row = new CDovoDockBarRow(dockBar, dockBar->GetCurrentAlignment(), offset, extent);
  if (!row->Create()) {
    delete row;
    return nullptr;
  }
  return row;
}

// A null position appends. The offset is the sum of the visible extents ahead: with rows of 20 and
// 30 and a hidden one of 25 before the position, the new row starts at 50.
CDovoDockBarRow* CDovoDockBar::AddRow(POSITION position, int extent) {
  int offset = 0;
  for (POSITION current = m_lstRows.GetHeadPosition(); current != position;) {
    const CDovoDockBarRow* row = m_lstRows.GetNext(current);
    if (row->IsVisible()) offset += row->GetExtent();
  }
  ResizeDockBar(extent, TRUE);
  CDovoDockBarRow* row = CreateRow(this, offset, extent);
  if (row == nullptr) return nullptr;
  if (position == nullptr) {
    m_lstRows.AddTail(row);
  } else {
    OnInsertRow(m_lstRows.InsertBefore(position, row));
  }
  return row;
}

void CDovoDockBar::OnInsertRow(POSITION position) {
  const CDovoDockBarRow* row = m_lstRows.GetAt(position);
  // Steps past the new row, which was created at its final offset and must not move.
  m_lstRows.GetNext(position);
  MoveRowsFrom(position, row->GetExtent());
}

// Deletes the row, so the caller's pointer is dead after TRUE. A row that is not listed is left
// alone.
BOOL CDovoDockBar::RemoveRow(CDovoDockBarRow* row) {
  POSITION position = m_lstRows.Find(row);
  if (position == nullptr) return FALSE;
  // A hidden row takes no room in the dock bar, so there is none to give back.
  if (row->IsVisible()) ResizeDockBar(-row->GetExtent(), TRUE);
  // Has to come before RemoveAt, because it reads the extent and the following rows through this
  // position.
  OnRemoveRow(position, FALSE);
  m_lstRows.RemoveAt(position);
  delete row;
  return TRUE;
}

void CDovoDockBar::OnRemoveRow(POSITION position, BOOL /*force*/) {
  const CDovoDockBarRow* row = m_lstRows.GetAt(position);
  if (!row->IsVisible()) return;
  m_lstRows.GetNext(position);
  MoveRowsFrom(position, -row->GetExtent());
}

// Hidden rows move as well, which keeps their offsets right for when they are shown. A null
// position, meaning no row follows, does nothing.
void CDovoDockBar::MoveRowsFrom(POSITION position, int delta) {
  while (position != nullptr) m_lstRows.GetNext(position)->Move(delta);
}

// Returns the change applied to the dock bar, or 0 when refused. Shrinking a row from 40 to 25 is
// refused if its bars need 30; growing is not checked.
int CDovoDockBar::ResizeRow(CDovoDockBarRow* row, int newExtent, BOOL adjustLayout) {
  const int delta = newExtent - row->GetExtent();
  if (delta < 0 && !row->IsEmpty()) {
    const CSize bars = row->CalcFixedLayout(TRUE, row->IsHorizontal());
    if (newExtent < Thickness(bars)) return 0;
  }
  // The change the row reports, not the one asked for, goes on to the dock bar.
  const int change = ResizeRowBy(row, delta);
  ResizeDockBar(change, adjustLayout);
  return change;
}

int CDovoDockBar::ResizeRowBy(CDovoDockBarRow* row, int delta) {
  const int change = row->ChangeExtent(delta);
  // A hidden row takes no room, so neither the rows after it nor the dock bar change.
  if (!row->IsVisible()) return 0;
  // The row must be listed here, since the position is used without a test.
  POSITION position = m_lstRows.Find(row);
  m_lstRows.GetNext(position);
  MoveRowsFrom(position, change);
  return change;
}

// Makes or closes the gap for the row, but does not switch the row's own visibility. Each call
// adds or subtracts the full extent, so call it once per actual change.
void CDovoDockBar::ShowRow(CDovoDockBarRow* row, BOOL show, BOOL adjustLayout) {
  POSITION position = m_lstRows.Find(row);
  if (position == nullptr) return;
  OnShowRow(position, show);
  ResizeDockBar(show ? row->GetExtent() : -row->GetExtent(), adjustLayout);
}

void CDovoDockBar::OnShowRow(POSITION position, BOOL show) {
  const int extent = m_lstRows.GetAt(position)->GetExtent();
  m_lstRows.GetNext(position);
  MoveRowsFrom(position, show ? extent : -extent);
}

// Swaps two rows only if no visible row lies between them. With A of 20 at offset 0 and B of 30 at
// 20, B moves by -20 to 0 and A by 30 to 30; the sum stays 50, so the dock bar is not resized.
void CDovoDockBar::SwapRows(CDovoDockBarRow* rowA, CDovoDockBarRow* rowB) {
  POSITION positionA = m_lstRows.Find(rowA);
  POSITION positionB = m_lstRows.Find(rowB);
  if (positionA == nullptr || positionB == nullptr) return;
  // GetNextVisibleRow changes the position it is given, so the two searches work on copies and
  // positionA stays usable for SetAt.
  POSITION next = positionA;
  POSITION previous = positionA;
  const BOOL aBeforeB = GetNextVisibleRow(next, TRUE) == rowB;
  if (!aBeforeB && GetNextVisibleRow(previous, FALSE) != rowB) return;
  m_lstRows.SetAt(positionA, rowB);
  m_lstRows.SetAt(positionB, rowA);
  // The first of the two moves away from the dock bar's top (left) side by
  // the other's extent, the second toward it by the first's.
  if (aBeforeB) {
    rowB->Move(-rowA->GetExtent());
    rowA->Move(rowB->GetExtent());
  } else {
    rowB->Move(rowA->GetExtent());
    rowA->Move(-rowB->GetExtent());
  }
  SaveBarRects();
}

// Takes a screen point. The flag has a meaning only with a null result: TRUE for a point above a
// horizontal dock bar or left of a vertical one.
CDovoDockBarRow* CDovoDockBar::RowFromPoint(CPoint point, BOOL& before) const {
  before = FALSE;
  for (POSITION position = m_lstRows.GetHeadPosition(); position != nullptr;) {
    CDovoDockBarRow* row = m_lstRows.GetNext(position);
    if (row->IsVisible() && row->GetRowRect().PtInRect(point)) return row;
  }
  CRect window;
  GetWindowRect(window);
  before = IsHorizontal() ? point.y < window.top : point.x < window.left;
  return nullptr;
}

CDovoDockBarRow* CDovoDockBar::RowFromClientPoint(const CRect& rect) const {
  CPoint point = rect.TopLeft();
  ClientToScreen(&point);
  BOOL before = FALSE;
  return RowFromPoint(point, before);
}

CDovoDockBarRow* CDovoDockBar::FindRowByBar(const CDovoBaseControlBar* bar) const {
  for (POSITION position = m_lstRows.GetHeadPosition(); position != nullptr;) {
    CDovoDockBarRow* row = m_lstRows.GetNext(position);
    if (row->m_lstControlBars.Find(const_cast<CDovoBaseControlBar*>(bar)) != nullptr) return row;
  }
  return nullptr;
}

// Hidden rows count too. A row that is not listed gives 0, the same as the first row.
int CDovoDockBar::GetRowIndex(const CDovoDockBarRow* row) const {
  int index = 0;
  for (POSITION position = m_lstRows.GetHeadPosition(); position != nullptr; ++index) {
    if (m_lstRows.GetNext(position) == row) return index;
  }
  return 0;
}

// A null position starts at the head or tail; any other is stepped off first, so the row it names
// is not returned. On return it marks the row found, or is null at the end.
CDovoDockBarRow* CDovoDockBar::GetNextVisibleRow(POSITION& position, BOOL forward) const {
  if (position == nullptr) {
    position = forward ? m_lstRows.GetHeadPosition() : m_lstRows.GetTailPosition();
  } else if (forward) {
    m_lstRows.GetNext(position);
  } else {
    m_lstRows.GetPrev(position);
  }
  while (position != nullptr) {
    CDovoDockBarRow* row = m_lstRows.GetAt(position);
    if (row->IsVisible()) return row;
    if (forward) {
      m_lstRows.GetNext(position);
    } else {
      m_lstRows.GetPrev(position);
    }
  }
  return nullptr;
}

// Moves the edge that faces the frame's interior and leaves the outer one in place: for a
// right-hand dock bar with its left edge at 500, a delta of 30 gives 470.
void CDovoDockBar::ResizeDockBar(int delta, BOOL adjustLayout) {
  CWnd* parent = GetParent();
  if (GetSafeHwnd() == nullptr || parent == nullptr) return;
  CRect rect;
  GetWindowRect(rect);
  // MoveWindow takes a child's rectangle in the parent's client coordinates, not in screen ones.
  parent->ScreenToClient(rect);
  switch (GetCurrentAlignment()) {
    case CBRS_ALIGN_RIGHT:
      rect.left -= delta;
      break;
    case CBRS_ALIGN_LEFT:
      rect.right += delta;
      break;
    case CBRS_ALIGN_BOTTOM:
      rect.top -= delta;
      break;
    default:
      rect.bottom += delta;
      break;
  }
  MoveWindow(rect, TRUE, nullptr);
  if (adjustLayout) AdjustFrameLayout();
}
