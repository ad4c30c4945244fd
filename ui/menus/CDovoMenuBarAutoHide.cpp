/*
 * Keeps an auto-hide menu bar out of sight except while it is shown temporarily, and lifts the
 * mode while the bar is being customized.
 */
#include "ui/menus/CDovoMenuBar.h"

void CDovoMenuBar::SetAutoHideMode(BOOL bHide) {
  m_bAutoHideMode = bHide;
  if (GetSafeHwnd() != nullptr) ShowControlBar(!bHide, FALSE, TRUE);
}

void CDovoMenuBar::HideTemporarilyShown() {
  if (!m_bAutoHideMode || !m_bTemporarilyShown || m_bTrackingMouseLeave) return;
  ShowControlBar(FALSE, FALSE, FALSE);
  m_bTemporarilyShown = FALSE;
}

void CDovoMenuBar::ResetAllButtonStates(BOOL bCustomizing) {
  CDovoToolBar::ResetAllButtonStates(bCustomizing);
  if (bCustomizing) {
    // Remembered first, because SetAutoHideMode(FALSE) clears the mode that is to come back
    // afterwards.
    m_bAutoHideSuspended = m_bAutoHideMode;
    if (m_bAutoHideMode) SetAutoHideMode(FALSE);
  } else if (m_bAutoHideSuspended) {
    m_bAutoHideSuspended = FALSE;
    SetAutoHideMode(TRUE);
  }
}
