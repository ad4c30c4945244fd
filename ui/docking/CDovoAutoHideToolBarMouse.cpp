/*
 * Turns mouse messages on the toolbar into highlighting and into panes that slide out, after a
 * wait or on a click. OnMouseMove highlights the button under the point and starts the timer when
 * its pane is hidden; OnTimer then looks up the button again and shows its pane. While
 * m_bHoverPending is set, further moves change neither highlight nor timer, and KillHoverTimer
 * resets the timer and that flag together.
 */
#include "ui/docking/CDovoAutoHideButton.h"
#include "ui/docking/CDovoAutoHideToolBar.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/menus/DovoTrackMouseLeave.h"

BEGIN_MESSAGE_MAP(CDovoAutoHideToolBar, CDovoControlBar)
ON_WM_MOUSEMOVE()
ON_WM_MOUSELEAVE()
ON_WM_LBUTTONDOWN()
ON_WM_TIMER()
ON_WM_NCDESTROY()
ON_REGISTERED_MESSAGE(DOVO_WM_CHANGEVISUALMANAGER, OnChangeVisualManager)
END_MESSAGE_MAP()

namespace {

BOOL IsPaneHidden(const CDovoAutoHideButton& button) {
  const CDovoDockingControlBar* pane = button.GetAutoHideWindow();
  // A button without a pane does not count as hidden, so it starts no wait.
  return pane != nullptr && !pane->IsWindowVisible();
}

}  // namespace

BOOL CDovoAutoHideToolBar::ShowsPanesOnClick() const {
  CFrameWnd* site = GetDockSite();
  const CDovoDockManager* manager = site != nullptr ? dovoGlobalUtils.GetDockManager(site) : nullptr;
  // Without a dock site or manager the answer is FALSE, which leaves hovering in force.
  return manager != nullptr && manager->m_bShowAutoHideOnClick;
}

void CDovoAutoHideToolBar::KillHoverTimer() {
  if (m_nHoverTimer != 0) KillTimer(m_nHoverTimer);
  m_nHoverTimer = 0;
  m_bHoverPending = FALSE;
}

void CDovoAutoHideToolBar::SetHighlightedButton(CDovoAutoHideButton* button) {
  if (button == m_pHighlightedButton) return;
  if (m_pHighlightedButton != nullptr) m_pHighlightedButton->HighlightButton(FALSE);
  if (button != nullptr) button->HighlightButton(TRUE);
  m_pHighlightedButton = button;
  UpdateWindow();
  InvalidateRect(nullptr, TRUE);
}

void CDovoAutoHideToolBar::OnMouseMove(UINT /*flags*/, CPoint point) {
  CDovoAutoHideButton* button = ButtonFromPoint(point);
  // A leave request is used up by one notice, so OnMouseLeave clears the flag and the next move
  // asks again.
  if (!m_bTracked) {
    m_bTracked = TRUE;
    TRACKMOUSEEVENT request = {static_cast<DWORD>(sizeof(request)), TME_LEAVE, GetSafeHwnd(), HOVER_DEFAULT};
    TrackMouseLeave(&request);
  }
  // A pending hover keeps its button until the timer decides.
  if (button == nullptr || m_bHoverPending) return;
  if (IsPaneHidden(*button)) {
    KillHoverTimer();
    if (!ShowsPanesOnClick()) {
      m_bHoverPending = TRUE;
      m_nHoverTimer = SetTimer(kHoverTimerId, m_nShowAutoHideWindowDelay, nullptr);
    }
  }
  SetHighlightedButton(button);
}

void CDovoAutoHideToolBar::OnMouseLeave() {
  // A pending wait is left running; its timer finds no button under the cursor and shows nothing.
  if (m_pHighlightedButton != nullptr) SetHighlightedButton(nullptr);
  m_bTracked = FALSE;
}

void CDovoAutoHideToolBar::OnLButtonDown(UINT flags, CPoint point) {
  CDovoAutoHideButton* button = ButtonFromPoint(point);
  CDovoDockingControlBar* pane = button != nullptr ? button->GetAutoHideWindow() : nullptr;
  if (pane != nullptr) {
    // In click mode a click toggles the pane; in hover mode it only gives the pane the focus.
    if (ShowsPanesOnClick()) button->ShowAttachedWindow(!pane->IsWindowVisible());
    pane->SetFocus();
  }
  CDovoControlBar::OnLButtonDown(flags, point);
}

void CDovoAutoHideToolBar::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent == kHoverTimerId) {
    // The button under the cursor now wins, not the one that started the wait.
    CPoint cursor;
    ::GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    CDovoAutoHideButton* button = ButtonFromPoint(cursor);
    // Read before KillHoverTimer, which clears the flag. Killing the timer also keeps it from
    // firing again, as a window timer repeats until stopped.
    const BOOL pending = m_bHoverPending;
    KillHoverTimer();
    if (button != nullptr && pending && IsPaneHidden(*button)) button->ShowAttachedWindow(TRUE);
  }
  CDovoControlBar::OnTimer(nIDEvent);
}

void CDovoAutoHideToolBar::OnNcDestroy() {
  // The timer goes first, because the base call leads to PostNcDestroy, which may delete this
  // object.
  KillHoverTimer();
  CDovoControlBar::OnNcDestroy();
}

LRESULT CDovoAutoHideToolBar::OnChangeVisualManager(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  m_bRecalcLayout = TRUE;
  return 0;
}
