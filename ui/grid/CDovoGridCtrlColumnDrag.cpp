#include "ui/grid/CDovoGridCtrl.h"

namespace {

// Header flags: header items may be dragged; a click sorts.
const DWORD kHeaderDragColumns = 0x01;
const DWORD kHeaderSortByClick = 0x04;

bool IsPrimaryButtonDown() {
  return (::GetAsyncKeyState(::GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON) & 0x8000) != 0;
}

}  // namespace

BOOL CDovoGridCtrl::BeginColumnDrag(int column, const CRect& rect, BOOL fromGroupByBox, BOOL fromChooser) {
  if (!IsPrimaryButtonDown()) return FALSE;
  const BOOL clickSorts = (m_dwHeaderFlags & kHeaderSortByClick) != 0 && !fromGroupByBox && !fromChooser;
  if ((m_dwHeaderFlags & kHeaderDragColumns) == 0 && !clickSorts) return FALSE;
  m_nDragColumn = column;
  m_bDragGroupItem = fromGroupByBox;
  m_bDragFromChooser = fromChooser;
  RedrawWindow(rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  SetCapture();
  return TRUE;
}

// A release on the pressed header item is a click; one in the group-by box
// groups by the column.
BOOL CDovoGridCtrl::EndColumnDrag(int x, int y, BOOL apply) {
  if (m_nDragColumn < 0) return FALSE;
  const int column = m_nDragColumn;
  const BOOL fromHeader = !m_bDragGroupItem && !m_bDragFromChooser;
  m_bDragGroupItem = FALSE;
  m_bDragFromChooser = FALSE;
  CancelColumnDrag();
  if (!apply) return TRUE;
  const CPoint point(x, y);
  if (m_bGroupByBox && GetGroupByBoxRect().PtInRect(point)) {
    const int position = GetGroupByInsertPos(point);
    if (position >= 0) InsertGroupColumn(position, column);
  } else if (fromHeader && m_rectHeader.PtInRect(point) && m_Columns.HitTestColumn(point) == column) {
    ToggleSortColumn(column);
  }
  return TRUE;
}
