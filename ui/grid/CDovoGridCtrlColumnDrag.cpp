/*
 * Starts, ends and cancels a press on a column item, which may turn into a drag. BeginColumnDrag
 * records the column and where it came from and captures the mouse; m_nDragColumn is -1 while no
 * press is under way. EndColumnDrag copies this state, clears it through CancelColumnDrag and then
 * treats the release as a click or a drop.
 */
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoHeaderItemDragWnd.h"
#include "ui/grid/CDovoHeaderItemDropWnd.h"
#include "ui/grid/GridColumnDrop.h"

namespace {

// Header flags: header items may be dragged; a click sorts.
const DWORD kHeaderDragColumns = 0x01;
const DWORD kHeaderSortByClick = 0x04;

bool IsPrimaryButtonDown() {
  // GetAsyncKeyState reports the physical buttons, so the swap setting has to be applied by hand;
  // the top bit means the button is down right now.
  return (::GetAsyncKeyState(::GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON) & 0x8000) != 0;
}

}  // namespace

BOOL CDovoGridCtrl::BeginColumnDrag(int column, const CRect& rect, BOOL fromGroupByBox, BOOL fromChooser) {
  if (!IsPrimaryButtonDown()) return FALSE;
  // With dragging off, a press is still taken when a click sorts, but only on a header item.
  const BOOL clickSorts = (m_dwHeaderFlags & kHeaderSortByClick) != 0 && !fromGroupByBox && !fromChooser;
  if ((m_dwHeaderFlags & kHeaderDragColumns) == 0 && !clickSorts) return FALSE;
  m_nDragColumn = column;
  m_bDragGroupItem = fromGroupByBox;
  m_bDragFromChooser = fromChooser;
  RedrawWindow(rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  // The repaint above needs client coordinates; the drag image is later created from this
  // rectangle in screen coordinates.
  m_rectColumnDrag = rect;
  ClientToScreen(m_rectColumnDrag);
  SetCapture();
  return TRUE;
}

// The release drops the column where the pointer is; a release that never
// became a drag is a click on the item.
BOOL CDovoGridCtrl::EndColumnDrag(int x, int y, BOOL apply) {
  if (m_nDragColumn < 0) return FALSE;
  const int column = m_nDragColumn;
  const BOOL fromGroupByBox = m_bDragGroupItem;
  const BOOL fromChooser = m_bDragFromChooser;
  const BOOL dragged = m_pWndHeaderDrag != nullptr;
  GridColumnDrop drop;
  // The target has to be found before CancelColumnDrag, which resets the origin flags that
  // GetColumnDropTarget reads.
  if (apply) drop = GetColumnDropTarget(column, CPoint(x, y));
  CancelColumnDrag();
  if (!apply) return TRUE;
  const BOOL clickOnly = !fromGroupByBox && !fromChooser && (m_dwHeaderFlags & kHeaderSortByClick) != 0 &&
                         (m_dwHeaderFlags & kHeaderDragColumns) == 0;
  // With reordering off, a release sorts at once wherever the pointer is. If the flags allow
  // sorting but no dragging, DropColumn decides instead, and there the release must hit the same
  // header item to sort.
  if (!m_bColumnReorder && !clickOnly) {
    NotifyColumnClick(column);
    ToggleSortColumn(column);
    return TRUE;
  }
  return DropColumn(column, drop, fromGroupByBox, fromChooser, dragged);
}

void CDovoGridCtrl::CancelColumnDrag() {
  DestroyColumnDragWindows();
  m_nDragColumn = -1;
  m_bDragGroupItem = FALSE;
  m_bDragFromChooser = FALSE;
  RedrawWindow(m_rectHeader, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  ReleaseGridCapture();
}

void CDovoGridCtrl::DestroyColumnDragWindows() {
  // Both windows delete themselves with their windows.
  if (m_pWndHeaderDrag != nullptr) m_pWndHeaderDrag->DestroyWindow();
  m_pWndHeaderDrag = nullptr;
  if (m_pWndHeaderDrop != nullptr) m_pWndHeaderDrop->DestroyWindow();
  m_pWndHeaderDrop = nullptr;
}

CWnd* CDovoGridCtrl::GetColumnDragWnd() const { return m_pWndHeaderDrag; }

CWnd* CDovoGridCtrl::GetColumnDropWnd() const { return m_pWndHeaderDrop; }
