/*
 * Shows the system menu and window buttons of a maximized MDI child inside the menu bar and passes
 * clicks on them to the child. SetMaximizeMode switches the mode with a given child;
 * RestoreMaximizeMode puts the buttons back after the bar's button list was replaced. The system
 * menu goes to index 0 and the window buttons to the end, before the chevron.
 * m_nSystemButtonsCount holds how many went in at the end, and removal and layout count back from
 * there by it.
 */
#include <afxwin.h>

#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoToolbarMenuButtonsButton.h"
#include "ui/menus/CDovoToolbarSystemMenuButton.h"

namespace {

BOOL HasStyle(const CWnd& window, DWORD style) { return (window.GetStyle() & style) != 0; }

// The window has the system menu of a captioned window, or is a frame that
// hosts an in-place item.
BOOL ShowsSystemMenu(CWnd& child) {
  if (HasStyle(child, WS_SYSMENU)) return TRUE;
  const auto* frame = dynamic_cast<CFrameWnd*>(&child);
  return frame != nullptr && frame->m_pNotifyHook != nullptr;
}

HICON SmallIconOf(const CWnd& child) {
  auto icon = reinterpret_cast<HICON>(::SendMessage(child.GetSafeHwnd(), WM_GETICON, ICON_SMALL, 0));
  // A window that gives no small icon of its own falls back on the one of its class.
  if (icon == nullptr) icon = reinterpret_cast<HICON>(::GetClassLongPtr(child.GetSafeHwnd(), GCLP_HICONSM));
  return icon;
}

// Closing is offered unless the system menu greys or disables it; a state
// that cannot be read counts as not offered.
BOOL CanClose(HMENU hSysMenu) {
  MENUITEMINFOW info = {};
  info.cbSize = sizeof(info);
  info.fMask = MIIM_STATE;
  if (!::GetMenuItemInfoW(hSysMenu, SC_CLOSE, FALSE, &info)) return FALSE;
  return (info.fState & (MFS_GRAYED | MFS_DISABLED)) == 0;
}

}  // namespace

CWnd* CDovoMenuBar::GetActiveMDIChild() const {
  auto* mdiFrame = dynamic_cast<CMDIFrameWnd*>(m_pParentFrame);
  return mdiFrame != nullptr ? mdiFrame->MDIGetActive() : nullptr;
}

void CDovoMenuBar::SetMaximizeMode(BOOL bMax, CWnd* pWnd, BOOL bRecalcLayout) {
  // Keeps a repeated call from inserting a second set of buttons.
  if (m_bMaximizeMode == bMax) return;
  if (bMax) {
    // Without a child there is nothing to show.
    if (pWnd == nullptr) return;
    InsertMaximizeButtons(pWnd);
  } else {
    RemoveMaximizeButtons();
  }
  m_bMaximizeMode = bMax;
  if (!bRecalcLayout) return;
  AdjustLayout();
  if (!IsStretched()) AdjustSizeToLayout(TRUE);
}

// m_hSysMenu stays set, because RestoreMaximizeMode refuses to put the buttons back without it.
void CDovoMenuBar::RemoveMaximizeButtons() {
  m_nSystemButtonsCountSaved = m_nSystemButtonsCount;
  if (m_hSysMenu != nullptr && dynamic_cast<CDovoToolbarSystemMenuButton*>(GetButton(0)) != nullptr) RemoveButton(0);
  // Taken after the system menu is gone, as that shifts the indexes. A system menu, four items,
  // three window buttons and a chevron make 9; then 8 remain, end is 7, and indexes 6, 5 and 4 go.
  // Going backwards keeps the lower indexes valid.
  const int end = GetCustomizeButton() != nullptr ? GetCount() - 1 : GetCount();
  for (int index = end - 1; index >= end - m_nSystemButtonsCount && index >= 0; --index) RemoveButton(index);
  m_nSystemButtonsCount = 0;
}

void CDovoMenuBar::InsertMaximizeButtons(CWnd* pChild) {
  HMENU hSysMenu = ::GetSystemMenu(pChild->GetSafeHwnd(), FALSE);
  m_hSysMenu = ::IsMenu(hSysMenu) && ShowsSystemMenu(*pChild) ? hSysMenu : nullptr;
  m_nSystemButtonsCount = 0;
  // SetMaximizeMode still turns the mode on in this case, with no buttons added and a count of 0.
  if (m_hSysMenu == nullptr) return;
  m_hSysIcon = SmallIconOf(*pChild);
  m_nSystemButtonsCount = InsertWindowButtons(*pChild);
}

// Returns the number of window buttons that went in, without the system menu at index 0. A failed
// insert is not counted, since removal would then take a menu item in its place.
int CDovoMenuBar::InsertWindowButtons(CWnd& child) {
  InsertButtonCopy(CDovoToolbarSystemMenuButton(m_hSysMenu, m_hSysIcon), 0);
  int inserted = 0;
  // The window buttons go before the chevron, which stays last.
  const auto append = [this, &inserted](const CDovoToolbarMenuButtonsButton& button) {
    // The chevron's own index puts the button just before it; -1 appends.
    const int index = GetCustomizeButton() != nullptr ? GetCount() - 1 : -1;
    if (InsertButtonCopy(button, index) >= 0) ++inserted;
  };
  if (HasStyle(child, WS_MINIMIZEBOX)) append(CDovoToolbarMenuButtonsButton(SC_MINIMIZE));
  if (HasStyle(child, WS_MAXIMIZEBOX)) append(CDovoToolbarMenuButtonsButton(SC_RESTORE));
  CDovoToolbarMenuButtonsButton close(SC_CLOSE);
  if (!CanClose(m_hSysMenu)) close.m_nStyle |= TBBS_DISABLED;
  append(close);
  return inserted;
}

void CDovoMenuBar::RestoreMaximizeMode(BOOL bRecalcLayout) {
  if (m_bMaximizeMode) return;
  // Without the child's buttons back the bar stays out of maximize mode:
  // counting buttons it does not hold would later take menu items away.
  CWnd* pChild = GetActiveMDIChild();
  if (m_hSysMenu == nullptr || pChild == nullptr) return;
  // Uses the system menu and icon kept from the last InsertMaximizeButtons.
  m_nSystemButtonsCount = InsertWindowButtons(*pChild);
  m_bMaximizeMode = TRUE;
  if (!bRecalcLayout || m_pParentFrame == nullptr) return;
  m_pParentFrame->RecalcLayout();
  RedrawWindow(nullptr, nullptr, kRedrawWhole);
}

BOOL CDovoMenuBar::OnSendCommand(const CDovoToolbarButton* pButton) {
  const auto* windowButton = dynamic_cast<const CDovoToolbarMenuButtonsButton*>(pButton);
  // FALSE leaves the command to the caller. A window button gives TRUE even when nothing is sent,
  // so its command goes no further.
  if (windowButton == nullptr) return FALSE;
  const UINT command = windowButton->m_uiSystemCommand;
  if (command != SC_CLOSE && command != SC_MINIMIZE && command != SC_RESTORE) return TRUE;
  if (dynamic_cast<CMDIFrameWnd*>(m_pParentFrame) == nullptr) {
    ::MessageBeep(static_cast<UINT>(-1));
    return TRUE;
  }
  CWnd* pChild = GetActiveMDIChild();
  if (pChild != nullptr) pChild->SendMessage(WM_SYSCOMMAND, command);
  return TRUE;
}

// Draws a caption button into a scratch bitmap just to learn its size: DFCS_ADJUSTRECT shrinks the
// rectangle to what lies inside the button's edge. If the bitmap cannot be made, the earlier size
// stays.
void CDovoMenuBar::CalcSysButtonSize() {
  CWindowDC screen(nullptr);
  CDC dc;
  CBitmap bitmap;
  const int side = ::GetSystemMetrics(SM_CXMENUSIZE);
  if (!dc.CreateCompatibleDC(&screen) || !bitmap.CreateCompatibleBitmap(&screen, side, side)) return;
  CBitmap* oldBitmap = dc.SelectObject(&bitmap);
  CRect rect(0, 0, side, side);
  dc.DrawFrameControl(rect, DFC_CAPTION, DFCS_ADJUSTRECT);
  // The bitmap is destroyed before the DC, and GDI does not delete a bitmap that is still
  // selected.
  dc.SelectObject(oldBitmap);
  m_szSystemButton = rect.Size();
}
