#include "ui/docking/CDovoBarContainer.h"

#include "ui/docking/CDovoBarContainerManager.h"
#include "ui/docking/CDovoDockingControlBar.h"

void CDovoBarContainer::GetContainerRect(CRect& rect, BOOL ignoreVisibility) const {
  rect.SetRectEmpty();
  if (m_pBarLeft == nullptr || m_pBarLeft->GetSafeHwnd() == nullptr) return;
  if (!ignoreVisibility && IsLeftPartEmpty()) return;
  m_pBarLeft->GetWindowRect(rect);
}

void CDovoBarContainer::ResizeToRect(const CRect& rect, HDWP& hdwp, BOOL repaint) {
  if (IsLeftPartEmpty()) return;
  hdwp = m_pBarLeft->MoveWindow(rect, repaint, hdwp);
}

BOOL CDovoBarContainer::IsLeftPartEmpty() const {
  if (m_pBarLeft == nullptr || m_pBarLeft->GetSafeHwnd() == nullptr) return TRUE;
  if (m_pContainerManager != nullptr && m_pContainerManager->IsAutoHideMode()) return FALSE;
  return (m_pBarLeft->GetStyle() & WS_VISIBLE) == 0;
}
