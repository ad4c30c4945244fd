/*
 * Turns mouse and key tip input on a button into a command or a popup menu. A press can open the
 * menu, while a release inside the right part ends in OnClick, which passes the click to the
 * panel, the parent menu or the command notification. The rectangles m_rectMenu and m_rectCommand
 * divide a button that has both roles, and an empty one means there is no such division.
 * OnShowPopupMenu builds the popup from the sub-items, after refreshing the list of open MDI
 * windows where the button carries one.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include "ui/frames/CDovoMDIChildWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/CDovoRibbonPanelMenu.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"
#include "ui/ribbon/CDovoRibbonSeparator.h"

namespace {

// Both 0 and -1 stand for a button without a command of its own.
BOOL HasCommand(UINT id) { return id != 0 && id != static_cast<UINT>(-1); }

}  // namespace

void CDovoRibbonButton::OnLButtonDown(CPoint point) {
  CDovoBaseRibbonElement::OnLButtonDown(point);
  // Menus in menus open on hover.
  if (!HasMenu() || IsMenuMode()) return;
  // With an empty m_rectMenu a press anywhere on the button opens the menu.
  if (!m_rectMenu.IsRectEmpty() && !m_rectMenu.PtInRect(point)) return;
  // A disabled button can still open its menu if it is not split and has a command rectangle.
  if (m_bIsDisabled && (IsSplit() || m_rectCommand.IsRectEmpty())) return;
  OnShowPopupMenu();
}

void CDovoRibbonButton::OnMouseMove(CPoint point) {
  // The two parts are tracked separately just for buttons that have both a menu and a command.
  if (!HasMenu() || !HasCommand(m_nID)) return;
  const BOOL overMenu = m_rectMenu.PtInRect(point);
  const BOOL overCommand = m_rectCommand.PtInRect(point);
  // Mouse moves arrive in quick succession, so the button is redrawn only when one of the two
  // highlights changes.
  if (overMenu == m_bIsMenuHighlighted && overCommand == m_bIsCommandHighlighted) return;
  m_bIsMenuHighlighted = overMenu;
  m_bIsCommandHighlighted = overCommand;
  Redraw();
}

void CDovoRibbonButton::OnLButtonUp(CPoint point) {
  // A release normally needs an earlier press on this button. Menu items outside command button
  // mode are exempt, so a drag from elsewhere can end on them.
  if (!m_bIsPressed && !(IsMenuMode() && !IsCommandButtonMode())) return;
  if (m_bIsDisabled || !m_bIsHighlighted) return;
  const BOOL inCommandPart = m_rectCommand.PtInRect(point);
  if (!m_bIsDroppedDown) {
    if (m_rectCommand.IsRectEmpty() || inCommandPart) OnClick(point);
    return;
  }
  // While the popup is open, a click counts just for the command part of a menu item; any other
  // release leaves the popup alone.
  if (IsMenuMode() && inCommandPart) OnClick(point);
}

void CDovoRibbonButton::OnClick(CPoint point) {
  // A backstage command with a page shows it rather than sending anything.
  if (GetAttachedElement() != nullptr) {
    if (m_pParentPanel != nullptr) m_pParentPanel->OnSelectElement(this);
    return;
  }
  // A menu item with no command part exists to open its sub-menu, so clicking it sends nothing.
  if (IsMenuMode() && HasMenu() && m_rectCommand.IsRectEmpty()) return;
  if (m_pParentMenu != nullptr) {
    m_pParentMenu->OnClickButton(this, point);
    return;
  }
  NotifyCommand(FALSE);
}

BOOL CDovoRibbonButton::OnKey(BOOL bIsMenuKey) {
  if (m_bIsDisabled) return FALSE;
  if (m_rect.IsRectEmpty()) return CDovoBaseRibbonElement::OnKey(bIsMenuKey);
  if (GetAttachedElement() != nullptr) {
    if (m_pParentPanel != nullptr) m_pParentPanel->OnSelectElement(this);
    return TRUE;
  }
  // A split button with a key tip of each kind runs its command on the plain one.
  if (!HasMenu() || (!bIsMenuKey && !m_strMenuKeys.IsEmpty())) {
    CDovoRibbonBar* bar = GetTopLevelRibbonBar();
    CFrameWnd* frame = bar != nullptr && bar->GetSafeHwnd() != nullptr ? bar->GetTopLevelFrame() : nullptr;
    // Focus goes to the frame before the command runs, so the command does not start with focus in
    // the ribbon.
    if (frame != nullptr) frame->SetFocus();
    OnClick(m_rect.TopLeft());
    return TRUE;
  }
  // The menu is already open, so the key counts as handled and no second popup is built.
  if (m_bIsDroppedDown) return TRUE;
  // The popup shows the key tips of its own panel.
  if (CDovoRibbonBar* bar = GetTopLevelRibbonBar()) bar->HideKeyTips();
  if (OnShowPopupMenu() && m_pPopupMenu != nullptr && ::IsWindow(m_pPopupMenu->GetSafeHwnd())) {
    // The first item is selected; key tips go on inside the menu.
    m_pPopupMenu->SendMessage(WM_KEYDOWN, VK_HOME);
  }
  return FALSE;
}

BOOL CDovoRibbonButton::OnShowPopupMenu() {
  CDovoRibbonBar* bar = GetTopLevelRibbonBar();
  CWnd* window = GetParentWnd() != nullptr ? GetParentWnd() : static_cast<CWnd*>(bar);
  if (window == nullptr || window->GetSafeHwnd() == nullptr) return FALSE;
  if (bar == nullptr || bar->GetSafeHwnd() == nullptr) return FALSE;
  if (!CDovoBaseRibbonElement::OnShowPopupMenu()) return FALSE;
  if (m_arSubItems.empty()) return FALSE;

  const BOOL rightToLeft = (bar->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
  CWnd* owner = CWnd::GetSafeOwner(nullptr, nullptr);
  CFrameWnd* frame = bar->GetParentFrame();
  if (frame != nullptr && (owner == nullptr || frame != AfxGetMainWnd())) owner = frame;
  // Must come before the sub-items are collected below: it deletes and adds elements, and the
  // popup is given raw pointers to them.
  if (m_bIsWindowsMenu) RebuildWindowItems();

  CRect rect = m_rect;
  window->ClientToScreen(&rect);
  CPoint at(rightToLeft ? rect.right : rect.left, rect.bottom);
  // A button at screen rectangle (100, 50, 160, 72) opens its popup at (100, 72), below it. As a
  // menu item it opens at (160, 50), beside it. Right-to-left layout gives (160, 72) and (100,
  // 50).
  if (IsMenuMode()) at = CPoint(rightToLeft ? rect.left : rect.right, rect.top);

  // The elements stay owned by m_arSubItems; the popup just refers to them.
  std::vector<CDovoBaseRibbonElement*> items;
  for (const auto& item : m_arSubItems) items.push_back(item.get());
  auto menu = std::make_unique<CDovoRibbonPanelMenu>(bar, items);
  menu->SetParentRibbonElement(this);
  CDovoRibbonPanelMenuBar* menuBar = menu->GetRibbonBar();
  menuBar->m_bIsMenuMode = TRUE;
  // Classic menu items keep their image column; the application menu's own sub-menus have none.
  menuBar->m_bHasImageColumn =
      CanUseDefaultMenuLook() &&
      std::all_of(m_arSubItems.begin(), m_arSubItems.end(), [](const auto& item) { return item->m_bIsMenuMode; });
  const CDovoRibbonPanel* sourcePanel = m_pOriginal != nullptr ? m_pOriginal->GetParentPanel() : nullptr;
  if (sourcePanel != nullptr && sourcePanel->IsMainPanel()) menuBar->m_bHasImageColumn = FALSE;
  CRect preferred;
  // A location preferred by the panel overrides both positions worked out above and also fixes the
  // popup's size.
  if (m_pParentPanel != nullptr && m_pParentPanel->GetPreferredMenuLocation(preferred)) {
    window->ClientToScreen(&preferred);
    at = CPoint(rightToLeft ? preferred.right : preferred.left, preferred.top);
    menuBar->SetPreferredSize(preferred.Size());
    menuBar->m_bHasImageColumn = FALSE;
  }
  // Until the window exists the unique_ptr owns the menu, so a failed Create deletes it on return.
  if (!menu->Create(owner, at.x, at.y, nullptr)) return FALSE;
  // From here the menu goes with its window.
  menu->m_bAutoDelete = TRUE;
  SetDroppedDown(menu.release());
  return TRUE;
}

void CDovoRibbonButton::RebuildWindowItems() {
  // The window items sit at the end of the array and the count includes their separator, so two
  // listed windows mean three removals. Anything appended after them would be deleted in their
  // place.
  for (; m_nWindowsMenuItems > 0 && !m_arSubItems.empty(); --m_nWindowsMenuItems) m_arSubItems.pop_back();
  m_nWindowsMenuItems = 0;
  CDovoRibbonBar* bar = GetTopLevelRibbonBar();
  if (bar == nullptr || bar->GetSafeHwnd() == nullptr) return;
  auto* frame = dynamic_cast<CDovoMDIFrameWnd*>(bar->GetTopLevelFrame());
  if (frame == nullptr) return;
  const CWnd* active = frame->MDIGetActive();
  int listed = 0;
  // The walk follows the Z order from the top, so the most recently raised windows are listed
  // first and get the lowest numbers.
  for (HWND child = ::GetWindow(frame->m_hWndMDIClient, GW_CHILD); child != nullptr && listed < kMaxWindowItems;
       child = ::GetWindow(child, GW_HWNDNEXT)) {
    auto* childFrame = dynamic_cast<CDovoMDIChildWnd*>(CWnd::FromHandlePermanent(child));
    if (childFrame == nullptr || !childFrame->IsShownInWindowList()) continue;
    // The separator is added with the first listed window, so a frame without any leaves no stray
    // line in the menu.
    if (listed == 0) {
      auto separator = std::make_unique<CDovoRibbonSeparator>(TRUE);
      separator->m_bIsMenuMode = TRUE;
      AddSubItem(std::move(separator));
      ++m_nWindowsMenuItems;
    }
    CString title;
    childFrame->GetWindowText(title);
    auto item = std::make_unique<CDovoRibbonButton>();
    item->m_nID = kMDIWindowItemId;
    // The number is the item's mnemonic; the title is not split or trimmed.
    item->m_strText.Format(_T("&%d %s"), ++listed, static_cast<LPCTSTR>(title.Left(255)));
    // The window handle travels with the item, because all window items share one command ID.
    item->m_dwData = reinterpret_cast<DWORD_PTR>(child);
    item->m_pRibbonBar = bar;
    item->m_bIsChecked = childFrame == active;
    AddSubItem(std::move(item));
    m_arSubItems.back()->m_bIsMenuMode = TRUE;
    ++m_nWindowsMenuItems;
  }
}
