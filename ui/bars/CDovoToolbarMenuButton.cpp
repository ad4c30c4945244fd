/*
 * Keeps the state of a toolbar button that opens a menu: its sub-buttons, its tear-off ID and how
 * it looks on different kinds of bars. The button owns the objects in m_subButtons, so copying
 * clones them and destruction deletes them. Copying, comparing and image resets call the same
 * method on each sub-button, and so reach down through nested menus. OnChangeParentWnd must run
 * when the bar changes, as arrow, text and image depend on it.
 */
#include "ui/bars/CDovoToolbarMenuButton.h"

#include <oleacc.h>

#include "ui/foundation/CDovoTearOffIdManager.h"

#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"

namespace {

void DeleteSubButtons(CObList& buttons) {
  while (!buttons.IsEmpty()) delete buttons.RemoveHead();
}

// The outermost popup menu among the window's ancestors, or null.
CDovoPopupMenu* OutermostMenuAbove(CWnd* window) {
  CDovoPopupMenu* outermost = nullptr;
  // For a popup window ::GetParent returns the owner, so the walk can pass from a submenu to the
  // menu that opened it. FromHandlePermanent finds just existing objects and makes no temporary
  // ones. The last match on the way up is the outermost.
  for (HWND hwnd = window != nullptr ? window->GetSafeHwnd() : nullptr; hwnd != nullptr; hwnd = ::GetParent(hwnd)) {
    if (auto* menu = dynamic_cast<CDovoPopupMenu*>(CWnd::FromHandlePermanent(hwnd))) outermost = menu;
  }
  return outermost;
}

}  // namespace

CDovoToolbarMenuButton::CDovoToolbarMenuButton(UINT id, HMENU menu, int image, LPCTSTR text, BOOL userImage)
    : CDovoToolbarButton(id, image, text, userImage) {
  CreateFromMenu(menu);
}

CDovoToolbarMenuButton::~CDovoToolbarMenuButton() {
  // The popup menu may live on after the button, so its pointer back is cleared, but not if it
  // meanwhile belongs to another button.
  if (m_pPopupMenu != nullptr && m_pPopupMenu->m_pParentBtn == this) m_pPopupMenu->m_pParentBtn = nullptr;
  DeleteSubButtons(m_subButtons);
  if (m_nTearOffId != 0 && g_pTearOffIdManager != nullptr) g_pTearOffIdManager->SetInUse(m_nTearOffId, FALSE);
}

void CDovoToolbarMenuButton::CopyFrom(const CDovoToolbarButton& source) {
  CDovoToolbarButton::CopyFrom(source);
  const auto* menuButton = dynamic_cast<const CDovoToolbarMenuButton*>(&source);
  if (menuButton == nullptr) return;
  m_bJoinsSubMenu = menuButton->m_bJoinsSubMenu;
  m_bDefaultItem = menuButton->m_bDefaultItem;
  m_bAlwaysPopup = menuButton->m_bAlwaysPopup;
  m_bRadio = menuButton->m_bRadio;
  m_pMessageWnd = menuButton->m_pMessageWnd;
  m_bPaletteMode = menuButton->m_bPaletteMode;
  m_nPaletteColumns = menuButton->m_nPaletteColumns;
  m_bDownArrow = menuButton->m_bDownArrow;
  m_bOpenBeside = menuButton->m_bOpenBeside;
  // The setter is used instead of an assignment so that the manager's record of used IDs follows
  // the change.
  SetTearOffId(menuButton->m_nTearOffId);
  // Copying a button onto itself must stop here, or the next line would delete the very list to be
  // copied.
  if (menuButton == this) return;
  DeleteSubButtons(m_subButtons);
  for (POSITION position = menuButton->m_subButtons.GetHeadPosition(); position != nullptr;) {
    const auto* subButton = static_cast<const CDovoToolbarButton*>(menuButton->m_subButtons.GetNext(position));
    // Each copy is of its source's own class, which may be a derived menu button.
    auto* copy = static_cast<CDovoToolbarButton*>(subButton->GetRuntimeClass()->CreateObject());
    // CreateObject gives null for a class that cannot be created dynamically; that entry is left
    // out of the copy.
    if (copy == nullptr) continue;
    copy->CopyFrom(*subButton);
    m_subButtons.AddTail(copy);
  }
}

BOOL CDovoToolbarMenuButton::CompareWith(const CDovoToolbarButton& other) const {
  if (!CDovoToolbarButton::CompareWith(other)) return FALSE;
  const auto* menuButton = dynamic_cast<const CDovoToolbarMenuButton*>(&other);
  // Equal counts are checked first, so the two lists can be walked together without the other one
  // running out. The order matters: the same sub-buttons in another order do not compare equal.
  if (menuButton == nullptr || menuButton->m_subButtons.GetCount() != m_subButtons.GetCount()) return FALSE;
  POSITION otherPosition = menuButton->m_subButtons.GetHeadPosition();
  for (POSITION position = m_subButtons.GetHeadPosition(); position != nullptr;) {
    const auto* mine = static_cast<const CDovoToolbarButton*>(m_subButtons.GetNext(position));
    const auto* theirs = static_cast<const CDovoToolbarButton*>(menuButton->m_subButtons.GetNext(otherPosition));
    if (!mine->CompareWith(*theirs)) return FALSE;
  }
  return TRUE;
}

void CDovoToolbarMenuButton::ResetImageToDefault() {
  CDovoToolbarButton::ResetImageToDefault();
  for (POSITION position = m_subButtons.GetHeadPosition(); position != nullptr;) {
    static_cast<CDovoToolbarButton*>(m_subButtons.GetNext(position))->ResetImageToDefault();
  }
}

void CDovoToolbarMenuButton::SetRadio() {
  m_bRadio = TRUE;
  // Without a bar window the flag alone is set, and the next drawing can use it.
  if (m_pWndParent == nullptr || m_pWndParent->GetSafeHwnd() == nullptr) return;
  CRect imageArea;
  GetMenuImageArea(imageArea);
  m_pWndParent->InvalidateRect(imageArea);
  m_pWndParent->UpdateWindow();
}

// Without a tear-off manager the ID is only kept: nothing claims it.
void CDovoToolbarMenuButton::SetTearOffId(UINT id) {
  if (id == m_nTearOffId) return;
  if (g_pTearOffIdManager != nullptr) {
    // The old ID is released before m_nTearOffId is overwritten, since that field is the sole
    // record of it here.
    g_pTearOffIdManager->SetInUse(m_nTearOffId, FALSE);
    g_pTearOffIdManager->SetInUse(id, TRUE);
  }
  m_nTearOffId = id;
}

void CDovoToolbarMenuButton::OnChangeParentWnd(CWnd* parent) {
  CDovoToolbarButton::OnChangeParentWnd(parent);
  const BOOL hasSubMenu = !m_subButtons.IsEmpty();
  if (dynamic_cast<CDovoMenuBar*>(parent) != nullptr) {
    // A top-level menu item is its text alone.
    m_bArrow = FALSE;
    m_bText = TRUE;
    m_bImage = FALSE;
  } else {
    // An ID of 0 gets an arrow even with an empty sub-button list; a button with a command needs
    // sub-buttons for it. Text and image settings stay as they are on such bars.
    m_bArrow = m_nID == 0 || hasSubMenu;
  }
  m_bMenuMode = dynamic_cast<CDovoPopupMenuBar*>(parent) != nullptr;
  if (m_bMenuMode) {
    m_bText = TRUE;
    m_bImage = FALSE;
    // In a popup menu a split item gets the arrow too, so the value set above is worked out again.
    m_bArrow = m_nID == 0 || hasSubMenu || IsSplitMenuItem();
  }
}

void CDovoToolbarMenuButton::OnMovedByAltDrag() {
  // Starting at the button's bar, this finds the top of the chain of open menus, and that menu
  // updates its parent button. Outside a popup menu nothing happens.
  if (CDovoPopupMenu* menu = OutermostMenuAbove(m_pWndParent)) menu->UpdateParentMenuButton();
}

BOOL CDovoToolbarMenuButton::FillAccessibilityData(CWnd* pWnd, CDovoAccessibilityRecord& record) {
  CDovoToolbarButton::FillAccessibilityData(pWnd, record);
  record.m_elementRole = ROLE_SYSTEM_MENUITEM;
  int state = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED;
  // The state comes from the style bits, so an item that is both checked and disabled reports
  // both.
  if ((m_nStyle & TBBS_CHECKED) != 0) state |= STATE_SYSTEM_CHECKED;
  if ((m_nStyle & TBBS_DISABLED) != 0) state |= STATE_SYSTEM_UNAVAILABLE;
  record.m_elementState = state;
  record.m_elementHelp = L"DOVOToolbarMenuButton";
  record.m_elementDefaultAction = m_bMenuMode ? L"Execute" : L"Open";
  return TRUE;
}
