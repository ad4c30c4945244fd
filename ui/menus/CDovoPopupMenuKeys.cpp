#include "ui/bars/CDovoToolBar.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/DovoMenuSound.h"

namespace {

const int kNoAnimation = 0;

// Menus opened from the keyboard show at once; the setting comes back after.
class AnimationOff {
 public:
  AnimationOff() : m_saved(CDovoPopupMenu::m_AnimationType) { CDovoPopupMenu::m_AnimationType = kNoAnimation; }
  ~AnimationOff() { CDovoPopupMenu::m_AnimationType = m_saved; }
  AnimationOff(const AnimationOff&) = delete;
  AnimationOff& operator=(const AnimationOff&) = delete;

 private:
  int m_saved;
};

BOOL IsRightToLeft(const CWnd& window) { return (window.GetExStyle() & WS_EX_LAYOUTRTL) != 0; }

// Items that only hold a sub-menu, and those that open one without items.
BOOL OpensSubMenu(const CDovoToolbarMenuButton& item) {
  return item.m_nID == static_cast<UINT>(-1) || item.m_nID == 0 || item.OpensWithoutItems();
}

}  // namespace

void CDovoPopupMenu::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  // The arrows point the other way in a mirrored menu.
  if (IsRightToLeft(*this) && (nChar == VK_LEFT || nChar == VK_RIGHT)) nChar = nChar == VK_LEFT ? VK_RIGHT : VK_LEFT;
  CDovoPopupMenuBar* bar = GetMenuBar();
  const BOOL customizing = CDovoToolBar::IsCustomizeMode();
  switch (nChar) {
    case VK_ESCAPE:
      m_bClosedByEscape = TRUE;
      CloseMenu(TRUE);
      return;
    case VK_LEFT:
      OnKeyLeft();
      return;
    case VK_RIGHT:
      OnKeyRight();
      return;
    case VK_RETURN:
      if (!customizing) bar->OnKey(nChar);
      return;
    case VK_DOWN:
      if ((::GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0 && !bar->m_bAllCommandsShown) {
        ShowAllCommands();
        return;
      }
      [[fallthrough]];
    case VK_HOME:
    case VK_END:
    case VK_UP:
      if (!customizing) bar->OnKey(nChar);
      OnHighlightMoved();
      return;
    case VK_PRIOR:
    case VK_NEXT:
      if (m_bUseScrollBar) {
        bar->OnKey(nChar);
        OnHighlightMoved();
        return;
      }
      break;
    default:
      break;
  }
  if (!bar->OnKey(nChar)) CDovoWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CDovoPopupMenu::OnHighlightMoved() {
  CDovoPopupMenuBar* bar = GetMenuBar();
  // A drop-down list follows its highlighted row.
  if (bar->m_bListMode) OnChangeHotItem(bar->m_iHighlighted);
}

void CDovoPopupMenu::OnKeyLeft() {
  // A menu bar moves to its previous menu; a sub-menu closes at once and
  // leaves its item highlighted in the menu that opened it.
  CDovoToolBar* parentBar = GetParentToolBar();
  if (parentBar != nullptr && dynamic_cast<CDovoPopupMenuBar*>(parentBar) == nullptr && parentBar->PrevMenu()) return;
  if (m_pParentBtn != nullptr && m_pParentBtn->IsDroppedDown()) CloseMenu(FALSE);
}

void CDovoPopupMenu::OnKeyRight() {
  const AnimationOff animationOff;
  CDovoPopupMenuBar* bar = GetMenuBar();
  CDovoToolbarMenuButton* item = bar->GetItem(bar->m_iHighlighted);
  if (item != nullptr && OpensSubMenu(*item) && item->OpenPopupMenu()) {
    if (bar->GetItem(bar->m_iHighlighted) == item && item->m_pPopupMenu != nullptr) {
      item->m_pPopupMenu->SendMessage(WM_KEYDOWN, VK_HOME);
    }
    return;
  }
  CDovoToolBar* parentBar = GetParentToolBar();
  if (parentBar != nullptr && dynamic_cast<CDovoPopupMenuBar*>(parentBar) == nullptr) {
    parentBar->NextMenu();
    return;
  }
  if (CDovoPopupMenu* parentMenu = GetParentPopupMenu()) {
    parentMenu->SendMessage(WM_KEYDOWN, IsRightToLeft(*this) ? VK_LEFT : VK_RIGHT);
  }
}

void CDovoPopupMenu::ShowAllCommands() {
  if (m_pParentBtn == nullptr || GetSafeHwnd() == nullptr) return;
  GetMenuBar()->SetHotButton(nullptr);
  CDovoMenuBar::m_bShowAllCommands = TRUE;
  PlayMenuSound(kMenuSoundPopup);
  ShowWindow(SW_HIDE);
  // The screen kept under the shadow is that of the short menu.
  m_bmpShadowRight.DeleteObject();
  m_bmpShadowBottom.DeleteObject();
  m_ptLocation = m_ptInitialLocation;
  RemoveAllItems();
  if (!InitMenuBar()) {
    CloseMenu();
    return;
  }
  // A menu cut to the same height keeps its size, and no resize lays the
  // new items and scroll range out.
  if (m_bScrollable) {
    AdjustScroll(FALSE);
    UpdateScrollBar();
  }
  ClipShadowToFrame(FALSE);
  SetWindowPos(&wndTopMost, m_ptLocation.x, m_ptLocation.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  if (CWnd* parentBar = m_pParentBtn->m_pWndParent; parentBar != nullptr && parentBar->GetSafeHwnd() != nullptr) {
    parentBar->InvalidateRect(m_pParentBtn->m_rect);
  }
}
