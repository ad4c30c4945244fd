/*
 * Decides where an item dragged over a popup menu's bar would go, draws the mark for it and
 * refuses some drags. FindDropIndex relies on the items running from top to bottom in list order,
 * and gives both the index and the mark's rectangle. A palette gets neither.
 */
#include <afxole.h>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"

namespace {

// The insertion mark is this high, centred on the line between two items.
constexpr int kMarkHeight = 6;

CRect MarkAt(int left, int right, int line) {
  // A line at 50 gives a mark from 47 to 53.
  return CRect(left, line - kMarkHeight / 2, right, line + kMarkHeight / 2);
}

}  // namespace

int CDovoPopupMenuBar::FindDropIndex(CPoint point, CRect& rectDrag) const {
  rectDrag.SetRectEmpty();
  if (m_bPaletteMode) return -1;
  CRect client;
  GetClientRect(client);
  if (GetCount() == 0) {
    rectDrag = CRect(client.left, client.top, client.right, client.top + kMarkHeight);
    return 0;
  }
  int index = 0;
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr; ++index) {
    const CRect& item = m_Buttons.GetNext(position)->m_rect;
    if (point.y < item.top) {
      rectDrag = MarkAt(client.left, client.right, item.top);
      return index;
    }
    if (point.y <= item.bottom) {
      // The nearer edge wins and a tie goes above: in an item from 20 to 40, y 30 inserts before
      // it and y 31 after it.
      const BOOL below = item.bottom - point.y < point.y - item.top;
      rectDrag = MarkAt(item.left, item.right, below ? item.bottom : item.top);
      return below ? index + 1 : index;
    }
  }
  rectDrag = MarkAt(client.left, client.right, client.bottom);
  // Below the last item the index equals the item count, so the drop appends.
  return index;
}

// Two lines across, closed at each end by two shorter upright strokes.
void CDovoPopupMenuBar::DrawDragMarker(CDC* pDC) {
  if (m_bPaletteMode) return;
  if (m_markerPen.GetSafeHandle() == nullptr) m_markerPen.CreatePen(PS_SOLID, 1, dovoGlobalData.m_colorBtnText);
  CPen* oldPen = pDC->SelectObject(&m_markerPen);
  const CRect& mark = m_dropMarkRect;
  // A mark from 47 to 53 gets its lines at 49 and 50.
  const int middle = mark.top + mark.Height() / 2;
  for (const int y : {middle - 1, middle}) {
    pDC->MoveTo(mark.left, y);
    pDC->LineTo(mark.right, y);
  }
  // LineTo leaves out its end point, so in a mark 6 high the outer strokes cover 6 pixels and the
  // inner ones 4.
  for (int inset = 0; inset < 2; ++inset) {
    pDC->MoveTo(mark.left + inset, mark.top + inset);
    pDC->LineTo(mark.left + inset, mark.bottom - inset);
    pDC->MoveTo(mark.right - 1 - inset, mark.top + inset);
    pDC->LineTo(mark.right - 1 - inset, mark.bottom - inset);
  }
  pDC->SelectObject(oldPen);
}

// A menu cannot be moved into itself: only a copy of the button that holds
// it may land here.
DROPEFFECT CDovoPopupMenuBar::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
  const CDovoPopupMenu* menu = GetParentMenu();
  CDovoToolbarMenuButton* opener = menu != nullptr ? menu->m_pParentBtn : nullptr;
  const auto* openerBar = opener != nullptr ? dynamic_cast<CDovoToolBar*>(opener->m_pWndParent) : nullptr;
  // Without Ctrl the drag is a move.
  if ((dwKeyState & MK_CONTROL) == 0 && openerBar != nullptr && openerBar->m_pDraggedButton == opener) {
    return DROPEFFECT_NONE;
  }
  return CDovoToolBar::OnDragOver(pDataObject, dwKeyState, point);
}
