/*
 * Carries out clicks on the items of a toolbar's options menu. HandleMenuItemClick picks the
 * action by the item's kind: the rows item and the reset item hand their work to the toolbar and
 * let the menu close, while an item for a button shows, hides or puts back that button and keeps
 * the menu open. The latter then has the toolbar laid out again through RefreshTarget. Items refer
 * to buttons by index, so an insertion has to renumber them.
 */
#include "ui/bars/CCustomizeButton.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/menus/CDovoCustomizeMenuButton.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"

namespace {

// The toolbar takes its new buttons' size, and what it covered and its
// chevron's reach beyond its end are drawn again.
void RefreshTarget(CDovoToolBar& target) {
  target.AdjustLayout();
  target.AdjustSizeToLayout(TRUE);
  if (CWnd* parent = target.GetParent()) {
    parent->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
  }
  // The chevron's rectangle is read only after the layout, so that it reflects any change the
  // layout made.
  if (CCustomizeButton* chevron = target.GetCustomizeButton()) {
    CRect reach = chevron->m_rect;
    reach.InflateRect(chevron->m_sizeExtra);
    target.InvalidateRect(reach);
  }
}

// Climbs from the bar holding the item to the menu that has no parent. The result is null when the
// item is not in a popup menu's bar, so callers have to check it.
CDovoPopupMenu* OutermostMenuOf(CWnd* itemBar) {
  auto* bar = dynamic_cast<CDovoPopupMenuBar*>(itemBar);
  CDovoPopupMenu* menu = bar != nullptr ? bar->GetParentMenu() : nullptr;
  while (menu != nullptr && menu->GetParentPopupMenu() != nullptr) menu = menu->GetParentPopupMenu();
  return menu;
}

}  // namespace

BOOL CDovoCustomizeMenuButton::HandleMenuItemClick() {
  // A greyed item swallows the click: nothing happens and the menu stays open.
  if (!m_bEnabled) return TRUE;
  BecomeHotItem();
  CDovoToolBar* target = g_pCustomizeTargetToolBar;
  if (target == nullptr) return FALSE;
  if (m_bRowsItem) {
    if (target->IsSameSiblingRow()) {
      target->ShowSiblingInTwoRows();
    } else {
      target->ShowSiblingInOneRow();
    }
    return FALSE;
  }
  if (IsResetItem()) {
    // Posted rather than sent, so the toolbar handles it after this click has returned, not in the
    // middle of it.
    target->PostMessage(DOVO_WM_RESETPROMPT);
    return FALSE;
  }
  return m_bPresent ? ToggleButton(*target) : PutButtonBack(*target);
}

void CDovoCustomizeMenuButton::BecomeHotItem() {
  auto* bar = dynamic_cast<CDovoToolBar*>(m_pWndParent);
  if (bar == nullptr) return;
  const int index = bar->ButtonToIndex(this);
  const int old = bar->m_iHighlighted;
  if (index < 0 || index == old) return;
  // The new index has to be in place before UpdateWindow, which paints at once and would otherwise
  // light the old item again.
  bar->m_iHighlighted = index;
  bar->InvalidateButton(old);
  bar->InvalidateButton(index);
  bar->UpdateWindow();
}

BOOL CDovoCustomizeMenuButton::ToggleButton(CDovoToolBar& target) {
  CDovoToolbarButton* button = target.GetButton(m_nIndex);
  if (button == nullptr) return TRUE;
  button->m_bVisible = !button->m_bVisible;
  m_bChecked = button->m_bVisible;
  // A group's separator comes and goes with the button before it.
  CDovoToolbarButton* next = target.GetButton(m_nIndex + 1);
  if (next != nullptr && next->IsSeparator()) next->m_bVisible = m_bChecked;

  // The menus are hidden while the toolbar changes size under them.
  CDovoPopupMenu* outermost = OutermostMenuOf(m_pWndParent);
  if (outermost != nullptr) outermost->ShowWindow(SW_HIDE);
  RefreshTarget(target);
  if (m_pWndParent != nullptr) m_pWndParent->Invalidate();
  if (outermost != nullptr) {
    outermost->ShowWindow(SW_SHOWNOACTIVATE);
    CRect window;
    outermost->GetWindowRect(window);
    CDovoPopupMenu::UpdateAllShadows(&window);
  }
  return TRUE;
}

BOOL CDovoCustomizeMenuButton::PutButtonBack(CDovoToolBar& target) {
  const CList<CDovoToolbarButton*, CDovoToolbarButton*>& originals = target.GetOriginalButtons();
  // For a removed button m_nIndex is its place in the list of original buttons, not on the
  // toolbar. A place beyond the end of that list gives null, and the click does nothing.
  const POSITION position = m_nIndex >= 0 ? originals.FindIndex(m_nIndex) : nullptr;
  if (position == nullptr) return TRUE;
  const CDovoToolbarButton* original = originals.GetAt(position);
  // The button's original place is tried first; if the toolbar refuses it, the second call leaves
  // the place to the toolbar.
  int index = target.InsertButtonCopy(*original, m_nIndex);
  if (index < 0) index = target.InsertButtonCopy(*original);
  if (index < 0) return TRUE;
  // This has to run before m_bPresent is set: this item's own index equals the one inserted, and
  // as a present item it would be moved along with the others.
  if (index == m_nIndex) ShiftItemsFrom(index);
  m_nIndex = index;
  RefreshTarget(target);
  m_bPresent = TRUE;
  m_bChecked = TRUE;
  if (m_pWndParent != nullptr) m_pWndParent->Invalidate();
  return TRUE;
}

void CDovoCustomizeMenuButton::ShiftItemsFrom(int index) {
  auto* bar = dynamic_cast<CDovoToolBar*>(m_pWndParent);
  if (bar == nullptr) return;
  for (POSITION position = bar->m_Buttons.GetHeadPosition(); position != nullptr;) {
    auto* item = dynamic_cast<CDovoCustomizeMenuButton*>(bar->m_Buttons.GetNext(position));
    // A button put back at 2 turns the present items 2, 3 and 4 into 3, 4 and 5, while item 1
    // stays. Items of removed buttons keep their place in the original list, and the reset item's
    // index is only a marker.
    if (item != nullptr && item->m_bPresent && !item->IsResetItem() && item->m_nIndex >= index) ++item->m_nIndex;
  }
}
