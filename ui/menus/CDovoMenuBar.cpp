/*
 * Creates the menu bar's window, ties it to its frame and answers lookups on its buttons and
 * menus. Both creation methods record the parent frame before the window is made, because OnCreate
 * uses it to hand the bar to the frame. While an MDI child is maximized a system-menu button may
 * stand at index 0, which shifts menu positions against button indexes.
 */
#include "ui/menus/CDovoMenuBar.h"

#include "ui/bars/CDovoHelpComboBoxButton.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoLocalResource.h"
#include "ui/foundation/CDovoMenuHash.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/frames/CDovoOleIPFrameWnd.h"
#include "ui/menus/CDovoToolbarSystemMenuButton.h"

namespace {

constexpr UINT kMenuBarNameString = 16006;
// Menu texts longer than this are cut.
constexpr int kMaxMenuText = 1024;

}  // namespace

BEGIN_MESSAGE_MAP(CDovoMenuBar, CDovoToolBar)
ON_WM_CREATE()
ON_WM_SETFOCUS()
ON_WM_TIMER()
ON_WM_LBUTTONDBLCLK()
ON_WM_SETTINGCHANGE()
ON_WM_KILLFOCUS()
ON_WM_CANCELMODE()
END_MESSAGE_MAP()

CDovoMenuBar::CDovoMenuBar() : m_pMenuButtonRTC(RUNTIME_CLASS(CDovoToolbarMenuButton)) {
  m_bStretch = TRUE;
  SetExclusiveRow(TRUE);
}

CDovoMenuBar::~CDovoMenuBar() {
  if (m_hMenu == nullptr) return;
  // The handle is the key of the kept set, so the set is dropped while the handle still names this
  // menu.
  if (m_bRemoveMenuOnDestroy) dovoMenuHash.RemoveMenu(m_hMenu);
  if (::IsMenu(m_hMenu)) ::DestroyMenu(m_hMenu);
}

BOOL CDovoMenuBar::Create(CWnd* parent, DWORD style, UINT id) {
  // Null when the parent is no frame; OnCreate then tries only the in-place frame.
  m_pParentFrame = dynamic_cast<CFrameWnd*>(parent);
  return CDovoToolBar::Create(parent, style, id);
}

BOOL CDovoMenuBar::CreateEx(CWnd* parent, DWORD toolBarStyle, DWORD style, CRect borders, UINT id) {
  m_pParentFrame = dynamic_cast<CFrameWnd*>(parent);
  if (!CDovoToolBar::CreateEx(parent, toolBarStyle, style, borders, id)) return FALSE;
  // The toolbar sets its bar style once the window exists.
  SetBarStyle(GetBarStyle() | CBRS_HIDE_INPLACE);
  return TRUE;
}

int CDovoMenuBar::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CDovoToolBar::OnCreate(lpCreateStruct) == -1) return -1;
  // The frame hands the bar its menu and shows none of its own from now on.
  if (auto* mdiFrame = dynamic_cast<CDovoMDIFrameWnd*>(m_pParentFrame)) {
    mdiFrame->m_Impl.AttachMenuBar(this);
  } else if (auto* frame = dynamic_cast<CDovoFrameWnd*>(m_pParentFrame)) {
    frame->m_Impl.AttachMenuBar(this);
  } else if (auto* inPlaceFrame = dynamic_cast<CDovoOleIPFrameWnd*>(GetParentFrame())) {
    inPlaceFrame->m_Impl.AttachMenuBar(this);
  }
  CString name;
  {
    const CDovoLocalResource localResource;
    name.LoadString(kMenuBarNameString);
  }
  SetWindowText(name);
  CalcSysButtonSize();
  return 0;
}

CDovoToolbarButton* CDovoMenuBar::GetMenuItem(int iItem) const {
  // With the system-menu button at index 0, menu position 0 is button 1.
  if (m_bMaximizeMode && GetSystemMenuButton() != nullptr) ++iItem;
  return GetButton(iItem);
}

CDovoToolbarSystemMenuButton* CDovoMenuBar::GetSystemMenuButton() const {
  if (!m_bMaximizeMode || GetCount() == 0) return nullptr;
  return dynamic_cast<CDovoToolbarSystemMenuButton*>(GetButton(0));
}

CDovoHelpComboBoxButton* CDovoMenuBar::GetHelpComboButton() const {
  if (m_uiHelpComboId == 0) return nullptr;
  const int index = CommandToIndex(m_uiHelpComboId);
  return index > 0 ? dynamic_cast<CDovoHelpComboBoxButton*>(GetButton(index)) : nullptr;
}

BOOL CDovoMenuBar::FindMenuItemText(HMENU hMenu, UINT nItemID, CString& strOutText) {
  if (hMenu == nullptr || nItemID == 0 || nItemID == static_cast<UINT>(-1)) return FALSE;
  const int count = ::GetMenuItemCount(hMenu);
  for (int position = 0; position < count; ++position) {
    // GetMenuItemID answers -1 for an item that opens a sub-menu. That is why -1 is refused above:
    // it would match the first such item.
    if (::GetMenuItemID(hMenu, position) == nItemID) {
      wchar_t text[kMaxMenuText + 1] = {};
      ::GetMenuStringW(hMenu, position, text, kMaxMenuText, MF_BYPOSITION);
      strOutText = text;
      return TRUE;
    }
    HMENU hSubMenu = ::GetSubMenu(hMenu, position);
    // A sub-menu is searched before the items after it, so a match inside position 0 wins over one
    // at position 1. Without a match strOutText keeps its value.
    if (hSubMenu != nullptr && FindMenuItemText(hSubMenu, nItemID, strOutText)) return TRUE;
  }
  return FALSE;
}

CFont* CDovoMenuBar::GetMenuFont(BOOL bHorz) {
  // Both fonts belong to the global data and are shared, so callers must not delete them.
  return bHorz ? &dovoGlobalData.m_fontMain : &dovoGlobalData.m_fontVertDown;
}

void CDovoMenuBar::NotifyAccessibleFocus() {
  if (!dovoGlobalData.m_accessibilitySupport) return;
  const int child = GetAccChildIndex(m_iHighlighted);
  // Accessible children count from 1, as 0 means the bar itself, so no event is raised when no
  // item is hot.
  if (child > 0) dovoGlobalData.NotifyWinEvent(EVENT_OBJECT_FOCUS, m_hWnd, OBJID_CLIENT, child);
}
