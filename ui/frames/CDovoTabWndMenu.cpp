#include "ui/frames/CDovoTabWnd.h"

void CDovoTabWnd::ShowTabsListMenu(int x, int y) {
  CMenu menu;
  if (!menu.CreatePopupMenu()) return;
  for (int i = 0; i < m_iTabsNum; i++) {
    const CDovoTabInfo* tab = m_arTabs[i];
    if (!tab->m_bVisible || tab->m_bIsNewTab) continue;
    menu.AppendMenu(MF_STRING | (i == m_iActiveTab ? MF_CHECKED : 0), static_cast<UINT_PTR>(i + 1), tab->m_strText);
  }
  const UINT chosen = menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RETURNCMD | TPM_NONOTIFY, x, y, this);
  if (chosen == 0 || GetSafeHwnd() == nullptr) return;
  const int iTab = static_cast<int>(chosen) - 1;
  if (SetActiveTab(iTab)) EnsureVisible(iTab);
}
