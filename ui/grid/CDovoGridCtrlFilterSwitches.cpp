#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridFilter.h"

void CDovoGridCtrl::EnableFilter(BOOL bEnable, BOOL (*pfnCallback)(CDovoGridRow*, LPARAM), LPARAM lCallbackData) {
  m_bFilterEnabled = bEnable;
  m_pfnFilterCallback = pfnCallback;
  m_lFilterCallbackData = lCallbackData;
  if (bEnable && m_pColumnFilter == nullptr) m_pColumnFilter = CreateFilter();
  // The header buttons come or go, and every row is asked again.
  if (GetSafeHwnd() != nullptr) AdjustLayout();
}

void CDovoGridCtrl::EnableFilterMenu(BOOL bEnable, UINT nMenuResId, UINT nCommandId) {
  m_bFilterMenu = bEnable;
  m_nFilterMenuResId = nMenuResId;
  m_nFilterMenuCmdId = nCommandId;
}
