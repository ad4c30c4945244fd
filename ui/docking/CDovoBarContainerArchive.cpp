#include "ui/docking/CDovoBarContainer.h"
#include "ui/docking/CDovoBarContainerManager.h"
#include "ui/docking/CDovoBaseTabbedBar.h"
#include "ui/docking/CDovoSlider.h"

namespace {

// Tabbed panes a record makes may float, auto-hide, resize and close.
constexpr DWORD kTabbedBarBehaviour = 0x0F;

}  // namespace

void CDovoBarContainer::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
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
    return;
  }
  m_pLeftBar = ReadBar(ar, m_nSavedLeftBarID, m_lstLeftTabIDs);
  m_pRightBar = ReadBar(ar, m_nSavedRightBarID, m_lstRightTabIDs);
  ReadSlider(ar);
  SetChild(ReadChild(ar), TRUE);
  SetChild(ReadChild(ar), FALSE);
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

CDovoDockingControlBar* CDovoBarContainer::ReadBar(CArchive& ar, int& savedId, CList<int, int>& tabIds) {
  ar >> savedId;
  if (savedId != -1) return nullptr;
  CDovoBaseTabbedBar::LoadSiblingBarIDs(ar, tabIds);
  // Only a tabbed pane may stand here: any other class fails the load.
  auto* tabbed = static_cast<CDovoBaseTabbedBar*>(ar.ReadObject(RUNTIME_CLASS(CDovoBaseTabbedBar)));
  if (tabbed == nullptr) AfxThrowArchiveException(CArchiveException::badClass);
  DWORD style = 0;
  ar >> style;
  CWnd* site = m_pContainerManager != nullptr ? m_pContainerManager->GetDockSite() : nullptr;
  const DWORD barStyle = tabbed->GetBarStyle() & CBRS_ALL;
  if (site == nullptr || !tabbed->Create(nullptr, style | barStyle, tabbed->m_rectSavedDockedRect, site,
                                         static_cast<UINT>(-1), kTabbedBarBehaviour)) {
    tabIds.RemoveAll();
    delete tabbed;
    return nullptr;
  }
  tabbed->SerializeTabWnd(ar);
  return tabbed;
}

void CDovoBarContainer::ReadSlider(CArchive& ar) {
  ar >> m_nSavedSliderID;
  if (m_nSavedSliderID == 0) return;
  auto* slider = static_cast<CDovoSlider*>(g_pSliderClass->CreateObject());
  CWnd* site = m_pContainerManager != nullptr ? m_pContainerManager->GetDockSite() : nullptr;
  slider->Init(FALSE, site);
  slider->m_bAutoDelete = TRUE;
  try {
    slider->Serialize(ar);
  } catch (...) {
    if (slider->GetSafeHwnd() != nullptr) {
      slider->DestroyWindow();
    } else {
      delete slider;
    }
    throw;
  }
  if (slider->GetSafeHwnd() == nullptr) {
    delete slider;
    return;
  }
  slider->m_pContainerManager = m_pContainerManager;
  if (m_pContainerManager != nullptr) m_pContainerManager->m_lstSliders.AddTail(slider);
  m_pSlider = slider;
}

CDovoBarContainer* CDovoBarContainer::ReadChild(CArchive& ar) {
  int present = 0;
  ar >> present;
  if (present == 0) return nullptr;
  CDovoBarContainer* child =
      m_pContainerManager != nullptr ? m_pContainerManager->MakeNode() : new CDovoBarContainer(nullptr);
  try {
    child->Serialize(ar);
  } catch (...) {
    delete child;
    throw;
  }
  return child;
}
