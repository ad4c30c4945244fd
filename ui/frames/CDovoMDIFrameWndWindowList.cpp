#include <afxwin.h>

#include <afxres.h>

#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

constexpr int kMaxItemText = 1024;
// The end of the range kept for the MDI window commands.
constexpr UINT kLastWindowCommand = 0xE13F;

// A Window menu holds one of the MDI window commands.
BOOL IsWindowMenu(CDovoPopupMenu& popup) {
  for (int index = 0; index < popup.GetMenuItemCount(); ++index) {
    const UINT command = popup.GetMenuItem(index)->m_nID;
    if (command >= ID_WINDOW_NEW && command <= kLastWindowCommand) return TRUE;
  }
  return FALSE;
}

// The client's items are the children and its "More Windows..." item.
BOOL IsClientItem(UINT command) { return command >= AFX_IDM_FIRST_MDICHILD && command != static_cast<UINT>(-1); }
// The client lists nine children and then this item.
constexpr UINT kMoreWindowsCommand = AFX_IDM_FIRST_MDICHILD + 9;

}  // namespace

BOOL CDovoMDIFrameWnd::ShowPopupMenu(CDovoPopupMenu* pMenuPopup) {
  if (pMenuPopup == nullptr || CDovoToolBar::IsCustomizeMode() || !::IsMenu(m_hmenuWindow) ||
      !IsWindowMenu(*pMenuPopup)) {
    return OnShowPopupMenu(pMenuPopup);
  }
  BOOL separated = FALSE;
  BOOL moreWindows = FALSE;
  const int count = ::GetMenuItemCount(m_hmenuWindow);
  for (int position = 0; position < count; ++position) {
    const UINT command = ::GetMenuItemID(m_hmenuWindow, position);
    if (!IsClientItem(command)) continue;
    // The application's window manager stands in for the client's list of the others.
    if (command == kMoreWindowsCommand && m_uiWindowsDlgMenuId != 0) {
      moreWindows = TRUE;
      continue;
    }
    if (!separated) {
      pMenuPopup->InsertSeparator();
      separated = TRUE;
      SendMessage(WM_MDIREFRESHMENU);
    }
    wchar_t text[kMaxItemText + 1] = {};
    ::GetMenuStringW(m_hmenuWindow, position, text, kMaxItemText, MF_BYPOSITION);
    CDovoToolbarMenuButton item(command, nullptr, -1, text);
    if ((::GetMenuState(m_hmenuWindow, position, MF_BYPOSITION) & MF_CHECKED) != 0) item.m_nStyle |= TBBS_CHECKED;
    pMenuPopup->InsertItem(item);
  }
  if (m_uiWindowsDlgMenuId != 0 && (moreWindows || m_bShowWindowsDlgAlways)) {
    // Personalized menus never hide it.
    if (!CDovoToolBar::m_basicCommands.IsEmpty()) CDovoToolBar::AddBasicCommand(m_uiWindowsDlgMenuId);
    pMenuPopup->InsertItem(CDovoToolbarMenuButton(m_uiWindowsDlgMenuId, nullptr, -1, m_strWindowsDlgMenuText));
  }
  return OnShowPopupMenu(pMenuPopup);
}
