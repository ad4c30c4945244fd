#include "ui/docking/CDovoRecentContainerInfo.h"

#include "ui/docking/CDovoBarContainer.h"
#include "ui/docking/CDovoDockingControlBar.h"

namespace {

BOOL IsLeftPart(const CDovoBarContainer& node, const CDovoDockingControlBar* pane) { return node.m_pBarLeft == pane; }

}  // namespace

CDovoRecentContainerInfo& CDovoRecentContainerInfo::operator=(const CDovoRecentContainerInfo& src) {
  if (this == &src) return *this;
  m_pRecentBarContainer = src.m_pRecentBarContainer;
  m_rectDockedRect = src.m_rectDockedRect;
  m_nRecentPercent = src.m_nRecentPercent;
  m_bIsRecentLeftBar = src.m_bIsRecentLeftBar;
  m_lstRecentListOfBars.RemoveAll();
  m_lstRecentListOfBars.AddTail(&src.m_lstRecentListOfBars);
  m_pRecentContainerOfTabWnd = src.m_pRecentContainerOfTabWnd;
  return *this;
}

void CDovoRecentContainerInfo::StoreDockInfo(CDovoBarContainer* pRecentContainer, CDovoDockingControlBar* pBar,
                                             CDovoDockingControlBar* pTabbedBar) {
  try {
    StoreDockInfoOrThrow(pRecentContainer, pBar, pTabbedBar);
  } catch (CException* error) {
    error->Delete();
  }
}

void CDovoRecentContainerInfo::StoreDockInfoOrThrow(CDovoBarContainer* pRecentContainer, CDovoDockingControlBar* pBar,
                                                    CDovoDockingControlBar* pTabbedBar) {
  if (pRecentContainer != nullptr) {
    const CDovoDockingControlBar* placed = pTabbedBar != nullptr ? pTabbedBar : pBar;
    m_bIsRecentLeftBar = IsLeftPart(*pRecentContainer, placed);
  }
  m_pRecentBarContainer = nullptr;
  m_pRecentContainerOfTabWnd = nullptr;
  if (pBar != nullptr && pBar->GetSafeHwnd() != nullptr) pBar->GetWindowRect(m_rectDockedRect);
  if (pTabbedBar == nullptr) {
    m_pRecentBarContainer = pRecentContainer;
    if (pBar != nullptr) m_nRecentPercent = pBar->m_nLastPercent;
  } else {
    m_pRecentContainerOfTabWnd = pRecentContainer;
    m_nRecentPercent = pTabbedBar->m_nLastPercent;
  }
}

void CDovoRecentContainerInfo::SetInfo(const CDovoRecentContainerInfo& srcInfo) {
  m_pRecentBarContainer = srcInfo.m_pRecentBarContainer;
  m_rectDockedRect = srcInfo.m_rectDockedRect;
  m_nRecentPercent = srcInfo.m_nRecentPercent;
  m_pRecentContainerOfTabWnd = srcInfo.m_pRecentContainerOfTabWnd;
  m_lstRecentListOfBars.RemoveAll();
  m_lstRecentListOfBars.AddTail(&srcInfo.m_lstRecentListOfBars);
}
