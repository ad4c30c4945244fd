/*
 * Turns the window messages of a ribbon popup into calls on what it shows: a category if there is
 * one, else a single panel. Presses and releases also pass through OnMouseMove, so the highlight
 * follows the pointer around them. A press on an element that auto-repeats starts a timer, which
 * runs until the release, until the pointer leaves the pressed area or until the element declines.
 * Presses, releases and clicks may destroy the window, so its handle is copied beforehand and
 * tested afterwards.
 */
#include <cstdlib>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonFloaty.h"
#include "ui/ribbon/CDovoRibbonMainPanel.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/CDovoRibbonPanelMenu.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"

BEGIN_MESSAGE_MAP(CDovoRibbonPanelMenuBar, CDovoPopupMenuBar)
ON_WM_CREATE()
ON_WM_MOUSEMOVE()
ON_WM_MOUSELEAVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_TIMER()
ON_WM_VSCROLL()
ON_WM_CONTEXTMENU()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnNeedToolTipText)
ON_REGISTERED_MESSAGE(DOVO_WM_UPDATETOOLTIPS, OnUpdateToolTips)
END_MESSAGE_MAP()

int CDovoRibbonPanelMenuBar::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CDovoPopupMenuBar::OnCreate(lpCreateStruct) == -1) return -1;
  CreateRibbonToolTip();
  const BOOL gallery = m_pPanel->GetPaletteButton() != nullptr;
  if (IsBackstageView() || gallery) {
    // Created with an empty rectangle; for a gallery, UpdateGalleryScrollBar places it later
    // through the panel's pointer to this member.
    m_wndScrollBarVert.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(0, 0, 0, 0), this, 1);
    if (gallery) m_pPanel->m_pScrollBar = &m_wndScrollBarVert;
  }
  // The cursor position at opening is the reference for OnMouseMove, which ignores moves until the
  // pointer has really left it.
  m_pfnGetCursorPos(&m_ptStartCursor);
  // Opened by a key tip: the key tips of what it shows follow.
  CDovoRibbonBar* ribbon = GetTopLevelRibbonBar();
  m_bKeyTipsPending = ribbon != nullptr && ribbon->GetKeyboardNavLevel() >= 0;
  return 0;
}

void CDovoRibbonPanelMenuBar::OnMouseMove(UINT /*nFlags*/, CPoint point) {
  if (dovoGlobalData.m_accessibilitySupport) {
    // A pointer that rests on an element names it to accessibility tools.
    const int index = m_pPanel->HitTestEx(point);
    // Only a change of element starts the timer, so small moves within one element don't put it
    // off. Setting the same timer id again restarts the wait for the new element.
    if (index >= 0 && index != m_nAccHitIndex) {
      m_nAccHitIndex = index;
      m_pfnSetTimer(GetSafeHwnd(), kAccFocusTimer, kAccFocusDelay, nullptr);
    }
  }
  // Outside menu mode an open drop-down freezes the highlight. In menu mode it must go on moving,
  // because OnChangeHighlighted switches sub-menus by it.
  if (m_bIsMenuMode == FALSE && m_pPanel->GetDroppedDown() != nullptr) return;
  if (m_pCategory != nullptr && m_pCategory->GetDroppedDown() != nullptr) return;
  if (m_ptStartCursor != CPoint(-1, -1)) {
    // The popup opened under a resting cursor: the item under it is no choice yet.
    CPoint cursor;
    m_pfnGetCursorPos(&cursor);
    // Both distances must be small for the move to be ignored. One axis past the slack is enough
    // to end the wait, and (-1, -1) then switches this test off.
    if (std::abs(cursor.x - m_ptStartCursor.x) < kStillCursorSlack &&
        std::abs(cursor.y - m_ptStartCursor.y) < kStillCursorSlack) {
      return;
    }
    m_ptStartCursor = CPoint(-1, -1);
  }
  if (point == CPoint(-1, -1)) {
    // (-1, -1) stands for a pointer that has left. Windows drops a leave request once it has been
    // delivered, so the flag is cleared for the next move to ask again.
    m_bTracked = FALSE;
  } else if (!m_bTracked) {
    m_bTracked = TRUE;
    TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, GetSafeHwnd(), 0};
    ::TrackMouseEvent(&track);
  }
  if (m_pCategory != nullptr) {
    m_pCategory->OnMouseMove(point);
    return;
  }
  const BOOL hadHot = m_pPanel->GetHighlighted() != nullptr;
  m_pPanel->MouseMove(point != CPoint(-1, -1), point);
  if (!hadHot && GetSafeHwnd() != nullptr) {
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  }
}

void CDovoRibbonPanelMenuBar::OnMouseLeave() {
  CPoint cursor;
  m_pfnGetCursorPos(&cursor);
  ScreenToClient(&cursor);
  CRect client;
  GetClientRect(client);
  // If the cursor is in fact still over the client area, the highlight is kept.
  if (!client.PtInRect(cursor)) {
    OnMouseMove(0, CPoint(-1, -1));
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  }
  // Cleared here too, since OnMouseMove may return before it reaches the flag.
  m_bTracked = FALSE;
}

void CDovoRibbonPanelMenuBar::OnLButtonDown(UINT nFlags, CPoint point) {
  if (CDovoBaseRibbonElement* dropped = m_pPanel->GetDroppedDown()) dropped->ClosePopupMenu();
  if (m_pCategory != nullptr) {
    if (CDovoBaseRibbonElement* dropped = m_pCategory->GetDroppedDown()) dropped->ClosePopupMenu();
  }
  OnMouseMove(nFlags, point);
  m_pRepeatElement = nullptr;
  m_rectRepeat.SetRectEmpty();
  // The press may close the popup. The local handle still tells whether the window lives before a
  // timer is set on it.
  const HWND window = GetSafeHwnd();
  auto* mainPanel = dynamic_cast<CDovoRibbonMainPanel*>(m_pPanel.get());
  CDovoBaseRibbonElement* pressed = m_pCategory != nullptr ? m_pCategory->OnLButtonDown(point)
                                    : mainPanel != nullptr ? mainPanel->MouseButtonPressed(point)
                                                           : m_pPanel->MouseButtonDown(point);
  if (!::IsWindow(window) || pressed == nullptr) return;
  int delay = kDefaultRepeatDelay;
  if (pressed->IsAutoRepeatMode(delay)) {
    m_pRepeatElement = pressed;
    // The rectangle at press time is kept apart from the element's current one, because
    // OnRepeatTimer tests both.
    m_rectRepeat = pressed->GetRect();
    m_pfnSetTimer(window, kRepeatTimer, static_cast<UINT>(delay), nullptr);
  }
}

void CDovoRibbonPanelMenuBar::StopRepeat() {
  m_pfnKillTimer(GetSafeHwnd(), kRepeatTimer);
  m_pRepeatElement = nullptr;
  m_rectRepeat.SetRectEmpty();
}

void CDovoRibbonPanelMenuBar::OnRepeatTimer() {
  // Dragged off the element, the pointer stops the repeating for good.
  if (m_pRepeatElement == nullptr || !CursorIn(m_rectRepeat)) {
    StopRepeat();
    return;
  }
  // If the element has moved away from a cursor that is still inside the pressed area, the tick is
  // skipped but the timer runs on. A FALSE from OnAutoRepeat ends it.
  if (CursorIn(m_pRepeatElement->GetRect()) && !m_pRepeatElement->OnAutoRepeat()) StopRepeat();
}

void CDovoRibbonPanelMenuBar::OnLButtonUp(UINT /*nFlags*/, CPoint point) {
  StopRepeat();
  const HWND window = GetSafeHwnd();
  if (m_pCategory != nullptr) {
    m_pCategory->OnLButtonUp(point);
  } else {
    m_pPanel->MouseButtonUp(point);
  }
  if (!::IsWindow(window)) return;
  CPoint cursor;
  m_pfnGetCursorPos(&cursor);
  ScreenToClient(&cursor);
  // The release may have changed what lies under the pointer, so the highlight is worked out again
  // from the live cursor position, not from the message's point.
  OnMouseMove(0, cursor);
}

void CDovoRibbonPanelMenuBar::OnLButtonDblClk(UINT nFlags, CPoint point) {
  CDovoPopupMenuBar::OnLButtonDblClk(nFlags, point);
  // Laid out as a panel, an open drop-down would cover what the double click is for.
  if (!m_bIsMenuMode && !m_pPanel->IsMainPanel()) {
    if (CDovoBaseRibbonElement* dropped = m_pPanel->GetDroppedDown()) dropped->ClosePopupMenu();
  }
  CDovoBaseRibbonElement* element = ShownElementAt(point);
  if (element != nullptr) element->OnLButtonDblClk(point);
}

void CDovoRibbonPanelMenuBar::OnClickButton(CDovoRibbonButton* pButton, CPoint /*point*/) {
  // Both flags go first, so that the redraw shows the button at rest before the command runs.
  pButton->m_bIsPressed = pButton->m_bIsHighlighted = FALSE;
  const HWND window = GetSafeHwnd();
  if (window != nullptr) {
    CRect rect = pButton->GetRect();
    RedrawWindow(rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  }
  const BOOL sent = pButton->NotifyCommand(TRUE);
  if (m_bFloaty) {
    // A floaty shown with a context menu starts fading once it is used.
    if (auto* floaty = dynamic_cast<CDovoRibbonFloaty*>(GetParentMenu())) floaty->LeaveContextMenuMode();
    return;
  }
  auto* popup = dynamic_cast<CDovoRibbonPanelMenu*>(GetParentMenu());
  // Marked before this popup's frame is destroyed, and only for a command that went out.
  if (sent && popup != nullptr) {
    if (auto* parent = dynamic_cast<CDovoRibbonPanelMenu*>(popup->GetParentPopupMenu())) parent->m_bCloseParent = TRUE;
  }
  if (!::IsWindow(window)) return;
  // The view's parent is the program's frame: the view closes itself, and only once a command went.
  if (IsBackstageView()) {
    if (sent) PostMessage(WM_CLOSE);
    return;
  }
  // An ordinary popup closes even when no command was sent.
  if (CWnd* frame = GetParent()) frame->DestroyWindow();
}
