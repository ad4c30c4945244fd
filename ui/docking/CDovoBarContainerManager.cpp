#include "ui/docking/CDovoBarContainerManager.h"

#include "ui/docking/CDovoSlider.h"

BOOL CDovoBarContainerManager::Create(CWnd* pParentWnd, CDovoSlider* pDefaultSlider) {
  m_pDockSite = pParentWnd;
  delete m_pRootContainer;
  m_pRootContainer = new CDovoBarContainer(this);
  m_pDefaultSlider = pDefaultSlider;
  return TRUE;
}

void CDovoBarContainerManager::AddControlBar(CDovoDockingControlBar* pBarToAdd) {
  if (m_pRootContainer == nullptr) return;
  m_pRootContainer->m_pBarLeft = pBarToAdd;
  m_lstBars.AddTail(pBarToAdd);
}

void CDovoBarContainerManager::ResizeManager(const CRect& rect, HDWP& hdwp) {
  if (m_pRootContainer != nullptr) m_pRootContainer->ResizeToRect(rect, hdwp, FALSE);
}

void CDovoBarContainerManager::GetManagerRect(CRect& rect) const {
  rect.SetRectEmpty();
  if (m_pRootContainer != nullptr) m_pRootContainer->GetContainerRect(rect, FALSE);
}

BOOL CDovoBarContainerManager::IsVisible() const {
  return m_pRootContainer != nullptr && m_pRootContainer->IsVisible();
}

BOOL CDovoBarContainerManager::IsAutoHideMode() const {
  return m_pDefaultSlider != nullptr && m_pDefaultSlider->IsAutoHideMode();
}
