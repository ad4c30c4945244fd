#include "ui/menus/CDovoPopupMenu.h"

BOOL CDovoPopupMenu::PreTranslateMessage(MSG* pMsg) {
  if (m_wndTearOffToolTip.GetSafeHwnd() != nullptr) m_wndTearOffToolTip.RelayEvent(pMsg);
  if (pMsg->message != WM_MOUSEMOVE) return CDovoWnd::PreTranslateMessage(pMsg);
  // The items bar may hold the mouse while the cursor rests on a scroll
  // button: the move is the menu's own, or scrolling would never start.
  CPoint cursor;
  ::GetCursorPos(&cursor);
  ScreenToClient(&cursor);
  if (!m_rectScrollUp.PtInRect(cursor) && !m_rectScrollDn.PtInRect(cursor)) return CDovoWnd::PreTranslateMessage(pMsg);
  OnMouseMove(static_cast<UINT>(pMsg->wParam), cursor);
  return TRUE;
}
