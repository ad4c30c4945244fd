#include <set>

#include "ui/docking/CDovoBaseTabbedBar.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/frames/CDovoBaseTabWnd.h"
#include "ui/frames/DovoArchiveCount.h"

namespace {

// An empty label's length byte and five 32-bit values.
constexpr UINT kMinSavedTabBytes = 1 + 5 * 4;
// Back at its remembered place, which here is this tab window.
constexpr int kDockToShow = 3;
// Written for a tab without a window: no bar has it.
constexpr UINT kNoBarID = 0;

UINT BarIDOf(const CWnd* window) {
  return window != nullptr && window->GetSafeHwnd() != nullptr ? static_cast<UINT>(window->GetDlgCtrlID()) : kNoBarID;
}

// The tab whose window has the control ID; -1 for none.
int TabOfBar(const CDovoBaseTabWnd& tabs, UINT id) {
  for (int tab = 0; tab < tabs.GetTabsNum(); tab++) {
    if (BarIDOf(tabs.GetTabWnd(tab)) == id) return tab;
  }
  return -1;
}

// The pane leaves wherever it is now: another tabbed pane, the auto-hide
// strip, a floating frame.
void TakeOutOfItsPlace(CDovoDockingControlBar& pane) {
  if (CDovoBaseTabbedBar* other = pane.GetParentTabbedBar()) {
    pane.SetParent(other->GetParent());
    other->RemoveControlBar(&pane);
    pane.SetCaptionStyle(TRUE);
    pane.ShowWindow(SW_SHOW);
  }
  if (pane.IsAutoHideMode()) pane.ChangeAutoHideMode(FALSE, pane.GetCurrentAlignment(), nullptr, FALSE);
  if (CDovoMiniFrameWnd* frame = pane.GetParentMiniFrame()) frame->RemoveControlBar(&pane, FALSE);
}

}  // namespace

void CDovoBaseTabWnd::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_iTabsNum;
    for (int tab = 0; tab < m_iTabsNum; tab++) {
      const CDovoTabInfo& info = *m_arTabs[tab];
      ar << info.m_strText << info.m_bVisible << BarIDOf(info.m_pWnd) << info.m_bIsDetachable << info.m_clrText
         << info.m_clrBack;
    }
    ar << m_iActiveTab << m_location;
    return;
  }
  // The whole record first: a foreign or truncated one leaves what was
  // read before untouched.
  CList<CDovoRestoredTabInfo, const CDovoRestoredTabInfo&> read(10);
  const int count = ReadBoundedCount(ar, kMinSavedTabBytes);
  for (int tab = 0; tab < count; tab++) {
    CDovoRestoredTabInfo info;
    ar >> info.m_strText >> info.m_bVisible >> info.m_nControlBarID >> info.m_bIsDetachable >> info.m_clrText >>
        info.m_clrBack;
    read.AddTail(info);
  }
  int activeTab = 0;
  // The window keeps the strip where it is now.
  int location = 0;
  ar >> activeTab >> location;
  m_lstRestoredTabInfo.RemoveAll();
  m_lstRestoredTabInfo.AddTail(&read);
  m_nRestoredActiveTabID = activeTab;
}

BOOL CDovoBaseTabWnd::ApplyRestoredTabInfo(BOOL bUseTabIndexes) {
  auto* tabbedBar = dynamic_cast<CDovoBaseTabbedBar*>(GetParent());
  CDovoDockManager* manager = tabbedBar != nullptr ? dovoGlobalUtils.GetDockManager(tabbedBar->GetDockSite()) : nullptr;
  if (manager == nullptr) return FALSE;

  for (POSITION position = m_lstRestoredTabInfo.GetHeadPosition(); position != nullptr;) {
    const UINT id = m_lstRestoredTabInfo.GetNext(position).m_nControlBarID;
    if (id == kNoBarID || TabOfBar(*this, id) >= 0) continue;
    auto* pane = dynamic_cast<CDovoDockingControlBar*>(manager->FindBarByID(id, TRUE));
    if (pane == nullptr || pane == tabbedBar) continue;
    TakeOutOfItsPlace(*pane);
    pane->SetParent(tabbedBar);
    pane->AttachToTabWnd(tabbedBar, kDockToShow, FALSE);
  }

  int place = 0;
  int visibleCount = 0;
  // A record naming a pane twice places its tab once: each place the record
  // gives is a tab the window has.
  std::set<UINT> placed;
  for (POSITION position = m_lstRestoredTabInfo.GetHeadPosition(); position != nullptr;) {
    const CDovoRestoredTabInfo& info = m_lstRestoredTabInfo.GetNext(position);
    const int tab = info.m_nControlBarID == kNoBarID ? -1 : TabOfBar(*this, info.m_nControlBarID);
    if (tab < 0 || !placed.insert(info.m_nControlBarID).second) continue;
    if (IsTabStateRestorable()) {
      CDovoTabInfo& restored = *m_arTabs[tab];
      restored.m_strText = info.m_strText;
      restored.m_clrText = info.m_clrText;
      restored.m_clrBack = info.m_clrBack;
      restored.m_bIsDetachable = info.m_bIsDetachable;
    }
    ShowTab(tab, info.m_bVisible, FALSE, FALSE);
    if (info.m_bVisible) visibleCount++;
    if (bUseTabIndexes && tab != place) {
      SwapTabs(tab, place);
      CWnd* window = m_arTabs[place]->m_pWnd;
      if (place == m_nRestoredActiveTabID && window != nullptr) window->ShowWindow(SW_SHOW);
    }
    place++;
  }

  if (visibleCount > 0) {
    // A hidden tab never becomes the active one, whatever the record says.
    int first = -1;
    if (!IsTabVisible(m_nRestoredActiveTabID) || !SetActiveTab(m_nRestoredActiveTabID)) {
      GetFirstVisibleTab(first);
      SetActiveTab(first);
    }
  } else {
    tabbedBar->ShowControlBar(FALSE, FALSE, FALSE);
  }
  RecalcLayout();
  return TRUE;
}
