/*
 * Sorts mouse messages between this bar and other menu bars. A point outside the client area is
 * sent, by way of screen coordinates, to the bar found under it, and a release out there also
 * closes this menu. A few flags keep an early move or release from acting on whatever item lies
 * under the pointer.
 */
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"

namespace {

const UINT kSubMenuCommand = static_cast<UINT>(-1);

BOOL InClientArea(const CWnd& window, CPoint point) {
  CRect rectClient;
  window.GetClientRect(rectClient);
  return rectClient.PtInRect(point);
}

}  // namespace

BOOL CDovoPopupMenuBar::ForwardMouseMessage(UINT message, UINT nFlags, CPoint point) {
  if (IsCustomizeMode() || InClientArea(*this, point)) return FALSE;
  CPoint screenPoint = point;
  ClientToScreen(&screenPoint);
  CWnd* bar = FindMenuBarAtPoint(screenPoint);
  // TRUE says that the point lies outside this bar, even if no other bar is there to receive the
  // message.
  if (bar == nullptr) return TRUE;
  bar->ScreenToClient(&screenPoint);
  bar->SendMessage(message, nFlags, MAKELPARAM(screenPoint.x, screenPoint.y));
  return TRUE;
}

void CDovoPopupMenuBar::OnMouseMove(UINT nFlags, CPoint point) {
  if (m_bIgnoreFirstMove) {
    m_bIgnoreFirstMove = FALSE;
    return;
  }
  // Windows can send a move when a window appears under a resting pointer. Moves are ignored until
  // the pointer leaves the stored point; (-1, -1) means there is none to compare.
  if (m_ptCreation != CPoint(-1, -1)) {
    CPoint screenPoint = point;
    ClientToScreen(&screenPoint);
    if (screenPoint == m_ptCreation) return;
    m_ptCreation = CPoint(-1, -1);
  }
  if (ForwardMouseMessage(WM_MOUSEMOVE, nFlags, point)) return;
  CDovoToolBar::OnMouseMove(nFlags, point);
}

void CDovoPopupMenuBar::OnLButtonDown(UINT nFlags, CPoint point) {
  m_bFirstClickPending = FALSE;
  m_bAcceptButtonUp = TRUE;
  ForwardMouseMessage(WM_LBUTTONDOWN, nFlags, point);
  CDovoToolBar::OnLButtonDown(nFlags, point);
}

void CDovoPopupMenuBar::OnLButtonUp(UINT nFlags, CPoint point) {
  if (!m_bFirstClickPending && !IsCustomizeMode() && !InClientArea(*this, point)) {
    ForwardMouseMessage(WM_LBUTTONUP, nFlags, point);
    // The menu goes once this handler has returned: the bar is part of it.
    if (CDovoPopupMenu* menu = GetParentMenu()) menu->PostMessage(WM_CLOSE);
    return;
  }
  // Treats the highlighted item as the pressed one, since the button may have gone down outside
  // this bar.
  if (!IsCustomizeMode()) m_pressedIndex = m_iHighlighted;
  m_bFirstClickPending = FALSE;
  if (m_bAcceptButtonUp) CDovoToolBar::OnLButtonUp(nFlags, point);
}

void CDovoPopupMenuBar::OnLButtonDblClk(UINT nFlags, CPoint point) {
  const CDovoToolbarMenuButton* item = GetItem(HitTest(point));
  if (item != nullptr && (item->m_nID == kSubMenuCommand || item->m_pPopupMenu != nullptr)) {
    // A double click on an item with a sub-menu is not passed on as a toolbar double click.
    Default();
    return;
  }
  CDovoToolBar::OnLButtonDblClk(nFlags, point);
}
