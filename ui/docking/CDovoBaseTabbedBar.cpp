#include "ui/docking/CDovoBaseTabbedBar.h"

IMPLEMENT_DYNAMIC(CDovoBaseTabbedBar, CDovoControlBar)

namespace {

// The bar a tab shows; null for a tab whose window is no bar.
CDovoBaseControlBar* TabBar(const CDovoBaseTabWnd& tabs, int tab) {
  return dynamic_cast<CDovoBaseControlBar*>(tabs.GetTabWnd(tab));
}

}  // namespace

CDovoBaseControlBar* CDovoBaseTabbedBar::FindBarByID(UINT uBarID) const {
  const CDovoBaseTabWnd* tabs = GetUnderlyingWindow();
  for (int tab = 0; tabs != nullptr && tab < tabs->GetTabsNum(); tab++) {
    CDovoBaseControlBar* bar = TabBar(*tabs, tab);
    if (bar != nullptr && static_cast<UINT>(bar->GetDlgCtrlID()) == uBarID) return bar;
  }
  return nullptr;
}

void CDovoBaseTabbedBar::GetControlBarList(CObList& lst, CRuntimeClass* pRTCFilter) const {
  const CDovoBaseTabWnd* tabs = GetUnderlyingWindow();
  for (int tab = 0; tabs != nullptr && tab < tabs->GetTabsNum(); tab++) {
    CDovoBaseControlBar* bar = TabBar(*tabs, tab);
    if (bar != nullptr && (pRTCFilter == nullptr || bar->GetRuntimeClass() == pRTCFilter)) lst.AddTail(bar);
  }
}

void CDovoBaseTabbedBar::SaveSiblingBarIDs(CArchive& ar) const {
  const CDovoBaseTabWnd* tabs = GetUnderlyingWindow();
  const int count = tabs != nullptr ? tabs->GetTabsNum() : 0;
  ar << count;
  for (int tab = 0; tab < count; tab++) {
    CWnd* window = tabs->GetTabWnd(tab);
    ar << (window != nullptr ? window->GetDlgCtrlID() : 0);
  }
}

void CDovoBaseTabbedBar::LoadSiblingBarIDs(CArchive& ar, CList<int, int>& ids) {
  int count = 0;
  ar >> count;
  for (int tab = 0; tab < count; tab++) {
    int id = 0;
    ar >> id;
    ids.AddTail(id);
  }
}

void CDovoBaseTabbedBar::SerializeTabWnd(CArchive& ar) {
  if (CDovoBaseTabWnd* tabs = GetUnderlyingWindow()) tabs->Serialize(ar);
}

BOOL CDovoBaseTabbedBar::AddTab(CWnd* pNewBar, BOOL bVisible, BOOL bSetActive, BOOL bDetachable) {
  CDovoBaseTabWnd* tabs = GetUnderlyingWindow();
  if (tabs == nullptr || tabs->GetSafeHwnd() == nullptr || pNewBar == nullptr) return FALSE;
  if (tabs->GetTabFromHwnd(pNewBar->GetSafeHwnd()) >= 0) return FALSE;
  CString label;
  pNewBar->GetWindowText(label);
  auto* bar = dynamic_cast<CDovoControlBar*>(pNewBar);
  CWnd* oldParent = pNewBar->GetParent();
  // A docked pane leaves its place before the tab window takes it.
  if (bar != nullptr) bar->OnBeforeChangeParent(tabs, TRUE);
  pNewBar->SetParent(tabs);
  if (bar != nullptr) bar->OnAfterChangeParent(oldParent);
  if (auto* pane = dynamic_cast<CDovoDockingControlBar*>(pNewBar)) pane->SetCaptionStyle(FALSE);
  const int tab = tabs->AddTab(pNewBar, label, static_cast<UINT>(-1), bDetachable);
  tabs->SetTabDetachable(tab, bDetachable);
  if (!bVisible) {
    tabs->ShowTab(tab, FALSE, TRUE, FALSE);
  } else if (bSetActive) {
    tabs->SetActiveTab(tab);
  }
  return TRUE;
}
