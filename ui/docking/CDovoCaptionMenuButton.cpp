/*
 * Keeps the button drawn pressed while its popup menu is tracked: the state is set and repainted
 * before the blocking call, then cleared and repainted after it.
 */
#include "ui/docking/CDovoCaptionMenuButton.h"

#include "ui/menus/CDovoContextMenuManager.h"

void CDovoCaptionMenuButton::ShowMenu(HMENU hMenu, CWnd* pWndOwner) {
  if (pWndOwner == nullptr) return;
  CRect window;
  pWndOwner->GetWindowRect(window);
  // In screen coordinates: a window at (100, 50), an origin of (200, 4) and a size of (18, 20)
  // give (318, 74).
  const CPoint corner = window.TopLeft() + m_ptOrg + GetSize();

  m_bMenuIsActive = m_bPushed = TRUE;
  RepaintInOwner(*pWndOwner);
  if (m_bOSMenu || g_pContextMenuManager == nullptr) {
    m_nMenuResult =
        ::TrackPopupMenu(hMenu, TPM_RETURNCMD | TPM_NONOTIFY, corner.x, corner.y, 0, pWndOwner->GetSafeHwnd(), nullptr);
  } else {
    m_nMenuResult = static_cast<int>(g_pContextMenuManager->TrackPopupMenu(hMenu, corner.x, corner.y, pWndOwner, TRUE));
  }
  m_bMenuIsActive = m_bPushed = FALSE;
  RepaintInOwner(*pWndOwner);
}

void CDovoCaptionMenuButton::RepaintInOwner(CWnd& owner) const {
  const CRect rect = GetRect();
  owner.InvalidateRect(rect);
  owner.SendMessage(WM_NCPAINT);
}
