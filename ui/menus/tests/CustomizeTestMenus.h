#pragma once
#include <windows.h>

#include <initializer_list>

namespace customizetest {

// One item of a menu a test builds: text, command (a sub-menu's handle with
// MF_POPUP) and MF_ flags.
struct MenuEntry {
  LPCWSTR text;
  UINT_PTR command;
  UINT flags;
};

inline HMENU Fill(HMENU menu, std::initializer_list<MenuEntry> entries) {
  for (const MenuEntry& entry : entries) ::AppendMenuW(menu, entry.flags, entry.command, entry.text);
  return menu;
}

// A menu bar and a popup of the entries; the caller owns them.
inline HMENU Bar(std::initializer_list<MenuEntry> entries) { return Fill(::CreateMenu(), entries); }
inline HMENU Popup(std::initializer_list<MenuEntry> entries) { return Fill(::CreatePopupMenu(), entries); }

inline UINT_PTR Sub(HMENU menu) { return reinterpret_cast<UINT_PTR>(menu); }

}  // namespace customizetest
