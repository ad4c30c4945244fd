/*
 * Shows the context menu of an edit control on the ribbon bar and carries out the choice. The
 * control's selection and text and the clipboard decide which items are enabled. The menu is
 * tracked through the shared context menu manager, and the item it returns becomes an edit message
 * to the control.
 */
#include <afxwin.h>

#include "ui/menus/CDovoContextMenuManager.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/ribbon/CDovoRibbonBar.h"

namespace {

// The items of an edit control's context menu.
constexpr int kCutItem = -10002;
constexpr int kCopyItem = -10003;
constexpr int kPasteItem = -10004;
constexpr int kSelectAllItem = -10005;

// The text after the line feed of the command's string.
CString CommandText(UINT commandId) {
  CString text;
  CString label;
  // Part 1 follows the first line feed: "Cut the selection\nCut" gives "Cut". A missing string
  // gives an empty label.
  if (text.LoadString(commandId)) AfxExtractSubString(label, text, 1);
  return label;
}

void AppendItem(CMenu& menu, int item, UINT commandId, BOOL enabled) {
  // Going through UINT keeps the negative id from being sign-extended to 64 bits: -10002 becomes
  // 0xFFFFD8EE, which the cast to int after tracking turns back.
  menu.AppendMenu(MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED), static_cast<UINT_PTR>(static_cast<UINT>(item)),
                  CommandText(commandId));
}

}  // namespace

void CDovoRibbonBar::OnEditContextMenu(CWnd* pEditWnd, int x, int y) {
  if (g_pContextMenuManager == nullptr || pEditWnd == nullptr || pEditWnd->GetSafeHwnd() == nullptr) return;
  DWORD start = 0;
  DWORD end = 0;
  pEditWnd->SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const BOOL selection = start != end;
  const BOOL hasText = pEditWnd->GetWindowTextLength() > 0;
  CMenu menu;
  menu.CreatePopupMenu();
  AppendItem(menu, kCutItem, ID_EDIT_CUT, selection);
  AppendItem(menu, kCopyItem, ID_EDIT_COPY, selection);
  AppendItem(menu, kPasteItem, ID_EDIT_PASTE, ::IsClipboardFormatAvailable(CF_UNICODETEXT));
  menu.AppendMenu(MF_SEPARATOR);
  AppendItem(menu, kSelectAllItem, ID_EDIT_SELECT_ALL, hasText);

  // The menu reads right to left where the bar does.
  const BOOL savedRightToLeft = CDovoPopupMenu::m_bForceRightToLeft;
  // The flag is static and so shared by popup menus: it is put back once tracking ends.
  CDovoPopupMenu::m_bForceRightToLeft = (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
  const auto chosen = static_cast<int>(g_pContextMenuManager->TrackPopupMenu(menu.GetSafeHmenu(), x, y, this));
  CDovoPopupMenu::m_bForceRightToLeft = savedRightToLeft;
  // The control's window may be destroyed while the menu is open.
  if (!::IsWindow(pEditWnd->GetSafeHwnd())) return;
  switch (chosen) {
    case kSelectAllItem:
      pEditWnd->SendMessage(EM_SETSEL, 0, -1);
      break;
    case kPasteItem:
      pEditWnd->SendMessage(WM_PASTE);
      break;
    case kCopyItem:
      pEditWnd->SendMessage(WM_COPY);
      break;
    case kCutItem:
      pEditWnd->SendMessage(WM_CUT);
      break;
    default:
      break;
  }
}
