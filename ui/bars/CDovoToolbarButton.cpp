/*
 * Holds the basic behaviour of a toolbar button: tying its image to its command, copying itself,
 * adapting to a new parent bar, and supplying label and tip text. The command id links the button
 * to the shared command manager and to the string resource its tip comes from. Whether the toolbar
 * or the user image counts depends on m_bUserButton.
 */
#include "ui/bars/CDovoToolbarButton.h"

#include <tchar.h>

#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/foundation/CDovoCommandManager.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoMenuBar.h"

// VERSIONABLE_SCHEMA lets Serialize read the stored schema number itself instead of having the
// archive reject a different one.
IMPLEMENT_SERIAL(CDovoToolbarButton, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

// Counts characters including the terminator, so at most 255 of a command's string are read.
constexpr int kMaxCommandString = 256;

}  // namespace

CDovoToolbarButton::CDovoToolbarButton(UINT id, int image, LPCTSTR text, BOOL userImage, BOOL locked)
    : m_nID(id), m_bUserButton(userImage), m_bLocked(locked) {
  SetImage(image);
  m_strText = text != nullptr ? text : _T("");
  // Without a command there is nothing to register, and a locked button keeps its image to itself.
  if (m_nID == 0 || m_bLocked) return;
  CDovoCommandManager* commands = GetCmdMgr();
  int& own = m_bUserButton ? m_iUserImage : m_iImage;
  // An image still at -1 is fetched from the command manager; any other number is registered there
  // for the command. Only the strip chosen by m_bUserButton takes part.
  if (own == -1) {
    own = commands->GetCmdImage(m_nID, m_bUserButton);
  } else {
    commands->SetCmdImage(m_nID, own, m_bUserButton);
  }
}

// The rectangle, parent and hidden flag are not copied, since they depend on the bar each button
// sits on.
void CDovoToolbarButton::CopyFrom(const CDovoToolbarButton& source) {
  m_nID = source.m_nID;
  m_bLocked = source.m_bLocked;
  m_bUserButton = source.m_bUserButton;
  m_nStyle = source.m_nStyle;
  SetImage(source.GetImage());
  m_strText = source.m_strText;
  m_bText = source.m_bText;
  m_bImage = source.m_bImage;
  m_bWrap = source.m_bWrap;
  m_strTextCustom = source.m_strTextCustom;
  m_bVisible = source.m_bVisible;
  // Only the command lists mark a button, and only while it is dragged.
  m_dwdItemData = 0;
}

void CDovoToolbarButton::OnChangeParentWnd(CWnd* parent) {
  // Cleared first, so that a null parent or one that is not a toolbar leaves it FALSE. In that
  // case the glass state is not touched.
  m_bOnPlainToolbar = FALSE;
  m_pWndParent = parent;
  const auto* bar = dynamic_cast<const CDovoToolBar*>(parent);
  if (bar == nullptr) return;
  SetOnGlass(bar->IsOnGlass());
  if (bar->IsPlainToolbar()) m_bOnPlainToolbar = TRUE;
}

BOOL CDovoToolbarButton::IsCustomizable() const {
  return !CDovoToolBar::IsSystemCommand(m_nID) && CDovoToolBar::m_lstNonCustomizableCommands.Find(m_nID) == nullptr;
}

CString CDovoToolbarButton::GetDisplayText() const {
  // Works on a copy, so upper-casing never reaches m_strText.
  CString text = m_strText;
  if (dynamic_cast<const CDovoMenuBar*>(m_pWndParent) != nullptr &&
      CDovoVisualManager::GetInstance()->IsTopLevelMenuItemUpperCase()) {
    text.MakeUpper();
  }
  return text;
}

// Never refuses the drop: without a tip the menu item simply keeps its text.
BOOL CDovoToolbarButton::PrepareMenuItemCopy(CDovoToolbarMenuButton& menuItem) {
  if (!m_strText.IsEmpty() || m_nID == 0) return TRUE;
  CString tip;
  if (LoadCommandTip(m_nID, tip)) menuItem.m_strText = tip;
  return TRUE;
}

BOOL CDovoToolbarButton::LoadCommandTip(UINT id, CString& tip) {
  // Zeroed so that an id without a string leaves an empty buffer, which has no line feed and gives
  // FALSE.
  TCHAR buffer[kMaxCommandString] = {};
  ::LoadString(AfxGetResourceHandle(), id, buffer, kMaxCommandString);
  const LPCTSTR lineFeed = _tcschr(buffer, _T('\n'));
  if (lineFeed == nullptr) return FALSE;
  // "Open a file\nOpen" yields "Open". A string ending in its first line feed yields an empty tip
  // and still TRUE.
  tip = lineFeed + 1;
  return TRUE;
}
