/*
 * Works the menu bar from the keyboard. PreTranslateMessage hands a key press to OnMenuKey while
 * no menu is open and a menu item is highlighted; OnMenuKey opens a menu, runs a command, moves
 * the highlight or tries a mnemonic. Gaining the focus sets a first highlight if there is none,
 * and losing it hides a bar that was shown temporarily.
 */
#include <afxwin.h>

#include "ui/bars/CCustomizeButton.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoToolbarSystemMenuButton.h"

namespace {

BOOL IsShiftDown() { return ::GetKeyState(VK_SHIFT) < 0; }

// In a mirrored bar the arrows point the other way along the titles.
UINT LogicalArrow(UINT key, BOOL bRightToLeft) {
  if (!bRightToLeft) return key;
  if (key == VK_LEFT) return VK_RIGHT;
  if (key == VK_RIGHT) return VK_LEFT;
  return key;
}

}  // namespace

// One past the last menu item. Ten buttons that include three window buttons and a chevron give 6;
// the child's system menu at index 0 is still counted.
int CDovoMenuBar::GetMenuItemsEnd() const {
  int end = GetCount();
  if (m_bMaximizeMode) end -= m_nSystemButtonsCount;
  if (GetCustomizeButton() != nullptr) --end;
  return end;
}

BOOL CDovoMenuBar::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_KEYDOWN) {
    // An open menu takes the keys itself.
    if (GetDroppedDownMenu() != nullptr) return CDovoBaseToolBar::PreTranslateMessage(pMsg);
    if (m_iHighlighted >= 0 && m_iHighlighted < GetMenuItemsEnd() && OnMenuKey(*pMsg)) return TRUE;
  }
  return CDovoToolBar::PreTranslateMessage(pMsg);
}

BOOL CDovoMenuBar::OnMenuKey(const MSG& msg) {
  UINT key = LogicalArrow(static_cast<UINT>(msg.wParam), (GetExStyle() & WS_EX_LAYOUTRTL) != 0);
  // Done after the mirroring, so Tab goes forward in button order in either layout.
  if (key == VK_TAB) key = IsShiftDown() ? VK_LEFT : VK_RIGHT;
  CDovoToolbarButton* highlighted = GetHighlightedButton();
  switch (key) {
    case VK_RETURN:
      // A button without a menu to open has its command run instead.
      if (!DropDownMenu(highlighted)) ProcessCommand(highlighted);
      return TRUE;
    case VK_UP:
    case VK_DOWN:
      DropDownMenu(highlighted);
      return TRUE;
    case VK_ESCAPE:
      Deactivate();
      m_bShowAllCommands = FALSE;
      // FALSE lets PreTranslateMessage pass the key on to the toolbar as well.
      return FALSE;
    case VK_LEFT:
    case VK_RIGHT:
      MoveHighlight(key == VK_RIGHT);
      return FALSE;
    default:
      if (ProcessMnemonic(key)) return TRUE;
      HideTemporarilyShown();
      return FALSE;
  }
}

void CDovoMenuBar::MoveHighlight(BOOL bForward) {
  const int end = GetMenuItemsEnd();
  // Also keeps the remainder below from dividing by zero.
  if (end <= 0) return;
  const int old = m_iHighlighted;
  int index = old;
  for (int step = 0; step < end; ++step) {
    // Adding end - 1 steps back without going negative: with end 5, index 0 goes to 4. If all
    // buttons are separators or hidden, the end steps lead back to the old index.
    index = (index + (bForward ? 1 : end - 1)) % end;
    const CDovoToolbarButton* button = GetButton(index);
    if (button != nullptr && !button->IsSeparator() && !button->m_bIsHidden) break;
  }
  m_iHighlighted = index;
  InvalidateButton(old);
  InvalidateButton(index);
  UpdateWindow();
  NotifyAccessibleFocus();
}

void CDovoMenuBar::OnSetFocus(CWnd* pOldWnd) {
  CDovoToolBar::OnSetFocus(pOldWnd);
  if (GetDroppedDownMenu() != nullptr) return;
  ShowIdlePrompt();
  if (m_iHighlighted >= 0) return;
  // In maximize mode index 0 is the child's system menu, so the highlight starts at the item after
  // it.
  const int first = GetSystemMenuButton() != nullptr ? 1 : 0;
  if (first >= GetCount()) return;
  m_iHighlighted = first;
  InvalidateButton(first);
}

void CDovoMenuBar::OnKillFocus(CWnd* pNewWnd) {
  CDovoToolBar::OnKillFocus(pNewWnd);
  HideTemporarilyShown();
}

void CDovoMenuBar::OnCancelMode() {
  CDovoToolBar::OnCancelMode();
  HideTemporarilyShown();
}
