/*
 * Hosts a calendar bar inside a popup menu and, on a tear-off, builds a dockable bar from it under
 * the menu button's command ID.
 */
#include "ui/pickers/CCalendarPopup.h"

#include <memory>

#include "ui/bars/CDovoToolBar.h"
#include "ui/pickers/CDovoCalendarMenuButton.h"

BEGIN_MESSAGE_MAP(CCalendarPopup, CDovoPopupMenu)
ON_WM_CREATE()
END_MESSAGE_MAP()

BOOL CCalendarPopup::Create(CWnd* pWndParent, int x, int y, HMENU hMenu, BOOL, BOOL bOwnMessage) {
  return CDovoPopupMenu::Create(pWndParent, x, y, hMenu, TRUE, bOwnMessage);
}

int CCalendarPopup::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  // Returning -1 from WM_CREATE makes Windows destroy the new window, so the creation fails as a
  // whole.
  if (CDovoToolBar::IsCustomizeMode() && !m_bEnabledInCustomizeMode) return -1;
  // The bar's constructor selected the button's date to show its month;
  // the popup opens with no day picked.
  m_wndCalendarBar.SetCalendarStyle(0x18, ~0u);
  return CDovoPopupMenu::OnCreate(lpCreateStruct);
}

CDovoControlBar* CCalendarPopup::CreateTearOffBar(CFrameWnd* pWndMain, UINT uiID, LPCTSTR lpszName) {
  const auto* button = dynamic_cast<const CDovoCalendarMenuButton*>(m_pParentBtn);
  // A popup opened by anything but a calendar menu button has no command to give the new bar.
  if (button == nullptr) return nullptr;
  auto bar = std::make_unique<CDovoCalendarBar>(m_wndCalendarBar, button->m_nID, FALSE);
  if (!bar->Create(pWndMain, WS_CHILD | WS_VISIBLE | CBRS_GRIPPER | CBRS_HIDE_INPLACE, uiID, FALSE)) {
    bar->DestroyWindow();
    return nullptr;
  }
  bar->SetWindowText(lpszName);
  bar->SetBarStyle(bar->GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY);
  bar->EnableDocking(CBRS_ALIGN_ANY);
  // Up to here the pointer frees the bar on an early return; now the caller owns it.
  return bar.release();
}
