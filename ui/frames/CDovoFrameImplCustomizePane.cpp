/*
 * Fills the sub-menu in which the user switches a toolbar's buttons on and off. The sub-menu is
 * recognised by the menus above it, and those menus also tell which toolbar it serves. Filling
 * goes in two steps: first the buttons the toolbar has now, then, through the frame's own class,
 * which may add more. OnShowCustomizePane adds the original buttons that the toolbar lacks. The
 * steps share g_pCustomizeTargetToolBar and the set of listed commands, so both must be set up
 * before the frame gets its turn. A reset item closes the list.
 */
#include <afxtempl.h>

#include <memory>

#include "ui/bars/CCustomizeButton.h"
#include "ui/bars/CDovoDropDownToolbarButton.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/frames/CDovoFrameImpl.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/frames/CDovoOleIPFrameWnd.h"
#include "ui/menus/CDovoCustomizeMenuButton.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoToolbarCustomize.h"

namespace {

// "&Add or Remove Buttons" and "&Reset Toolbar"
constexpr UINT kAddOrRemoveString = 17018;
constexpr UINT kResetToolbarString = 16300;
constexpr UINT kSubMenuCommand = static_cast<UINT>(-1);

// The commands the sub-menu being filled lists already, across the frame's
// two steps of filling it.
CMap<UINT, UINT, BOOL, BOOL>& ListedCommands() {
  // One set serves every frame, so each fill has to empty it before use.
  static CMap<UINT, UINT, BOOL, BOOL> commands;
  return commands;
}

BOOL IsListed(UINT command) {
  BOOL listed = FALSE;
  // Only the presence of the key counts; the value stored with it is ignored.
  return ListedCommands().Lookup(command, listed);
}

// Commands 0 and -1 would read as a separator and a sub-menu.
UINT ItemCommand(UINT command) {
  return command == 0 || command == kSubMenuCommand ? CDovoCustomizeMenuButton::kItemCommand : command;
}

// The live toolbar with the control ID that offers the cascade.
CDovoToolBar* CascadeToolbarWithId(int id) {
  const CList<CDovoToolBar*, CDovoToolBar*>& bars = CDovoToolBar::GetAllToolbars();
  for (POSITION position = bars.GetHeadPosition(); position != nullptr;) {
    CDovoToolBar* bar = bars.GetNext(position);
    // The window check comes first because a toolbar without a window has no control ID to
    // compare.
    if (bar->GetSafeHwnd() != nullptr && bar->GetDlgCtrlID() == id && bar->m_customizeOptions.quickCustomize) {
      return bar;
    }
  }
  return nullptr;
}

// The toolbar the chevron's cascade names in the sub-menu's one item, or the
// chevron's own; a floating toolbar's, for a menu of its mini frame.
CDovoToolBar* ToolbarOfPane(CDovoPopupMenu& popup, CDovoPopupMenu& grandparent) {
  // No parent button means that the menu was not opened from a chevron, so its owner is tried as a
  // mini frame.
  if (grandparent.m_pParentBtn == nullptr) {
    auto* miniFrame = dynamic_cast<CDovoMiniFrameWnd*>(grandparent.GetOwner());
    return miniFrame != nullptr ? dynamic_cast<CDovoToolBar*>(miniFrame->GetFirstControlBar()) : nullptr;
  }
  auto* chevron = dynamic_cast<CCustomizeButton*>(grandparent.m_pParentBtn);
  if (chevron == nullptr) return nullptr;
  const CDovoToolbarMenuButton* first = popup.GetMenuItem(0);
  // The item's text is read as a decimal ID: "1234" looks for the toolbar with control ID 1234.
  // Text that is no number gives 0, and when no toolbar matches, the chevron's own is taken.
  CDovoToolBar* named = first != nullptr ? CascadeToolbarWithId(_ttoi(first->m_strText)) : nullptr;
  return named != nullptr ? named : chevron->m_pWndParentToolbar;
}

// A button whose command its own drop-down bar or sub-menu carries already.
BOOL HoldsItsOwnCommand(const CDovoToolbarButton& button) {
  if (const auto* dropDown = dynamic_cast<const CDovoDropDownToolbarButton*>(&button)) {
    const CDovoToolBar* bar = dropDown->GetToolBar();
    return bar != nullptr && bar->CommandToIndex(button.m_nID) >= 0;
  }
  if (const auto* menuButton = dynamic_cast<const CDovoToolbarMenuButton*>(&button)) {
    for (POSITION position = menuButton->m_subButtons.GetHeadPosition(); position != nullptr;) {
      // The cast is unchecked, so m_subButtons must hold toolbar buttons and nothing else.
      const auto* item = static_cast<const CDovoToolbarButton*>(menuButton->m_subButtons.GetNext(position));
      if (item->m_nID == button.m_nID) return TRUE;
    }
  }
  return FALSE;
}

CDovoCustomizeMenuButton ItemFor(const CDovoToolbarButton& button, const CString& text) {
  return CDovoCustomizeMenuButton(ItemCommand(button.m_nID), nullptr, button.GetImage(), text, button.m_bUserButton);
}

}  // namespace

// The popup must be the third menu of a chain: the chevron's or mini frame's menu, the
// add-or-remove entry's menu, then this one. The entry's text is compared only if the middle menu
// has a parent button.
BOOL CDovoFrameImpl::IsAddRemoveButtonsPane(CDovoPopupMenu* popup) {
  CDovoPopupMenu* parent = popup != nullptr ? popup->GetParentPopupMenu() : nullptr;
  if (parent == nullptr) return FALSE;
  if (parent->m_pParentBtn != nullptr) {
    CString addOrRemove;
    addOrRemove.LoadString(kAddOrRemoveString);
    // An empty search string would be found in any text, so a string that failed to load is turned
    // down first.
    if (addOrRemove.IsEmpty() || parent->m_pParentBtn->m_strText.Find(addOrRemove) < 0) return FALSE;
  }
  // The chevron's menu shows every item at once.
  CDovoPopupMenu* grandparent = parent->GetParentPopupMenu();
  return grandparent != nullptr && grandparent->IsShowingAllItems();
}

void CDovoFrameImpl::FillAddRemoveButtonsPane(CDovoPopupMenu* popup) {
  CDovoPopupMenu* parent = popup->GetParentPopupMenu();
  CDovoPopupMenu* grandparent = parent != nullptr ? parent->GetParentPopupMenu() : nullptr;
  // Must run before RemoveAllItems, since the toolbar may be named by the text of the popup's
  // first item.
  CDovoToolBar* toolbar = grandparent != nullptr ? ToolbarOfPane(*popup, *grandparent) : nullptr;
  if (toolbar == nullptr) return;

  popup->RemoveAllItems();
  g_pCustomizeTargetToolBar = toolbar;
  ListedCommands().RemoveAll();
  BOOL added = FALSE;
  {
    // The inner scope destroys this name source before the frame's step; OnShowCustomizePane
    // creates its own.
    const CDovoToolbarCustomize names(m_pFrame, TRUE, CUSTOMIZE_KEEP_MNEMONICS);
    int index = 0;
    // The index advances on skipped buttons too, so it stays the position in m_Buttons: with Open,
    // a separator and Save, the item for Save carries 2.
    for (POSITION position = toolbar->m_Buttons.GetHeadPosition(); position != nullptr; ++index) {
      const CDovoToolbarButton* button = toolbar->m_Buttons.GetNext(position);
      if (button->IsSeparator() || dynamic_cast<const CCustomizeButton*>(button) != nullptr) continue;
      // Recorded under the button's own ID, not the one ItemCommand may put in its place, because
      // IsListed is asked with the button's ID as well.
      ListedCommands().SetAt(button->m_nID, TRUE);
      const CString text =
          button->m_strText.IsEmpty() ? CString(names.GetCommandName(button->m_nID)) : button->m_strText;
      CDovoCustomizeMenuButton item = ItemFor(*button, text);
      item.SetItem(index, TRUE, FALSE);
      // The insertion stands left of the || so that it still runs once added is TRUE.
      added = popup->InsertItem(item) >= 0 || added;
    }
  }
  FillCustomizePaneForFrame(popup, toolbar->GetDlgCtrlID());
  if (added) popup->InsertSeparator();

  CString reset;
  reset.LoadString(kResetToolbarString);
  CDovoCustomizeMenuButton resetItem(CDovoCustomizeMenuButton::kItemCommand, nullptr, -1, reset);
  // A special value stands where the other items carry the position of their button.
  resetItem.SetItem(CDovoCustomizeMenuButton::kResetItem, TRUE, FALSE);
  popup->InsertItem(resetItem);
}

// The toolbar comes from g_pCustomizeTargetToolBar, not from the ID, so FillAddRemoveButtonsPane
// must have chosen one before.
void CDovoFrameImpl::OnShowCustomizePane(CDovoPopupMenu* popup, UINT /*toolbarId*/) {
  CDovoToolBar* toolbar = g_pCustomizeTargetToolBar;
  if (popup == nullptr || toolbar == nullptr) return;
  const CDovoToolbarCustomize names(m_pFrame, TRUE, CUSTOMIZE_KEEP_MNEMONICS);
  const CList<CDovoToolbarButton*, CDovoToolbarButton*>& originals = toolbar->GetOriginalButtons();
  int index = 0;
  // Here the index counts positions in the original list, again including the skipped entries.
  for (POSITION position = originals.GetHeadPosition(); position != nullptr; ++index) {
    const CDovoToolbarButton* button = originals.GetNext(position);
    if (button->IsSeparator() || dynamic_cast<const CCustomizeButton*>(button) != nullptr || IsListed(button->m_nID) ||
        HoldsItsOwnCommand(*button)) {
      continue;
    }
    CDovoCustomizeMenuButton item = ItemFor(*button, names.GetCommandName(button->m_nID));
    item.SetItem(index, FALSE, FALSE);
    // An absent button goes in at its original position, for example 5; if the menu refuses that
    // position, the item is appended instead.
    if (popup->InsertItem(item, index) < 0) popup->InsertItem(item);
  }
}

BOOL CDovoFrameImpl::FillCustomizePaneForFrame(CDovoPopupMenu* popup, UINT toolbarId) {
  // The pane is filled through the concrete frame class, so each supported class is tried in turn.
  // A null or different frame adds nothing and gives FALSE.
  if (auto* mdi = dynamic_cast<CDovoMDIFrameWnd*>(m_pFrame)) return mdi->OnShowCustomizePane(popup, toolbarId);
  if (auto* plain = dynamic_cast<CDovoFrameWnd*>(m_pFrame)) return plain->OnShowCustomizePane(popup, toolbarId);
  if (auto* inPlace = dynamic_cast<CDovoOleIPFrameWnd*>(m_pFrame))
    return inPlace->OnShowCustomizePane(popup, toolbarId);
  return FALSE;
}
