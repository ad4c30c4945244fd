/*
 * Saves and loads the button, and turns it into a menu item with a sub-menu. The second toolbar is
 * not stored, only its resource ID; loading searches the live toolbars for that ID and then sets
 * the default command again from the toolbar found.
 */
#include "ui/bars/CDovoDropDownToolBar.h"
#include "ui/bars/CDovoDropDownToolbarButton.h"
#include "ui/bars/CDovoToolbarMenuButton.h"

namespace {

// Stored state comes from outside the running program: its texts are bounded.
constexpr int kMaxNameLength = 1024;

// The live drop-down toolbar made from the resource; null for none.
CDovoToolBar* FindDropDownToolBar(UINT resourceId) {
  // Storing writes 0 for a button without a toolbar, so 0 must match none.
  if (resourceId == 0) return nullptr;
  CList<CDovoToolBar*, CDovoToolBar*>& bars = CDovoToolBar::GetAllToolbars();
  for (POSITION position = bars.GetHeadPosition(); position != nullptr;) {
    CDovoToolBar* bar = bars.GetNext(position);
    if (dynamic_cast<CDovoDropDownToolBar*>(bar) == nullptr) continue;
    // Skips a bar that has no window, or whose handle does not map back to this very object.
    if (CWnd::FromHandlePermanent(bar->GetSafeHwnd()) != bar) continue;
    if (bar->GetResourceID() == resourceId) return bar;
  }
  return nullptr;
}

}  // namespace

void CDovoDropDownToolbarButton::Serialize(CArchive& ar) {
  CDovoToolbarButton::Serialize(ar);
  if (ar.IsStoring()) {
    const UINT resourceId = m_pToolBar != nullptr ? m_pToolBar->GetResourceID() : 0;
    // Loading reads these three values in the same order, after the base class's fields.
    ar << resourceId << m_strName << m_iSelectedImage;
    return;
  }
  // The button's own image is none; it shows its default command's.
  m_bText = FALSE;
  m_bImage = TRUE;
  m_pToolBar = nullptr;
  UINT resourceId = 0;
  ar >> resourceId >> m_strName >> m_iSelectedImage;
  if (m_strName.GetLength() > kMaxNameLength) AfxThrowArchiveException(CArchiveException::badIndex);
  m_pToolBar = FindDropDownToolBar(resourceId);
  // Needs m_pToolBar to be set already, since the image is looked up on that toolbar; m_nID was
  // read by the base class.
  SetDefaultCommand(m_nID);
}

BOOL CDovoDropDownToolbarButton::PrepareMenuItemCopy(CDovoToolbarMenuButton& menuItem) {
  if (m_pToolBar == nullptr || !CDovoToolbarButton::PrepareMenuItemCopy(menuItem)) return FALSE;
  HMENU menu = ::CreatePopupMenu();
  if (menu == nullptr) return FALSE;
  for (int index = 0; index < m_pToolBar->GetCount(); ++index) {
    const CDovoToolbarButton* button = m_pToolBar->GetButton(index);
    if (button->IsSeparator()) {
      ::AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    } else if (button->m_nID != 0 && button->m_nID != static_cast<UINT>(-1)) {
      const CString text = button->m_strText.IsEmpty() ? CommandTip(button->m_nID) : button->m_strText;
      ::AppendMenu(menu, MF_STRING, button->m_nID, text);
    }
  }
  // The item now opens a sub-menu instead of sending a command, so it gives up its ID and image
  // and shows the toolbar's name.
  menuItem.m_nID = 0;
  menuItem.m_strText = m_strName;
  menuItem.SetImage(-1);
  menuItem.m_bImage = FALSE;
  menuItem.CreateFromMenu(menu);
  ::DestroyMenu(menu);
  return TRUE;
}
