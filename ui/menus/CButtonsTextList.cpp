#include "ui/menus/CButtonsTextList.h"

#include <afxole.h>

#include <algorithm>

#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarButton.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoToolbarDropSource.h"

BEGIN_MESSAGE_MAP(CButtonsTextList, CListBox)
ON_WM_LBUTTONDOWN()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace {

const int kCellMargin = 6;
// The application's cursor of a button being dragged off a list.
const UINT kDragCursor = 16133;

}  // namespace

void CButtonsTextList::PreSubclassWindow() {
  CListBox::PreSubclassWindow();
  const CSize image = CDovoToolBar::GetMenuImageSize();
  m_sizeButton = CSize(image.cx + kCellMargin, image.cy + kCellMargin);
  m_sizeButton.cy = std::max(m_sizeButton.cy, static_cast<LONG>(dovoGlobalData.m_textHeight));
}

void CButtonsTextList::MeasureItem(LPMEASUREITEMSTRUCT lpMIS) {
  lpMIS->itemHeight = std::max(lpMIS->itemHeight, static_cast<UINT>(m_sizeButton.cy));
}

void CButtonsTextList::DrawItem(LPDRAWITEMSTRUCT lpDIS) {
  if (lpDIS->itemID == static_cast<UINT>(-1)) return;
  auto* button = reinterpret_cast<CDovoToolbarButton*>(lpDIS->itemData);
  if (button == nullptr) return;
  CDC* pDC = CDC::FromHandle(lpDIS->hDC);
  const CRect rect(lpDIS->rcItem);
  CString row;
  GetText(static_cast<int>(lpDIS->itemID), row);
  // The button shows the row's string while it paints, then gets its own back.
  const CString ownText = button->m_strText;
  button->m_strText = row;
  CDovoVisualManager::GetInstance()->OnFillCommandsListBackground(pDC, rect);
  const UINT selectedFocused = ODS_SELECTED | ODS_FOCUS;
  button->OnDrawOnCustomizeList(pDC, rect, (lpDIS->itemState & selectedFocused) == selectedFocused);
  button->m_strText = ownText;
}

BOOL CButtonsTextList::OnEraseBkgnd(CDC* pDC) {
  CRect rectClient;
  GetClientRect(rectClient);
  CDovoVisualManager::GetInstance()->OnFillCommandsListBackground(pDC, rectClient);
  return TRUE;
}

void CButtonsTextList::OnLButtonDown(UINT nFlags, CPoint point) {
  CListBox::OnLButtonDown(nFlags, point);
  const int row = GetCurSel();
  CRect rectRow;
  if (row < 0 || GetItemRect(row, rectRow) == LB_ERR || !rectRow.PtInRect(point)) return;
  // Ends the list's own mouse tracking before the drag takes the mouse.
  SendMessage(WM_LBUTTONUP, nFlags, MAKELPARAM(point.x, point.y));
  DragButton(row);
}

void CButtonsTextList::DragButton(int row) {
  auto* button = reinterpret_cast<CDovoToolbarButton*>(GetItemDataPtr(row));
  if (button == nullptr || button == reinterpret_cast<CDovoToolbarButton*>(-1)) return;
  // Reference counted: OLE may hold the source a little longer than the drag.
  COleDataSource* source = new COleDataSource;
  // The 1 travels with the drag: the receiving bar shows the button as an image.
  button->m_dwdItemData = 1;
  const BOOL prepared = button->PrepareDrag(*source);
  button->m_dwdItemData = 0;
  if (prepared) {
    ::SetCursor(AfxGetApp()->LoadCursor(kDragCursor));
    CRect rectStart;
    GetItemRect(row, rectStart);
    ClientToScreen(rectStart);
    CDovoToolbarDropSource& dropSource = CDovoToolBar::GetDropSource();
    dropSource.m_bDragStarted = FALSE;
    source->DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE, rectStart, &dropSource);
  }
  source->InternalRelease();
}
