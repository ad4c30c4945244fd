#include "ui/docking/CDovoBarContainerManager.h"
#include "ui/docking/CDovoBaseTabbedBar.h"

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
  // Only written: the dock manager's layout reader reads the record.
  if (!ar.IsStoring()) AfxThrowNotSupportedException();
  if (m_pRootContainer == nullptr) return;
  // The root's own collapse would ask an empty group's default slider to
  // destroy itself, and this manager with it, in the middle of writing.
  for (CDovoBarContainer* child : {m_pRootContainer->m_pLeftContainer, m_pRootContainer->m_pRightContainer}) {
    if (child != nullptr) child->CollapseEmptyNodes();
  }
  m_pRootContainer->Serialize(ar);
  WriteBarIds(ar);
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
