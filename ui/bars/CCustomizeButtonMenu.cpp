#include <vector>

#include "ui/bars/CCustomizeButton.h"
#include "ui/docking/CDovoDockBar.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarComboBoxButton.h"
#include "ui/menus/CDovoCustomizeMenuButton.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

constexpr UINT kSubMenuCommand = static_cast<UINT>(-1);
// "&Add or Remove Buttons"
constexpr UINT kAddOrRemoveString = 17018;
// "<Untitled>"
constexpr UINT kUntitledString = 16104;
// "S&how Buttons on One Row" and "S&how Buttons on Two Rows"
constexpr UINT kOneRowString = 17027;
constexpr UINT kTwoRowsString = 17028;
// The command of the one item that names a toolbar in the sub-menu the frame fills.
constexpr UINT kToolbarIdItem = 1;

// The short text of the command: its string from the first line feed up to
// the next one. FALSE when the string or the line feed is missing.
BOOL LoadShortTip(UINT command, CString& tip) {
  CString full;
  if (!full.LoadString(command)) return FALSE;
  const int start = full.Find(_T('\n'));
  if (start < 0) return FALSE;
  tip = full.Mid(start + 1);
  const int end = tip.Find(_T('\n'));
  if (end >= 0) tip = tip.Left(end);
  return TRUE;
}

// The toolbars whose buttons the cascade offers: the visible bars with a
// chevron in the bar's dock row, in row order; the bar alone outside a row.
std::vector<CDovoToolBar*> ToolbarsOfRow(CDovoToolBar& bar) {
  std::vector<CDovoToolBar*> toolbars;
  CDovoDockBar* dockBar = bar.GetParentDockBar();
  const CDovoDockBarRow* row = dockBar != nullptr ? dockBar->FindRowByBar(&bar) : nullptr;
  if (row == nullptr) {
    toolbars.push_back(&bar);
    return toolbars;
  }
  for (POSITION position = row->m_lstControlBars.GetHeadPosition(); position != nullptr;) {
    auto* toolbar = dynamic_cast<CDovoToolBar*>(row->m_lstControlBars.GetNext(position));
    if (toolbar != nullptr && toolbar->IsVisible() && toolbar->GetCustomizeButton() != nullptr) {
      toolbars.push_back(toolbar);
    }
  }
  return toolbars;
}

// A sub-menu that names the toolbar by its control ID; the frame fills it
// with the toolbar's buttons when it opens. The caller owns it.
HMENU ToolbarSubMenu(const CDovoToolBar& toolbar) {
  HMENU menu = ::CreatePopupMenu();
  if (menu == nullptr) return nullptr;
  CString id;
  id.Format(_T("%d"), toolbar.GetDlgCtrlID());
  ::AppendMenu(menu, MF_STRING, kToolbarIdItem, id);
  return menu;
}

CString ToolbarName(const CDovoToolBar& toolbar) {
  CString name;
  if (toolbar.GetSafeHwnd() != nullptr) toolbar.GetWindowText(name);
  name.Trim();
  if (name.IsEmpty()) name.LoadString(kUntitledString);
  return name;
}

// The item that puts the toolbar and its sibling on two rows when they
// share one, else on one; the toolbar becomes the items' target.
void AddRowsItem(CDovoPopupMenu& popup, CDovoToolBar& toolbar) {
  CString text;
  text.LoadString(toolbar.IsSameSiblingRow() ? kTwoRowsString : kOneRowString);
  CDovoCustomizeMenuButton item(CDovoCustomizeMenuButton::kItemCommand, nullptr, -1, text);
  item.m_bRowsItem = TRUE;
  g_pCustomizeTargetToolBar = &toolbar;
  popup.InsertItem(item);
}

BOOL IsRightToLeft(const CDovoToolBar* toolbar) {
  return toolbar != nullptr && toolbar->GetSafeHwnd() != nullptr && (toolbar->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
}

}  // namespace

CDovoPopupMenu* CCustomizeButton::CreatePopupMenu() {
  if (CDovoToolBar::IsCustomizeMode() || CDovoToolBar::IsAltCustomizeMode()) return nullptr;
  auto* popup = new CDovoPopupMenu;
  if (m_pWndParentToolbar != nullptr && m_pWndParentToolbar->IsLocked()) {
    popup->GetMenuBar()->m_pRelatedToolBar = m_pWndParentToolbar;
  }
  popup->m_bRightAlign = m_bMenuRightAlign && !IsRightToLeft(m_pWndParentToolbar);
  AddHiddenItems(*popup);
  if (static_cast<int>(m_uiCustomizeCmdId) > 0) AddCustomizeItems(*popup);
  popup->m_pMessageWnd = m_pWndParentToolbar != nullptr ? m_pWndParentToolbar->GetOwner() : nullptr;
  return popup;
}

int CCustomizeButton::CountLeadingSeparators() const {
  int count = 0;
  for (POSITION position = m_lstInvisibleButtons.GetHeadPosition(); position != nullptr; ++count) {
    if (!m_lstInvisibleButtons.GetNext(position)->IsSeparator()) break;
  }
  return count;
}

void CCustomizeButton::AddHiddenItems(CDovoPopupMenu& popup) const {
  const int skipped = CountLeadingSeparators();
  int index = 0;
  for (POSITION position = m_lstInvisibleButtons.GetHeadPosition(); position != nullptr; ++index) {
    const CDovoToolbarButton* hidden = m_lstInvisibleButtons.GetNext(position);
    if (index < skipped || (position == nullptr && hidden->IsSeparator())) continue;

    int added = -1;
    if (const auto* menuButton = dynamic_cast<const CDovoToolbarMenuButton*>(hidden)) {
      added = popup.InsertItem(*menuButton);
    } else if (hidden->m_nID == 0) {
      // Inserted as an item, not through the menu's separator rule, so that
      // every item stays at its hidden button's place.
      CDovoToolbarMenuButton separator;
      separator.m_nStyle = TBBS_SEPARATOR;
      added = popup.InsertItem(separator);
    } else {
      CDovoToolbarMenuButton item(hidden->m_nID, nullptr, hidden->GetImage(), hidden->m_strText, hidden->m_bUserButton);
      added = popup.InsertItem(item);
    }
    // The menu shows every item's text; an item without a text of its own
    // takes its command's short text.
    CDovoToolbarMenuButton* item = popup.GetMenuItem(added);
    if (item == nullptr || item->m_nID == 0) continue;
    // A combo box's text is what the user typed, not what the command is called.
    if (item->m_strText.IsEmpty() || dynamic_cast<const CDovoToolbarComboBoxButton*>(hidden) != nullptr) {
      LoadShortTip(item->m_nID, item->m_strText);
    }
  }
}

void CCustomizeButton::AddCustomizeItems(CDovoPopupMenu& popup) const {
  if (!m_lstInvisibleButtons.IsEmpty()) popup.InsertSeparator();
  if (m_pWndParentToolbar != nullptr && m_pWndParentToolbar->IsSiblingInSameDockBar()) {
    AddRowsItem(popup, *m_pWndParentToolbar);
  }
  if (m_pWndParentToolbar == nullptr || !m_pWndParentToolbar->m_customizeOptions.quickCustomize) {
    popup.InsertItem(CDovoToolbarMenuButton(m_uiCustomizeCmdId, nullptr, -1, m_strCustomizeText));
    return;
  }
  HMENU cascade = ::CreatePopupMenu();
  if (cascade == nullptr) return;
  for (const CDovoToolBar* toolbar : ToolbarsOfRow(*m_pWndParentToolbar)) {
    // The cascade owns the sub-menu once it is appended.
    HMENU subMenu = ToolbarSubMenu(*toolbar);
    if (subMenu != nullptr &&
        !::AppendMenu(cascade, MF_POPUP, reinterpret_cast<UINT_PTR>(subMenu), ToolbarName(*toolbar))) {
      ::DestroyMenu(subMenu);
    }
  }
  ::AppendMenu(cascade, MF_STRING, m_uiCustomizeCmdId, m_strCustomizeText);

  CString addOrRemove;
  addOrRemove.LoadString(kAddOrRemoveString);
  CDovoToolbarMenuButton addOrRemoveItem(kSubMenuCommand, cascade, -1, addOrRemove);
  addOrRemoveItem.m_bDownArrow = TRUE;
  popup.InsertItem(addOrRemoveItem);
  ::DestroyMenu(cascade);
  popup.ShowAllItemsUntilClosed();
}
