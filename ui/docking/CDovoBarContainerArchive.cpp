#include "ui/docking/CDovoBarContainer.h"
#include "ui/docking/CDovoBarContainerManager.h"
#include "ui/docking/CDovoBaseTabbedBar.h"
#include "ui/docking/CDovoSlider.h"

void CDovoBarContainer::Serialize(CArchive& ar) {
  // Only written: the dock manager's layout reader reads the record.
  if (!ar.IsStoring()) AfxThrowNotSupportedException();
  WriteBar(ar, m_pLeftBar);
  WriteBar(ar, m_pRightBar);
  if (m_pSlider == nullptr) {
    ar << 0;
  } else {
    ar << m_pSlider->GetDlgCtrlID();
    m_pSlider->Serialize(ar);
  }
  for (CDovoBarContainer* child : {m_pLeftContainer, m_pRightContainer}) {
    ar << (child != nullptr ? 1 : 0);
    if (child != nullptr) child->Serialize(ar);
  }
}

void CDovoBarContainer::WriteBar(CArchive& ar, CDovoDockingControlBar* bar) const {
  const int id = bar != nullptr && bar->GetSafeHwnd() != nullptr ? bar->GetDlgCtrlID() : 0;
  auto* tabbed = dynamic_cast<CDovoBaseTabbedBar*>(bar);
  if (id != -1 || tabbed == nullptr) {
    // An id-less pane that holds no tabs has nothing a reader could find.
    ar << (id == -1 ? 0 : id);
    return;
  }
  // Without tabs the record is still whole, with a tab count of 0, so
  // that a reader stays in step.
  ar << -1;
  tabbed->SaveSiblingBarIDs(ar);
  ar.WriteObject(tabbed);
  ar << static_cast<DWORD>(tabbed->GetStyle());
  tabbed->SerializeTabWnd(ar);
}
