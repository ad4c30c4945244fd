#include "ui/menus/CDovoPopupMenu.h"

#include "ui/controls/CDovoDialog.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoShadowWnd.h"
#include "ui/menus/DovoMenuSound.h"

namespace {

// The active menu and its window: the pointer is trusted only while that
// window is still the menu's.
CDovoPopupMenu* g_pActiveMenu = nullptr;
HWND g_hActiveMenuWnd = nullptr;

const int kMenuBarId = 1;
// A menu opened without a point sits this far into its parent's client area.
const int kDefaultOffset = 5;
// The band along the bottom edge that resizes a resizable menu.
const int kResizeBandHeight = 4;

}  // namespace

BEGIN_MESSAGE_MAP(CDovoPopupMenu, CDovoWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_KEYDOWN()
ON_WM_NCHITTEST()
ON_WM_GETMINMAXINFO()
ON_WM_SIZE()
ON_WM_PAINT()
ON_WM_TIMER()
ON_WM_MOUSEMOVE()
ON_WM_WINDOWPOSCHANGED()
ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

CDovoPopupMenu::CDovoPopupMenu() {
  if (m_bMenuShadows && !CDovoToolBar::IsCustomizeMode() && dovoGlobalData.m_bitsPerPixel > 8) {
    m_nShadowDepth = CDovoVisualManager::GetInstance()->m_nMenuShadowDepth;
  }
  m_nScrollButtonHeight = CDovoGlyphImages::Size().cy + 2 * GetBorderSize();
  if (GetAnimationType() == kAnimationFade && dovoGlobalData.m_bitsPerPixel <= 8) m_AnimationType = kAnimationNone;
  m_bAnimationDone = GetAnimationType() == kAnimationNone;
}

CDovoPopupMenu::~CDovoPopupMenu() {
  if (m_hMenu != nullptr) ::DestroyMenu(m_hMenu);
}

BOOL CDovoPopupMenu::Create(CWnd* pWndParent, int x, int y, HMENU hMenu, BOOL /*bLocked*/, BOOL bOwnMessage) {
  PlayMenuSound(kMenuSoundPopup);
  m_hMenu = hMenu;
  CPoint location(x, y);
  if (x == -1 && y == -1) {
    location = CPoint(0, 0);
    if (pWndParent != nullptr) {
      CRect rectParent;
      pWndParent->GetClientRect(rectParent);
      pWndParent->ClientToScreen(rectParent);
      location = rectParent.TopLeft() + CSize(kDefaultOffset, kDefaultOffset);
    }
  }
  if (bOwnMessage) {
    m_pMessageWnd = pWndParent;
  } else if (CDovoPopupMenu* parentMenu = GetParentPopupMenu()) {
    m_pMessageWnd = parentMenu->m_pMessageWnd;
  }

  const CString className =
      AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursor(nullptr, IDC_ARROW), reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  HWND owner = nullptr;
  if (pWndParent != nullptr) {
    owner = ::GetWindow(pWndParent->GetSafeHwnd(), GW_OWNER);
    if (owner == nullptr) owner = pWndParent->GetSafeHwnd();
  }
  if (pWndParent != nullptr && (pWndParent->GetExStyle() & WS_EX_LAYOUTRTL) != 0) {
    m_bRightToLeft = TRUE;
    m_bAnimationDone = TRUE;
  }
  const BOOL bAnimate = GetAnimationType() != kAnimationNone && !CDovoToolBar::IsCustomizeMode() && !m_bRightToLeft;
  m_ptLocation = m_ptInitialLocation = location;
  if (!CreateEx(m_bRightToLeft ? WS_EX_LAYOUTRTL : 0, className, _T(""), WS_POPUP, location.x, location.y, 0, 0, owner,
                nullptr)) {
    return FALSE;
  }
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
  NotifyOwnerDialog(TRUE);
  return TRUE;
}

int CDovoPopupMenu::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CDovoWnd::OnCreate(lpCreateStruct) == -1) return -1;
  CDovoPopupMenuBar* bar = GetMenuBar();
  if (!bar->CreateEx(0, AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW)), _T(""), WS_CHILD | WS_VISIBLE,
                     CRect(0, 0, 0, 0), this, kMenuBarId)) {
    return -1;
  }
  bar->SetOwner(GetParent());
  CreateShadowWindow();
  return 0;
}

void CDovoPopupMenu::OnDestroy() {
  DestroyShadowWindow();
  if (m_pParentBtn != nullptr) {
    UpdateParentMenuButton();
    if (m_pParentBtn->m_pPopupMenu == this) m_pParentBtn->m_pPopupMenu = nullptr;
    m_pParentBtn->m_bArrowClicked = FALSE;
    CDovoPopupMenu* parentMenu = GetParentPopupMenu();
    if (parentMenu != nullptr && m_bCloseParentOnDestroy && !CDovoToolBar::IsCustomizeMode()) {
      parentMenu->SendMessage(WM_CLOSE);
    }
  }
  NotifyOwnerDialog(FALSE);
  CDovoWnd::OnDestroy();
}

void CDovoPopupMenu::PostNcDestroy() {
  if (m_pParentBtn != nullptr) m_pParentBtn->OnCancelMode();
  CDovoWnd::PostNcDestroy();
  if (m_bAutoDelete) delete this;
}

void CDovoPopupMenu::CancelAllItems() {
  for (int index = 0; CDovoToolbarMenuButton* item = GetMenuItem(index); ++index) item->OnCancelMode();
}

void CDovoPopupMenu::CloseMenu(BOOL bSetFocusToBar) {
  if (GetSafeHwnd() == nullptr) return;
  UpdateParentMenuButton();
  if (CDovoPopupMenu* parentMenu = GetParentPopupMenu()) {
    m_bCloseParentOnDestroy = FALSE;
    SetActiveMenu(parentMenu);
  } else {
    NotifyOwnerDialog(FALSE);
    CWnd* bar = m_pParentBtn != nullptr ? m_pParentBtn->m_pWndParent : nullptr;
    if (bSetFocusToBar && dynamic_cast<CDovoToolBar*>(bar) != nullptr) bar->SetFocus();
  }
  SendMessage(WM_CLOSE);
}

void CDovoPopupMenu::UpdateParentMenuButton() {
  for (CDovoPopupMenu* menu = this; menu != nullptr; menu = menu->GetParentPopupMenu()) {
    if (!CDovoToolBar::IsCustomizeMode() || menu->m_pParentBtn == nullptr || menu->m_pParentBtn->m_bPaletteMode) return;
    const HMENU edited = menu->GetMenuBar()->ExportToMenu();
    menu->m_pParentBtn->CreateFromMenu(edited);
    if (edited != nullptr) ::DestroyMenu(edited);
  }
}

void CDovoPopupMenu::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (nChar == VK_ESCAPE) {
    SendMessage(WM_CLOSE);
    return;
  }
  CDovoWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

LRESULT CDovoPopupMenu::OnNcHitTest(CPoint point) {
  if (IsVerticalResizingEnabled()) {
    CRect rectWindow;
    GetWindowRect(rectWindow);
    const int bandHeight = static_cast<int>(kResizeBandHeight * dovoGlobalData.m_dpiScale);
    if (rectWindow.PtInRect(point) && point.y >= rectWindow.bottom - m_nShadowDepth - bandHeight) return HTBOTTOM;
  }
  return CDovoWnd::OnNcHitTest(point);
}

void CDovoPopupMenu::OnGetMinMaxInfo(MINMAXINFO* lpMMI) {
  CDovoWnd::OnGetMinMaxInfo(lpMMI);
  if (!IsVerticalResizingEnabled() || GetSafeHwnd() == nullptr) return;
  CRect rectWindow;
  GetWindowRect(rectWindow);
  // Only the height changes.
  lpMMI->ptMinTrackSize.x = lpMMI->ptMaxTrackSize.x = rectWindow.Width();
  lpMMI->ptMinTrackSize.y = m_sizeMinResize.cy + m_nShadowDepth;
}

CWnd* CDovoPopupMenu::GetParentArea(CRect& rectParentBtn) {
  if (m_pParentBtn == nullptr || m_pParentBtn->m_pWndParent == nullptr) return nullptr;
  if (m_pParentBtn->m_pWndParent->GetSafeHwnd() == nullptr) return nullptr;
  rectParentBtn = m_pParentBtn->m_rect;
  return m_pParentBtn->m_pWndParent;
}

CDovoPopupMenu* CDovoPopupMenu::GetActiveMenu() {
  if (g_pActiveMenu == nullptr || !::IsWindow(g_hActiveMenuWnd)) return nullptr;
  return CWnd::FromHandlePermanent(g_hActiveMenuWnd) == g_pActiveMenu ? g_pActiveMenu : nullptr;
}

void CDovoPopupMenu::SetActiveMenu(CDovoPopupMenu* pMenu) {
  g_pActiveMenu = pMenu;
  g_hActiveMenuWnd = pMenu != nullptr ? pMenu->GetSafeHwnd() : nullptr;
}

void CDovoPopupMenu::NotifyOwnerDialog(BOOL bActive) {
  CWnd* owner = m_pMessageWnd != nullptr ? m_pMessageWnd : AfxGetMainWnd();
  auto* dialog = dynamic_cast<CDovoDialog*>(owner);
  if (dialog == nullptr || dialog->GetSafeHwnd() == nullptr) return;
  if (!bActive && GetActiveMenu() != this) return;
  dialog->SetActiveMenu(bActive ? this : nullptr);
}
