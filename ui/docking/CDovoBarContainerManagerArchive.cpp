#include "ui/docking/CDovoBarContainerManager.h"
#include "ui/docking/CDovoBaseTabbedBar.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/CDovoSlider.h"
#include "ui/foundation/CDovoGlobalUtils.h"

namespace {

// The id a pane is written under, and for a tabbed pane the id of its
// first tab; FALSE for a pane a reader could not find again.
BOOL IdsOf(CDovoDockingControlBar* bar, int& id, int& tabId) {
  if (bar == nullptr || bar->GetSafeHwnd() == nullptr) return FALSE;
  id = bar->GetDlgCtrlID();
  if (id != -1) return TRUE;
  auto* tabbed = dynamic_cast<CDovoBaseTabbedBar*>(bar);
  CDovoBaseTabWnd* tabs = tabbed != nullptr ? tabbed->GetUnderlyingTabWnd() : nullptr;
  if (tabs == nullptr || tabs->GetTabsNum() == 0) return FALSE;
  CWnd* first = tabs->GetTabWnd(0);
  tabId = first != nullptr ? first->GetDlgCtrlID() : 0;
  return TRUE;
}

}  // namespace

void CDovoBarContainerManager::Serialize(CArchive& ar) {
  if (m_pRootContainer == nullptr) return;
  if (ar.IsStoring()) {
    // The root's own collapse would ask an empty group's default slider to
    // destroy itself, and this manager with it, in the middle of writing.
    for (CDovoBarContainer* child : {m_pRootContainer->m_pLeftContainer, m_pRootContainer->m_pRightContainer}) {
      if (child != nullptr) child->CollapseEmptyNodes();
    }
    m_pRootContainer->Serialize(ar);
    WriteBarIds(ar);
    return;
  }
  m_pRootContainer->Serialize(ar);
  ReadBarIds(ar);
}

void CDovoBarContainerManager::WriteBarIds(CArchive& ar) {
  struct Entry {
    int id;
    int tabId;
  };
  CArray<Entry, const Entry&> entries;
  for (POSITION position = m_lstBars.GetHeadPosition(); position != nullptr;) {
    Entry entry{0, 0};
    if (IdsOf(dynamic_cast<CDovoDockingControlBar*>(m_lstBars.GetNext(position)), entry.id, entry.tabId)) {
      entries.Add(entry);
    }
  }
  // The count is that of the entries written, so that a pane left out
  // does not leave the reader one entry short.
  ar << static_cast<int>(entries.GetSize());
  for (INT_PTR index = 0; index < entries.GetSize(); index++) {
    ar << entries[index].id;
    if (entries[index].id == -1) ar << entries[index].tabId;
  }
}

void CDovoBarContainerManager::ReadBarIds(CArchive& ar) {
  CWnd* site = nullptr;
  if (m_pDefaultSlider != nullptr) {
    site = m_pDefaultSlider->GetDockSite();
  } else if (auto* frame = dynamic_cast<CDovoMiniFrameWnd*>(m_pDockSite)) {
    site = frame->GetParent();
  }
  CDovoDockManager* dockManager = site != nullptr ? dovoGlobalUtils.GetDockManager(site) : nullptr;
  if (dockManager == nullptr) AfxThrowArchiveException(CArchiveException::none);

  int count = 0;
  ar >> count;
  for (int index = 0; index < count; index++) {
    int id = 0;
    ar >> id;
    if (id == -1) {
      int tabId = 0;
      ar >> tabId;
      if (CDovoDockingControlBar* tabbed = m_pRootContainer->FindTabbedBarByTabID(tabId)) m_lstBars.AddTail(tabbed);
      continue;
    }
    auto* bar = dynamic_cast<CDovoDockingControlBar*>(dockManager->FindBarByID(static_cast<UINT>(id), TRUE));
    if (bar == nullptr) continue;
    m_lstBars.AddTail(bar);
    m_pRootContainer->SetBarByID(id, bar);
  }
}
