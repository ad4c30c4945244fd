#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/CDovoMenuHash.h"
#include "ui/foundation/DovoParentFrameWnd.h"
#include "ui/frames/CDovoOleIPFrameWnd.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/DovoMenuSound.h"

namespace {

const UINT kMenuBarId = 1;
// A menu opened without a point sits this far into its parent's client area.
const int kDefaultOffset = 5;

CPoint RequestedLocation(CWnd* parent, int x, int y) {
  if (x != -1 || y != -1) return CPoint(x, y);
  if (parent == nullptr || parent->GetSafeHwnd() == nullptr) return CPoint(0, 0);
  CRect rectParent;
  parent->GetClientRect(rectParent);
  parent->ClientToScreen(rectParent);
  return rectParent.TopLeft() + CSize(kDefaultOffset, kDefaultOffset);
}

BOOL IsLaidOutRightToLeft(CWnd* window) {
  return window != nullptr && window->GetSafeHwnd() != nullptr && (window->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
}

// Menus live on the owner of the window they open from.
HWND OwnerFor(CWnd* parent) {
  if (parent == nullptr || parent->GetSafeHwnd() == nullptr) return nullptr;
  HWND owner = ::GetWindow(parent->GetSafeHwnd(), GW_OWNER);
  return owner != nullptr ? owner : parent->GetSafeHwnd();
}

}  // namespace

CFrameWnd* CDovoPopupMenu::GetReportingFrame(CWnd* pWnd) {
  if (CDovoOleIPFrameWnd::m_pActiveFrame != nullptr) return CDovoOleIPFrameWnd::m_pActiveFrame;
  if (pWnd == nullptr || pWnd->GetSafeHwnd() == nullptr) return nullptr;
  return pWnd->GetTopLevelFrame();
}

BOOL CDovoPopupMenu::Create(CWnd* pWndParent, int x, int y, HMENU hMenu, BOOL /*bLocked*/, BOOL bOwnMessage) {
  PlayMenuSound(kMenuSoundPopup);
  m_hMenu = hMenu;
  m_ptLocation = RequestedLocation(pWndParent, x, y);
  m_ptInitialLocation = m_ptLocation;

  const BOOL parentRightToLeft = IsLaidOutRightToLeft(pWndParent);
  // Mirrored menus do not animate.
  if (parentRightToLeft) m_bRightToLeft = TRUE;
  const BOOL bAnimate = GetAnimationType() != kAnimationNone && !CDovoToolBar::IsCustomizeMode() && !m_bRightToLeft &&
                        !m_bDisableAnimation;
  m_bAnimationDone = !bAnimate;

  if (bOwnMessage) {
    m_pMessageWnd = pWndParent;
  } else if (CDovoPopupMenu* parentMenu = GetParentPopupMenu()) {
    m_pMessageWnd = parentMenu->m_pMessageWnd;
  }

  const BOOL bScrollableAsked = m_bScrollable;
  const DWORD exStyle = m_bForceRightToLeft || parentRightToLeft ? WS_EX_LAYOUTRTL : 0;
  const CString className =
      AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursor(nullptr, IDC_ARROW), reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  // From here on a self-deleting menu whose window came to exist is gone
  // once creation fails.
  // The menu the Menu page edits shows its name in a caption.
  const DWORD style = m_pMenuPage != nullptr ? WS_POPUP | WS_CAPTION | WS_SYSMENU : WS_POPUP;
  if (!CreateEx(exStyle, className, m_strCaption, style, m_ptLocation.x, m_ptLocation.y, 0, 0, OwnerFor(pWndParent),
                nullptr)) {
    return FALSE;
  }
  // A scroll bar makes a list; a bar may be a list of its own accord.
  if (m_bUseScrollBar) GetMenuBar()->m_bListMode = TRUE;
  // The layout made while the window was created moved and cut the menu:
  // start again from what the caller asked for.
  m_ptLocation = m_ptInitialLocation;
  m_bScrollable = bScrollableAsked;
  m_bHeightCut = FALSE;
  RecalcLayout();
  if (m_bRightAlign) {
    m_ptLocation.x -= m_FinalSize.cx - 1;
    m_ptInitialLocation = m_ptLocation;
    RecalcLayout();
  }
  if (bAnimate) StartAnimation();
  ClipShadowToFrame();
  if (bAnimate && m_nShadowDepth == 0 && GetAnimationType() == kAnimationFade) m_AnimationSize = m_FinalSize;
  SetWindowPos(&wndTopMost, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  if (CDovoToolBar::IsCustomizeMode()) GetMenuBar()->RedrawWindow();
  return TRUE;
}

int CDovoPopupMenu::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CDovoWnd::OnCreate(lpCreateStruct) == -1) return -1;
  CDovoPopupMenuBar* bar = GetMenuBar();
  if (m_pParentBtn != nullptr && m_pParentBtn->m_bPaletteMode) {
    bar->m_bPaletteMode = TRUE;
    bar->m_bNoGutter = TRUE;
    bar->m_nPaletteColumns = m_pParentBtn->m_nPaletteColumns;
  }
  if (!bar->CreateEx(0, AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW)), _T(""), WS_CHILD | WS_VISIBLE,
                     CRect(0, 0, 0, 0), this, kMenuBarId)) {
    return -1;
  }
  bar->SetBarStyle(CBRS_GRIPPER | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM | CBRS_HIDE_INPLACE | CBRS_TOOLTIPS | CBRS_FLYBY);
  bar->SetOwner(GetParent());
  CreateShadowWindow();
  return InitMenuBar() ? 0 : -1;
}

BOOL CDovoPopupMenu::InitMenuBar() {
  CDovoPopupMenuBar* bar = GetMenuBar();
  if (m_hMenu != nullptr) {
    const BOOL restored = m_pParentBtn == nullptr && dovoMenuHash.LoadMenuBar(m_hMenu, *bar);
    // A personalized menu shows its rare items only as a context menu.
    const BOOL personalized = !m_bShowAllItems && CDovoMenuBar::m_bRecentlyUsedMenus;
    if (!restored && !bar->ImportFromMenu(m_hMenu, !personalized || m_pParentBtn == nullptr)) return FALSE;
  }
  if (!CDovoToolBar::IsCustomizeMode()) {
    InsertRecentFiles();
    InsertUserTools();
  }

  CWnd* target = bar->GetCommandTarget();
  auto* frame = dynamic_cast<CFrameWnd*>(target);
  if (frame == nullptr) frame = GetParentFrameWnd(this);
  if (frame != nullptr) bar->OnUpdateCmdUI(frame, FALSE);

  if (!ActivatePopupMenu(GetReportingFrame(this), this)) return FALSE;
  RecalcLayout();
  return TRUE;
}

void CDovoPopupMenu::PostNcDestroy() {
  CDovoToolbarMenuButton* parentButton = m_pParentBtn;
  if (parentButton != nullptr) {
    // The button learns the menu is gone, also when its creation failed.
    if (parentButton->m_pPopupMenu == this) parentButton->m_pPopupMenu = nullptr;
    parentButton->OnCancelMode();
  }
  CDovoWnd::PostNcDestroy();
  if (m_bAutoDelete) delete this;
}
