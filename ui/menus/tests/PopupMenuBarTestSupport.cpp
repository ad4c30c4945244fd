/*
 * Builds menu handles and keeps a popup window whose bar shows the imported items. Import fills
 * the bar and then lays it out, so item rectangles are to be read after it.
 */
#include "ui/menus/tests/PopupMenuBarTestSupport.h"

namespace popupbartest {

HMENU BuildMenu(std::initializer_list<MenuEntry> entries) {
  HMENU menu = ::CreatePopupMenu();
  for (const MenuEntry& entry : entries) ::AppendMenuW(menu, entry.flags, entry.command, entry.text);
  return menu;
}

ShownPopup::ShownPopup() : m_menu(new CDovoPopupMenu) {
  m_menu->CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE, CRect(100, 100, 300, 300),
                   nullptr, 0);
}

ShownPopup::~ShownPopup() {
  // Once LetMenuDeleteItself has been called the pointer may be stale, so it is not even read.
  if (!m_owned) return;
  if (m_menu->GetSafeHwnd() != nullptr) m_menu->DestroyWindow();
  delete m_menu;
}

void ShownPopup::LetMenuDeleteItself() {
  m_menu->m_bAutoDelete = TRUE;
  m_owned = false;
}

BOOL ShownPopup::Import(HMENU menu) {
  const BOOL imported = bar().ImportFromMenu(menu);
  Layout();
  return imported;
}

void ShownPopup::Layout() {
  const CSize size = bar().CalcSize(TRUE);
  bar().SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  m_menu->SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // Comes last, when the bar and the popup around it already have the size calculated above.
  bar().AdjustLocations();
}

CPoint ShownPopup::ItemCentre(int index) {
  CPoint centre = bar().GetButton(index)->m_rect.CenterPoint();
  bar().ClientToScreen(&centre);
  return centre;
}

}  // namespace popupbartest
