/*
 * Opens the filter popup for a column header. ShowHeaderFilterMenu tells the owner of the click,
 * then passes on a menu from the set resource, or an empty one if none is set or it cannot be
 * loaded. ShowFilterMenu finds the column's filter info and values, closes the active popup and
 * puts the new one on screen.
 */
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridFilter.h"
#include "ui/grid/CDovoGridFilterPopupMenu.h"

namespace {

const UINT kDefaultFilterMenuCommand = 102;

// The first submenu of a loaded menu, taken out of it so that the popup
// that receives it owns it alone.
HMENU DetachFirstSubMenu(HMENU menu) {
  HMENU subMenu = ::GetSubMenu(menu, 0);
  // RemoveMenu detaches the submenu without destroying it; otherwise DestroyMenu on the parent
  // would take it along.
  if (subMenu != nullptr) ::RemoveMenu(menu, 0, MF_BYPOSITION);
  return subMenu;
}

}  // namespace

void CDovoGridCtrl::ShowHeaderFilterMenu(int nColumn, CRect /*rectButton*/) {
  CWnd* owner = GetOwner();
  if (owner != nullptr && owner->GetSafeHwnd() != nullptr) {
    // Sent before the filter switches are tested, so the owner hears of the click even with
    // filtering off.
    owner->SendMessage(DOVO_WM_GRID_COLUMN_BTN_CLICK, GetDlgCtrlID(), nColumn);
  }
  if (!m_bFilterEnabled || !m_bFilterMenu) return;
  const UINT command = m_nFilterMenuCmdId != 0 ? m_nFilterMenuCmdId : kDefaultFilterMenuCommand;
  CStringList values;
  if (m_nFilterMenuResId != 0) {
    HMENU loaded = ::LoadMenu(AfxGetResourceHandle(), MAKEINTRESOURCE(m_nFilterMenuResId));
    if (loaded != nullptr) {
      HMENU subMenu = DetachFirstSubMenu(loaded);
      ::DestroyMenu(loaded);
      if (subMenu != nullptr) {
        ShowFilterMenu(subMenu, command, nColumn, nullptr, values, -1, -1);
        return;
      }
    }
  }
  ShowFilterMenu(::CreatePopupMenu(), command, nColumn, nullptr, values, -1, -1);
}

BOOL CDovoGridCtrl::ShowFilterMenu(HMENU hMenu, UINT nCommandId, int nColumn, DOVO_FILTER_COLUMN_INFO* pInfo,
                                   CStringList& lstValues, int x, int y) {
  if (pInfo == nullptr && m_pColumnFilter != nullptr) pInfo = m_pColumnFilter->GetColumnInfo(nColumn);
  if (pInfo == nullptr) {
    // ShowHeaderFilterMenu hands its menu over and does not destroy it, so it must go here.
    if (hMenu != nullptr) ::DestroyMenu(hMenu);
    return FALSE;
  }
  CStringList columnValues;
  if (lstValues.IsEmpty()) GetColumnValues(nColumn, columnValues, TRUE, FALSE);
  const CStringList& values = lstValues.IsEmpty() ? columnValues : lstValues;
  auto* popup = new CDovoGridFilterPopupMenu(nCommandId, values, pInfo, this);

  if (CDovoPopupMenu* active = CDovoPopupMenu::GetActiveMenu()) {
    if (active->GetSafeHwnd() != nullptr) active->SendMessage(WM_CLOSE);
  }
  // Both at -1 means that no place was given: the popup goes under the header's filter button, in
  // screen coordinates.
  if (x == -1 && y == -1 && nColumn >= 0 && nColumn < m_Columns.GetColumnCount()) {
    CRect item;
    m_Columns.GetColumnRect(nColumn, item);
    CRect button;
    GetHeaderFilterButtonRect(button, item, nColumn);
    CPoint corner(button.left, button.bottom);
    ClientToScreen(&corner);
    x = corner.x;
    y = corner.y;
  }
  // Owned by its window from here on; one that never got a window is ours.
  popup->m_bAutoDelete = FALSE;
  if (!popup->Create(this, x, y, hMenu, FALSE, FALSE)) {
    delete popup;
    return FALSE;
  }
  popup->m_bAutoDelete = TRUE;
  return TRUE;
}

void CDovoGridCtrl::OnFilterMenuCommand() { AdjustLayout(); }
