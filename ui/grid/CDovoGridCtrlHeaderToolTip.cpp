#include "ui/grid/CDovoGridCtrl.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

// Header hit areas.
const int kAreaItem = 0;
const int kAreaButton = 2;

}  // namespace

void CDovoGridCtrl::GetColumnHeaderTooltip(int nColumn, int /*x*/, int /*y*/, CString& strText) {
  m_Columns.GetColumnTooltip(nColumn, strText);
}

void CDovoGridCtrl::GetFilterButtonTooltip(int /*nColumn*/, CString& strText) { strText.Empty(); }

BOOL CDovoGridCtrl::OnHeaderToolTipText(UINT /*id*/, NMHDR* pNMH, LRESULT* pResult) {
  if (m_pToolTip == nullptr || pNMH->hwndFrom != m_pToolTip->GetSafeHwnd()) return FALSE;
  CPoint point;
  ::GetCursorPos(&point);
  ScreenToClient(&point);
  int area = -1;
  // An open popup menu lies over the header: no tip under it.
  const int column = CDovoPopupMenu::GetActiveMenu() == nullptr ? m_Columns.HitTestColumn(point, FALSE, 0, &area) : -1;
  m_strHeaderToolTip.Empty();
  if (column >= 0 && area == kAreaButton && m_bFilterEnabled) {
    GetFilterButtonTooltip(column, m_strHeaderToolTip);
  } else if (column >= 0 && area == kAreaItem) {
    GetColumnHeaderTooltip(column, point.x, point.y, m_strHeaderToolTip);
  }
  // The text lives in the grid until the next request.
  reinterpret_cast<NMTTDISPINFOW*>(pNMH)->lpszText = const_cast<LPWSTR>(m_strHeaderToolTip.GetString());
  *pResult = 0;
  return TRUE;
}
