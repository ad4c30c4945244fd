/*
 * Tells a short click on the button from a hold, and opens or closes the popup toolbar when the
 * hold runs out. The first OnClick starts a timer on the parent window and records the button in
 * the static pending pointer; the timer's callback calls OnClick again, which ends the hold and
 * toggles the popup. An OnClickUp that comes while the timer runs cancels it, so the popup is left
 * as it was. A nonzero m_uiTimer is what marks a running hold.
 */
#include "ui/bars/CDovoDropDownFrame.h"
#include "ui/bars/CDovoDropDownToolbarButton.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoPopupMenuBar.h"

void CALLBACK CDovoDropDownToolbarButton::OnHoldTimer(HWND hWnd, UINT /*message*/, UINT_PTR /*idEvent*/,
                                                      DWORD /*time*/) {
  // A timer message already posted can still arrive after its hold has ended, so a tick with no
  // button waiting only stops the timer.
  if (s_pPendingButton == nullptr) {
    ::KillTimer(hWnd, kHoldTimerId);
    return;
  }
  s_pPendingButton->OnClick(CWnd::FromHandle(hWnd), FALSE);
}

BOOL CDovoDropDownToolbarButton::OnClick(CWnd* pWnd, BOOL bDelay) {
  if (m_uiTimer == 0) {
    if (m_pWndParent != nullptr && m_pWndParent->GetSafeHwnd() != nullptr) {
      // A button still held from before lets its hold go.
      if (s_pPendingButton != nullptr && s_pPendingButton != this) s_pPendingButton->StopHold();
      m_uiTimer = ::SetTimer(m_pWndParent->GetSafeHwnd(), kHoldTimerId, kHoldDelay, &OnHoldTimer);
      if (m_uiTimer != 0) s_pPendingButton = this;
    }
    return FALSE;
  }

  // The hold ran out.
  StopHold();
  auto* menuBar = dynamic_cast<CDovoMenuBar*>(m_pWndParent);
  if (m_pPopupMenu != nullptr) {
    ClosePopup();
    if (menuBar != nullptr) menuBar->SetHotButton(nullptr);
  } else {
    // The timer's callback passes FALSE for bDelay, so a hold that runs out opens the toolbar even
    // inside a popup menu; only a delayed click there is ignored.
    const BOOL delayedInMenu =
        bDelay && dynamic_cast<CDovoPopupMenuBar*>(m_pWndParent) != nullptr && !CDovoToolBar::IsCustomizeMode();
    if (!delayedInMenu && DropDownToolbar(pWnd) && menuBar != nullptr) menuBar->SetHotButton(this);
  }
  if (m_pWndParent != nullptr && m_pWndParent->GetSafeHwnd() != nullptr) m_pWndParent->InvalidateRect(m_rect);
  return FALSE;
}

BOOL CDovoDropDownToolbarButton::OnClickUp() {
  if (m_uiTimer != 0) {
    StopHold();
    return FALSE;
  }
  if (m_pPopupMenu != nullptr) {
    ClosePopup();
    if (auto* menuBar = dynamic_cast<CDovoMenuBar*>(m_pWndParent)) menuBar->SetHotButton(nullptr);
  }
  return TRUE;
}

void CDovoDropDownToolbarButton::ClosePopup() {
  // No delete is needed here, since the frame deletes itself once its window is destroyed.
  if (m_pPopupMenu != nullptr && m_pPopupMenu->GetSafeHwnd() != nullptr) m_pPopupMenu->DestroyWindow();
  m_pPopupMenu = nullptr;
}

BOOL CDovoDropDownToolbarButton::DropDownToolbar(CWnd* pWnd) {
  if (m_pToolBar == nullptr || m_pPopupMenu != nullptr) return FALSE;
  if (pWnd == nullptr) pWnd = m_pWndParent;
  if (pWnd == nullptr || m_pWndParent == nullptr || m_pWndParent->GetSafeHwnd() == nullptr) return FALSE;

  const BOOL rightToLeft = (m_pWndParent->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
  const auto* parentBar = dynamic_cast<CDovoToolBar*>(m_pWndParent);
  CPoint anchor;
  // The anchor lies a pixel outside the button's leading edge. On a horizontal bar a button
  // spanning 10 to 33 with its bottom at 22 gives (9, 22), or (34, 22) when mirrored.
  if (parentBar == nullptr || parentBar->IsHorizontal()) {
    anchor = CPoint(rightToLeft ? m_rect.right + 1 : m_rect.left - 1, m_rect.bottom);
  } else {
    anchor = CPoint(rightToLeft ? m_rect.left - 1 : m_rect.right + 1, m_rect.top);
  }
  m_pWndParent->ClientToScreen(&anchor);

  // The frame deletes itself once its window is gone.
  m_pPopupMenu = new CDovoDropDownFrame;
  // Set before Create, because a frame that deletes itself during a failed Create clears the
  // button's pointer; the delete below then acts on null.
  m_pPopupMenu->m_pParentBtn = this;
  if (m_pPopupMenu->Create(pWnd, anchor.x, anchor.y, m_pToolBar)) return TRUE;
  // A frame whose window came to exist has deleted itself and cleared the pointer.
  delete m_pPopupMenu;
  m_pPopupMenu = nullptr;
  return FALSE;
}
