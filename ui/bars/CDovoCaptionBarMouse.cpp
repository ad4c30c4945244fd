/*
 * Turns mouse input into hot and pressed states and into messages to the bar's owner. OnMouseMove
 * decides what is hot, and the button handlers act on that state instead of testing the button and
 * close box again, so a press counts only after a move has marked its target. OnMouseLeave clears
 * the hot and pressed states of the button and the close box, and the hot link. Links are found
 * through the rectangles of the last paint.
 */
#include "ui/bars/CDovoCaptionBar.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/menus/DovoTrackMouseLeave.h"

int CDovoCaptionBar::HitTestLink(CPoint point) const {
  for (INT_PTR i = 0; i < m_arLinksRects.GetSize(); i++) {
    if (m_arLinksRects[i].PtInRect(point)) return static_cast<int>(i);
  }
  return -1;
}

void CDovoCaptionBar::SendButtonCommand() {
  // SendMessage returns only when the owner has handled the command, so anything the owner runs
  // for it happens inside the mouse handler.
  if (CWnd* owner = GetOwner()) owner->SendMessage(WM_COMMAND, m_uiBtnID, 0);
}

void CDovoCaptionBar::OnLButtonDown(UINT flags, CPoint point) {
  CDovoControlBar::OnLButtonDown(flags, point);
  if (IsButtonActive() && m_bIsBtnHighlighted) {
    m_bIsBtnPressed = TRUE;
    RedrawWindow(m_rectButton);
    // The button is marked and redrawn first, so it shows as pressed while the owner handles the
    // command.
    if (m_bBtnHasDropDownArrow) SendButtonCommand();
    return;
  }
  if (m_bIsCloseBtnHighlighted) {
    m_bIsCloseBtnPressed = TRUE;
    RedrawWindow(m_rectClose);
    return;
  }
  m_nPressedLink = HitTestLink(point);
}

void CDovoCaptionBar::OnLButtonUp(UINT flags, CPoint point) {
  CDovoControlBar::OnLButtonUp(flags, point);
  const int pressedLink = m_nPressedLink;
  // Cleared before the early returns, so a link pressed earlier cannot match a later release.
  m_nPressedLink = -1;
  if (m_bIsBtnPressed) {
    m_bIsBtnPressed = FALSE;
    RedrawWindow(m_rectButton);
    // A drop-down button has already sent its command on the press; sending it here too would run
    // it twice.
    if (!m_bBtnHasDropDownArrow && m_uiBtnID != 0) SendButtonCommand();
    return;
  }
  if (m_bIsCloseBtnPressed) {
    m_bIsCloseBtnPressed = FALSE;
    RedrawWindow(m_rectClose);
    if (OnClickCloseButton()) ShowControlBar(FALSE, FALSE, FALSE);
    return;
  }
  // A link counts as clicked only if the release is over the link that was pressed. The index
  // counts links, not text parts.
  if (pressedLink >= 0 && pressedLink == m_nHotLink) {
    if (CWnd* owner = GetOwner()) owner->SendMessage(DOVO_WM_ON_CLICK_CAPTIONBAR_HYPERLINK, pressedLink, 0);
  }
}

void CDovoCaptionBar::OnMouseMove(UINT flags, CPoint point) {
  CDovoControlBar::OnMouseMove(flags, point);
  BOOL changed = FALSE;
  if (IsButtonActive()) {
    const BOOL hot = m_rectButton.PtInRect(point);
    // The pressed look follows the pointer: dragging off the button with the mouse button held
    // clears it, so the release sends nothing, and dragging back sets it again.
    const BOOL pressed = hot && (flags & MK_LBUTTON) != 0;
    if (hot != m_bIsBtnHighlighted || pressed != m_bIsBtnPressed) {
      m_bIsBtnHighlighted = hot;
      m_bIsBtnPressed = pressed;
      RedrawWindow(m_rectButton);
      changed = TRUE;
    }
  }
  if (!m_rectClose.IsRectEmpty()) {
    const BOOL hot = m_rectClose.PtInRect(point);
    const BOOL pressed = hot && (flags & MK_LBUTTON) != 0;
    if (hot != m_bIsCloseBtnHighlighted || pressed != m_bIsCloseBtnPressed) {
      m_bIsCloseBtnHighlighted = hot;
      m_bIsCloseBtnPressed = pressed;
      RedrawWindow(m_rectClose);
      changed = TRUE;
    }
  }
  const int hotLink = HitTestLink(point);
  if (hotLink != m_nHotLink) {
    // The index dates from an earlier move, and a paint since then may have left fewer links,
    // hence the bounds check.
    if (m_nHotLink >= 0 && m_nHotLink < m_arLinksRects.GetSize()) InvalidateRect(m_arLinksRects[m_nHotLink]);
    if (hotLink >= 0) InvalidateRect(m_arLinksRects[hotLink]);
    m_nHotLink = hotLink;
    changed = TRUE;
  }
  // One request lasts until WM_MOUSELEAVE arrives, and OnMouseLeave resets the flag so that the
  // next change asks again.
  if (changed && !m_bTracked) {
    m_bTracked = TRUE;
    TRACKMOUSEEVENT track = {sizeof track, TME_LEAVE, GetSafeHwnd(), 0};
    TrackMouseLeave(&track);
  }
}

LRESULT CDovoCaptionBar::OnMouseLeave(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  m_bTracked = FALSE;
  if (m_bIsBtnPressed || m_bIsBtnHighlighted) {
    m_bIsBtnPressed = m_bIsBtnHighlighted = FALSE;
    RedrawWindow(m_rectButton);
  }
  if (m_bIsCloseBtnPressed || m_bIsCloseBtnHighlighted) {
    m_bIsCloseBtnPressed = m_bIsCloseBtnHighlighted = FALSE;
    RedrawWindow(m_rectClose);
  }
  if (m_nHotLink >= 0) {
    if (m_nHotLink < m_arLinksRects.GetSize()) InvalidateRect(m_arLinksRects[m_nHotLink]);
    m_nHotLink = -1;
  }
  return 0;
}

BOOL CDovoCaptionBar::OnSetCursor(CWnd* pWnd, UINT hitTest, UINT message) {
  // WM_SETCURSOR carries no position, so the pointer is read and converted to the client
  // coordinates of the link rectangles.
  CPoint point;
  ::GetCursorPos(&point);
  ScreenToClient(&point);
  if (HitTestLink(point) >= 0) {
    ::SetCursor(dovoGlobalData.GetHandCursor());
    // TRUE ends the handling; passing the message on would let the default cursor replace the
    // hand.
    return TRUE;
  }
  return CDovoControlBar::OnSetCursor(pWnd, hitTest, message);
}

void CDovoCaptionBar::OnRButtonUp(UINT flags, CPoint point) {
  if (CDovoToolBar::IsCustomizeMode()) {
    CDovoControlBar::OnRButtonUp(flags, point);
    return;
  }
  // The menu is placed in screen coordinates, while the message gives client ones.
  CPoint screen = point;
  ClientToScreen(&screen);
  if (CWnd* owner = GetOwner()) OnShowControlBarMenu(owner, screen);
}
