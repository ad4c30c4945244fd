/*
 * Keeps the buttons, the selection and the scroll position of the grid. Mouse, arrow keys and
 * calls from the owner all lead to SelectButton, which repaints the cells, scrolls the choice into
 * view and then notifies the parent. RebuildLocations stores each cell in the button's m_rect, and
 * ScrolledRect turns that into window coordinates for hit testing and painting. Call SetImages
 * before AddButton, because it sets the cell size used by the layout and empties the list.
 */
#include "ui/menus/CButtonsList.h"

#include <afxole.h>

#include <algorithm>

#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarButton.h"
#include "ui/foundation/CDovoToolBarImages.h"

BEGIN_MESSAGE_MAP(CButtonsList, CButton)
ON_WM_ERASEBKGND()
ON_WM_LBUTTONDOWN()
ON_WM_VSCROLL()
ON_WM_ENABLE()
ON_WM_SYSCOLORCHANGE()
ON_WM_SIZE()
ON_WM_CTLCOLOR()
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

void CButtonsList::SetImages(CDovoToolBarImages* pImages) {
  m_pImages = pImages;
  const CSize image = pImages != nullptr ? pImages->GetImageSize() : CSize(0, 0);
  // Images of 16 by 15 give cells of 22 by 22; without a strip a cell is 6 by 7.
  m_sizeButton = CSize(image.cx + 6, image.cy + 7);
  RemoveButtons();
}

void CButtonsList::AddButton(CDovoToolbarButton* pButton) {
  m_Buttons.AddTail(pButton);
  pButton->OnChangeParentWnd(this);
  // Lays out the whole list again for each button added. Before the window exists this does
  // nothing, and DrawItem makes up for it.
  RebuildLocations();
  // Controls of the buttons are shown, never used, in the list.
  if (HWND embedded = pButton->GetHwnd()) ::EnableWindow(embedded, FALSE);
}

void CButtonsList::RemoveButtons() {
  // Goes first, while the selected button is still listed: its old cell is invalidated and the
  // parent hears of the change before any button leaves.
  SelectButton(static_cast<CDovoToolbarButton*>(nullptr));
  while (!m_Buttons.IsEmpty()) m_Buttons.RemoveHead()->OnChangeParentWnd(nullptr);
  // The next layout starts unscrolled.
  m_iScrollOffset = 0;
  m_iScrollTotal = 0;
  m_iScrollPage = 0;
  if (m_wndScrollBar.GetSafeHwnd() != nullptr) {
    m_wndScrollBar.EnableScrollBar(ESB_DISABLE_BOTH);
    m_wndScrollBar.SetScrollRange(0, 0);
  }
}

void CButtonsList::SelectButton(CDovoToolbarButton* pButton) {
  // Leaving here without a notification also keeps a parent that selects the current button again
  // from being called in a loop.
  if (pButton == m_pSelButton) {
    RedrawSelection();
    return;
  }
  CDovoToolbarButton* pOld = m_pSelButton;
  // Set before the parent is told, because its handler reads m_pSelButton. Without a window the
  // choice is stored and nobody is notified.
  m_pSelButton = pButton;
  if (GetSafeHwnd() == nullptr) return;
  // Both cells are invalidated at the present scroll position, so this precedes the scrolling.
  InvalidateCell(pOld);
  InvalidateCell(pButton);
  ScrollSelectionIntoView();
  // Paints the new selection at once, before the parent's handler, which may take long.
  UpdateWindow();
  NotifyParent();
}

BOOL CButtonsList::SelectButton(int iImage) {
  if (iImage < 0) {
    SelectButton(static_cast<CDovoToolbarButton*>(nullptr));
    return TRUE;
  }
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr;) {
    CDovoToolbarButton* pButton = m_Buttons.GetNext(position);
    if (pButton->GetImage() == iImage) {
      SelectButton(pButton);
      return TRUE;
    }
  }
  return FALSE;
}

// MFC asks this for the control behind a window's scroll bar; here that is the child
// m_wndScrollBar, once it exists.
CScrollBar* CButtonsList::GetScrollBarCtrl(int nBar) const {
  if (nBar != SB_VERT || m_wndScrollBar.GetSafeHwnd() == nullptr) return nullptr;
  return const_cast<CScrollBar*>(&m_wndScrollBar);
}

CRect CButtonsList::ScrolledRect(const CDovoToolbarButton& button) const {
  CRect rect = button.m_rect;
  // A cell whose top is 40 in the list stands at 13 when the offset is 27.
  rect.OffsetRect(0, -m_iScrollOffset);
  return rect;
}

void CButtonsList::RedrawSelection() {
  if (m_pSelButton == nullptr || GetSafeHwnd() == nullptr) return;
  CRect cell = ScrolledRect(*m_pSelButton);
  cell.InflateRect(2, 2);
  InvalidateRect(cell);
  UpdateWindow();
}

void CButtonsList::InvalidateCell(const CDovoToolbarButton* pButton) {
  if (pButton == nullptr) return;
  CRect cell = ScrolledRect(*pButton);
  cell.InflateRect(2, 2);
  CRect client;
  GetClientRect(client);
  // A cell scrolled out of view leaves an empty rectangle, which invalidates nothing.
  cell.IntersectRect(cell, client);
  InvalidateRect(cell);
}

void CButtonsList::ScrollSelectionIntoView() {
  if (m_pSelButton == nullptr) return;
  CRect client;
  GetClientRect(client);
  // A cell cut by either edge counts as out of view too, so that the first
  // and last rows come wholly into view.
  const CRect cell = ScrolledRect(*m_pSelButton);
  if (cell.top >= client.top && cell.bottom <= client.bottom) return;
  // Puts the bottom of the cell at the bottom of the window: a bottom of 133 in a height of 100
  // gives 33. A bottom of 27 gives -73, which ScrollTo raises to 0.
  ScrollTo(m_pSelButton->m_rect.bottom - client.Height());
  Invalidate();
}

void CButtonsList::ScrollTo(int offset) {
  // The offset stays within 0 and m_iScrollTotal, so callers may pass values beyond either end.
  // The total must not be negative.
  m_iScrollOffset = std::clamp(offset, 0, m_iScrollTotal);
  if (m_wndScrollBar.GetSafeHwnd() != nullptr) m_wndScrollBar.SetScrollPos(m_iScrollOffset);
}

void CButtonsList::NotifyParent() {
  CWnd* parent = GetParent();
  if (parent == nullptr) return;
  // SendMessage waits, so the parent's handler has finished by the time SelectButton returns.
  parent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), BN_CLICKED), reinterpret_cast<LPARAM>(m_hWnd));
}

// The gaps between cells belong to no button; a click there gives null and leaves the selection as
// it is.
CDovoToolbarButton* CButtonsList::HitTest(CPoint point) const {
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr;) {
    CDovoToolbarButton* pButton = m_Buttons.GetNext(position);
    if (ScrolledRect(*pButton).PtInRect(point)) return pButton;
  }
  return nullptr;
}

void CButtonsList::OnLButtonDown(UINT /*nFlags*/, CPoint point) {
  // Takes the focus so that the arrow keys work next. The base handler is not called, so the
  // standard button does not add a BN_CLICKED of its own when the mouse is released.
  SetFocus();
  CDovoToolbarButton* pButton = HitTest(point);
  if (pButton == nullptr) return;
  // The parent's handler runs inside this call, and the button is used again below, so with
  // dragging on the handler must not delete it.
  SelectButton(pButton);
  if (m_bEnableDrag) DragButton(*pButton);
}

void CButtonsList::DragButton(CDovoToolbarButton& button) {
  // Reference counted: OLE may hold the source a little longer than the drag.
  COleDataSource* source = new COleDataSource;
  // The 1 travels with the drag: the receiving bar shows the button as an image.
  button.m_dwdItemData = 1;
  const BOOL prepared = button.PrepareDrag(*source);
  // Reset as soon as the data is prepared, so the mark does not stay on the listed button.
  button.m_dwdItemData = 0;
  if (prepared) source->DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK);
  source->InternalRelease();
}

void CButtonsList::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  // Up and Left do the same, as do Down and Right: the keys follow the order of the list, not the
  // rows.
  const BOOL back = nChar == VK_LEFT || nChar == VK_UP;
  const BOOL forward = nChar == VK_RIGHT || nChar == VK_DOWN;
  if (nChar != VK_HOME && nChar != VK_END && !back && !forward) {
    CButton::OnKeyDown(nChar, nRepCnt, nFlags);
    return;
  }
  if (m_Buttons.IsEmpty()) return;
  // With nothing selected, each handled key but End starts at the first button.
  if (nChar == VK_HOME || (m_pSelButton == nullptr && nChar != VK_END)) {
    SelectButton(m_Buttons.GetHead());
    return;
  }
  if (nChar == VK_END) {
    SelectButton(m_Buttons.GetTail());
    return;
  }
  POSITION position = m_Buttons.Find(m_pSelButton);
  if (position == nullptr) return;
  if (back) {
    // Called to move the position, the returned button being ignored. Past either end the position
    // becomes null and the selection stays.
    m_Buttons.GetPrev(position);
  } else {
    m_Buttons.GetNext(position);
  }
  if (position != nullptr) SelectButton(m_Buttons.GetAt(position));
}

void CButtonsList::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* /*pScrollBar*/) {
  // At least 5 because of the row gap, so the division below is sound even before SetImages.
  const int step = RowStep();
  int offset = m_iScrollOffset;
  switch (nSBCode) {
    case SB_LINEUP:
      offset -= step;
      break;
    case SB_LINEDOWN:
      offset += step;
      break;
    case SB_PAGEUP:
      offset -= step * m_iScrollPage;
      break;
    case SB_PAGEDOWN:
      offset += step * m_iScrollPage;
      break;
    case SB_THUMBPOSITION:
      // Rounds to the nearest row: with a step of 27, position 40 gives 53 / 27 = 1 row, or 27,
      // while 41 gives 2 rows, or 54.
      offset = (static_cast<int>(nPos) + step / 2) / step * step;
      break;
    case SB_TOP:
      offset = 0;
      break;
    case SB_BOTTOM:
      offset = m_iScrollTotal;
      break;
    default:
      // Tracking messages end here, so the cells move when the thumb is let go, not while it is
      // dragged.
      return;
  }
  const int old = m_iScrollOffset;
  ScrollTo(offset);
  // ScrollTo may have held the offset at an end; then there is nothing to repaint.
  if (m_iScrollOffset == old) return;
  CRect cells;
  GetClientRect(cells);
  // Leaves the scroll bar and the border out of the repaint, since they do not move.
  cells.right -= ::GetSystemMetrics(SM_CXVSCROLL) + 2;
  cells.DeflateRect(1, 1);
  InvalidateRect(cells);
}

void CButtonsList::OnSize(UINT nType, int cx, int cy) {
  CButton::OnSize(nType, cx, cy);
  // Reset before the layout, which subtracts the offset from the rectangles it stores.
  m_iScrollOffset = 0;
  if (m_wndScrollBar.GetSafeHwnd() != nullptr) m_wndScrollBar.SetScrollPos(0);
  RebuildLocations();
}

void CButtonsList::OnEnable(BOOL bEnable) {
  CButton::OnEnable(bEnable);
  // Erases too, because OnEraseBkgnd picks its brush by the enabled state.
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CButtonsList::OnSysColorChange() {
  CButton::OnSysColorChange();
  // The strip is reloaded before the redraw, so the cells are painted with the new images.
  if (m_pImages != nullptr) m_pImages->Reload();
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

HBRUSH CButtonsList::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  const HWND control = pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr;
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr && control != nullptr;) {
    CDovoToolbarButton* pButton = m_Buttons.GetNext(position);
    const HWND embedded = pButton->GetHwnd();
    // The message may come from the button's control or from a child inside it, such as the edit
    // field of a combo box. If the button gives no brush, the search goes on and ends at the
    // default.
    if (embedded == nullptr || (embedded != control && !::IsChild(embedded, control))) continue;
    if (HBRUSH brush = pButton->OnCtlColor(pDC, nCtlColor)) return brush;
  }
  return CButton::OnCtlColor(pDC, pWnd, nCtlColor);
}
