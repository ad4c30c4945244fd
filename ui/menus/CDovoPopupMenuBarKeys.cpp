/*
 * Handles the keyboard in an open menu or drop-down list. OnKey turns Tab into an arrow key and
 * then chooses the highlighted item, moves the highlight, pages through a list or tries the key as
 * an access key. For movement, FindNavigationTarget picks an index with the help of
 * FindHighlightable and MoveHighlight applies it to m_iHighlighted. An index of -1 means there is
 * nowhere to go and leaves the highlight alone.
 */
#include <afxpriv.h>
#include <afxres.h>

#include "ui/foundation/CDovoKeyboardManager.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"

namespace {

const UINT kSubMenuCommand = static_cast<UINT>(-1);
const UINT kInertCommand = static_cast<UINT>(-2);

}  // namespace

BOOL CDovoPopupMenuBar::CanHighlight(int index) const {
  const CDovoToolbarButton* item = GetButton(index);
  return item != nullptr && !item->IsSeparator() && !item->m_rect.IsRectEmpty() && item->m_nID != kInertCommand;
}

// Looks at no more than count positions, so a menu without a usable item gives -1 instead of
// looping forever. With 5 items and wrapping, a step up from 0 gives (-1 + 5) % 5 = 4, and a step
// down from 4 gives (5 + 5) % 5 = 0.
int CDovoPopupMenuBar::FindHighlightable(int start, int step, BOOL bWrap) const {
  const int count = GetCount();
  int index = start;
  for (int visited = 0; visited < count; ++visited) {
    if (CanHighlight(index)) return index;
    index += step;
    if (index < 0 || index >= count) {
      if (!bWrap) return -1;
      index = (index + count) % count;
    }
  }
  return -1;
}

int CDovoPopupMenuBar::FindNavigationTarget(UINT key) const {
  const int count = GetCount();
  const int current = m_iHighlighted;
  switch (key) {
    case VK_UP:
      // A list stops at its ends, while a menu wraps round. With nothing highlighted, Up starts at
      // the last item and Down at the first.
      if (m_bListMode && current == 0) return current;
      return FindHighlightable(current <= 0 ? count - 1 : current - 1, -1, !m_bListMode);
    case VK_DOWN:
      if (m_bListMode && current == count - 1) return current;
      return FindHighlightable(current < 0 || current >= count - 1 ? 0 : current + 1, 1, !m_bListMode);
    case VK_END:
      return FindHighlightable(count - 1, -1, TRUE);
    case VK_HOME:
      return FindHighlightable(0, 1, TRUE);
    default:
      return -1;
  }
}

BOOL CDovoPopupMenuBar::OnKey(UINT nChar) {
  if (nChar == VK_TAB) nChar = (::GetKeyState(VK_SHIFT) & 0x80) != 0 ? VK_UP : VK_DOWN;
  switch (nChar) {
    case VK_RETURN:
      ChooseHighlightedItem();
      return TRUE;
    case VK_UP:
    case VK_DOWN:
    case VK_HOME:
    case VK_END:
      if (GetCount() > 0) MoveHighlight(FindNavigationTarget(nChar), TRUE);
      return TRUE;
    case VK_PRIOR:
    case VK_NEXT:
      return PageHighlight(nChar == VK_PRIOR ? VK_UP : VK_DOWN);
    default:
      return OnAccessKey(nChar);
  }
}

void CDovoPopupMenuBar::ChooseHighlightedItem() {
  auto* item = dynamic_cast<CDovoToolbarMenuButton*>(GetButton(m_iHighlighted));
  if (item == nullptr) return;
  // A split item is sent as a command although it has a sub-menu; other items are sent when no
  // sub-menu opens for them.
  if (item->IsSplitMenuItem() || !item->OpenPopupMenu(nullptr)) {
    if (CWnd* owner = GetOwner()) owner->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    OnSendCommand(item);
  }
}

BOOL CDovoPopupMenuBar::PageHighlight(UINT direction) {
  if (!m_bListMode || m_nPageSize < 1) return FALSE;
  const int before = m_iHighlighted;
  // Silences the focus notification in MoveHighlight, so a page of 10 steps is announced once, at
  // the item where it ends. At either end of the list the remaining steps change nothing.
  m_bPaging = TRUE;
  for (int step = 0; step < m_nPageSize; ++step) MoveHighlight(FindNavigationTarget(direction), TRUE);
  m_bPaging = FALSE;
  if (m_iHighlighted != before) NotifyAccFocus(m_iHighlighted);
  return TRUE;
}

BOOL CDovoPopupMenuBar::OnAccessKey(UINT nChar) {
  if (IsCustomizeMode() || (::GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0) return FALSE;
  const BOOL printable = CDovoKeyboardManager::IsKeyPrintable(nChar);
  const UINT key = printable ? CDovoKeyboardManager::TranslateCharToUpper(nChar) : 0;
  CDovoToolbarButton* found = nullptr;
  // Visible items are looked up before the hidden ones, so a shown item wins when both use the
  // same key.
  if (printable && m_mnemonicMap.Lookup(key, found) && found != nullptr) {
    MoveHighlight(ButtonToIndex(found), FALSE);
    auto* item = dynamic_cast<CDovoToolbarMenuButton*>(found);
    if (item != nullptr && item->OpenPopupMenu(nullptr)) {
      // The sub-menu opens with its first item highlighted.
      if (item->m_pPopupMenu != nullptr) item->m_pPopupMenu->SendMessage(WM_KEYDOWN, VK_HOME);
      return FALSE;
    }
    if ((found->m_nStyle & TBBS_DISABLED) != 0) {
      // A disabled item goes out with command 0, so its own command is not the one invoked.
      InvokeMenuCommand(0, found);
      return TRUE;
    }
    return OnSendCommand(found);
  }
  UINT hiddenCommand = 0;
  // HideRarelyUsedItem stored these keys during the import; a command left out of the menu can
  // still be reached by its letter.
  if (printable && CDovoMenuBar::m_bRecentlyUsedMenus && !m_bAllCommandsShown &&
      m_HiddenAccessKeys.Lookup(key, hiddenCommand)) {
    InvokeMenuCommand(hiddenCommand, nullptr);
    return TRUE;
  }
  return FALSE;
}

void CDovoPopupMenuBar::MoveHighlight(int index, BOOL bNavigation) {
  // Lets callers pass on a search result unchecked: -1 and the current index both do nothing.
  if (index < 0 || index == m_iHighlighted) return;
  if (bNavigation && !m_bPaging) NotifyAccFocus(index);
  if (IsCustomizeMode()) {
    // While customizing, the selection follows the highlight, and the item that loses it needs
    // repainting.
    const int oldSelection = m_selectedIndex;
    m_selectedIndex = index;
    InvalidateButton(oldSelection);
  }
  const int old = m_iHighlighted;
  m_iHighlighted = index;
  CRect rectClient;
  GetClientRect(rectClient);
  const CDovoToolbarButton* item = GetButton(index);
  if (item->m_rect.top >= rectClient.top && item->m_rect.bottom <= rectClient.bottom) {
    InvalidateButton(old);
    InvalidateButton(index);
    UpdateWindow();
  }
  // Sub-menu items share the command -1, which names no prompt of its own.
  if (item->m_nID != kSubMenuCommand) ShowCommandPrompt(item->m_nID);
}
