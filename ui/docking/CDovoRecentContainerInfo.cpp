#include "ui/docking/CDovoRecentContainerInfo.h"

#include "ui/docking/CDovoBarContainer.h"
#include "ui/docking/CDovoBarContainerManager.h"
#include "ui/docking/CDovoDockingControlBar.h"

namespace {

// A record's hold on a node; a node its tree already let go is not touched.
void HoldNode(CDovoBarContainer* node) {
  if (node != nullptr && !node->m_bDisposed) node->AddRef();
}

// Drops a record's hold on a node. Once no record holds it, its tree drops
// the nodes it no longer needs; that may take the group's default slider,
// and the manager with it, so nothing here touches the tree afterwards.
void LetGoOfNode(CDovoBarContainer*& held) {
  CDovoBarContainer* node = held;
  held = nullptr;
  if (node == nullptr || node->m_bDisposed) return;
  CDovoBarContainerManager* manager = node->m_pContainerManager;
  if (manager == nullptr || manager->m_pRootContainer == nullptr) {
    node->Release();
  } else if (--node->m_nUseCount < 1) {
    manager->m_pRootContainer->CollapseEmptyNodes();
  }
}

}  // namespace

CDovoRecentContainerInfo& CDovoRecentContainerInfo::operator=(const CDovoRecentContainerInfo& src) {
  if (this == &src) return *this;
  // Each copy holds the nodes it names: a pane lets go of its places when
  // it is destroyed, which would leave an uncounted copy naming freed nodes.
  HoldNode(src.m_pRecentBarContainer);
  HoldNode(src.m_pRecentContainerOfTabWnd);
  LetGoOfNode(m_pRecentBarContainer);
  LetGoOfNode(m_pRecentContainerOfTabWnd);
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
    HoldNode(pRecentContainer);
    m_bIsRecentLeftBar = pRecentContainer->IsLeftBar(pTabbedBar != nullptr ? pTabbedBar : pBar);
  }
  LetGoOfNode(m_pRecentBarContainer);
  LetGoOfNode(m_pRecentContainerOfTabWnd);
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
  if (this == &srcInfo) return;
  HoldNode(srcInfo.m_pRecentBarContainer);
  LetGoOfNode(m_pRecentBarContainer);
  m_pRecentBarContainer = srcInfo.m_pRecentBarContainer;
  m_rectDockedRect = srcInfo.m_rectDockedRect;
  m_nRecentPercent = srcInfo.m_nRecentPercent;
  HoldNode(srcInfo.m_pRecentContainerOfTabWnd);
  LetGoOfNode(m_pRecentContainerOfTabWnd);
  m_pRecentContainerOfTabWnd = srcInfo.m_pRecentContainerOfTabWnd;
  m_lstRecentListOfBars.RemoveAll();
  m_lstRecentListOfBars.AddTail(&srcInfo.m_lstRecentListOfBars);
}
