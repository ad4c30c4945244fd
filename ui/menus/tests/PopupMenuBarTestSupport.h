#pragma once
#include <afxwin.h>

#include <initializer_list>

#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"

namespace popupbartest {

// One entry of a menu handle a test builds: text, command (a sub-menu's
// handle with MF_POPUP) and MF_ flags.
struct MenuEntry {
  LPCWSTR text;
  UINT_PTR command;
  UINT flags;
};

// A popup menu handle of the entries; the caller owns it.
HMENU BuildMenu(std::initializer_list<MenuEntry> entries);

// A popup menu window at (100, 100) whose bar holds the items imported from
// `menu`, sized and laid out as the popup shows them.
class ShownPopup {
 public:
  ShownPopup();
  ~ShownPopup();
  ShownPopup(const ShownPopup&) = delete;
  ShownPopup& operator=(const ShownPopup&) = delete;

  // Imports the menu (kept by the test) and lays the bar out.
  BOOL Import(HMENU menu);
  void Layout();
  CDovoPopupMenuBar& bar() { return *m_menu->GetMenuBar(); }
  CDovoPopupMenu& menu() { return *m_menu; }
  // As the menus buttons open: the menu deletes itself once its window is
  // gone, and this object no longer touches it.
  void LetMenuDeleteItself();
  // The centre of the item in screen coordinates.
  CPoint ItemCentre(int index);

 private:
  CDovoPopupMenu* m_menu;
  bool m_owned = true;
};

}  // namespace popupbartest
