#include <vector>

#include "ui/frames/CDovoTabInfo.h"
#include "ui/frames/CDovoTabWnd.h"
#include "ui/menus/CDovoContextMenuManager.h"

namespace {

// Menu commands are 16 bits on their way back: the tabs take positive IDs
// from here on, clear of the commands a frame routes.
constexpr UINT kFirstTabCommand = 0x8000;
constexpr UINT kLastTabCommand = 0xDFFF;

// The label as a menu shows it literally: a lone ampersand is doubled, a
// pair that is already doubled stays as it is.
CString MenuText(const CString& label) {
  CString text;
  const int length = label.GetLength();
  for (int i = 0; i < length; i++) {
    if (label[i] != _T('&')) {
      text += label[i];
    } else if (i + 1 < length && label[i + 1] == _T('&')) {
      text += _T("&&");
      i++;
    } else {
      text += _T("&&");
    }
  }
  return text;
}

HICON SmallIconOf(CWnd* wnd) {
  auto icon = reinterpret_cast<HICON>(wnd->SendMessage(WM_GETICON, ICON_SMALL));
  if (icon == nullptr) icon = reinterpret_cast<HICON>(::GetClassLongPtr(wnd->GetSafeHwnd(), GCLP_HICONSM));
  return icon;
}

struct MenuEntry {
  CString text;
  UINT command;
};

}  // namespace

UINT CDovoTabWnd::GetTabMenuCommand(int iTab) { return kFirstTabCommand + static_cast<UINT>(iTab); }

int CDovoTabWnd::GetTabFromMenuCommand(UINT command) {
  if (command < kFirstTabCommand || command > kLastTabCommand) return -1;
  return static_cast<int>(command - kFirstTabCommand);
}

HICON CDovoTabWnd::GetTabMenuIcon(UINT command) {
  HICON icon = nullptr;
  return m_mapTabMenuIcons.Lookup(command, icon) ? icon : nullptr;
}

void CDovoTabWnd::ShowTabsListMenu(int x, int y) {
  // Sorted by label; a label goes before the first one greater than it.
  std::vector<MenuEntry> entries;
  for (int i = 0; i < m_iTabsNum && GetTabMenuCommand(i) <= kLastTabCommand; i++) {
    const CDovoTabInfo* tab = m_arTabs[i];
    if (!tab->m_bVisible || tab->m_bIsNewTab) continue;
    MenuEntry entry{MenuText(tab->m_strText), GetTabMenuCommand(i)};
    auto place = entries.begin();
    while (place != entries.end() && place->text.Compare(entry.text) <= 0) ++place;
    entries.insert(place, entry);
    if (tab->m_pWnd->GetSafeHwnd() != nullptr) m_mapTabMenuIcons.SetAt(entry.command, SmallIconOf(tab->m_pWnd));
  }
  CMenu menu;
  menu.CreatePopupMenu();
  for (const MenuEntry& entry : entries) menu.AppendMenu(MF_STRING, entry.command, entry.text);

  // The menu may close this window: only the handle is trusted afterwards.
  const HWND self = GetSafeHwnd();
  UINT command = 0;
  if (g_pContextMenuManager != nullptr) {
    command = g_pContextMenuManager->TrackPopupMenu(menu.GetSafeHmenu(), x, y, this);
  } else {
    command =
        static_cast<UINT>(::TrackPopupMenuEx(menu.GetSafeHmenu(), TPM_RETURNCMD | TPM_NONOTIFY, x, y, self, nullptr));
  }
  m_mapTabMenuIcons.RemoveAll();
  if (!::IsWindow(self) || CWnd::FromHandlePermanent(self) != this) return;

  const int chosen = GetTabFromMenuCommand(command);
  if (chosen >= 0 && chosen < m_iTabsNum) ActivateTabByKeyboard(chosen);
}
