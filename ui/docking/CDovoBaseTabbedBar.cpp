#include "ui/docking/CDovoBaseTabbedBar.h"

namespace {

// The bar a tab shows; null for a tab whose window is no bar.
CDovoBaseControlBar* TabBar(const CDovoBaseTabWnd& tabs, int tab) {
  return dynamic_cast<CDovoBaseControlBar*>(CWnd::FromHandlePermanent(tabs.GetTabHwnd(tab)));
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
