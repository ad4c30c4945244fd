#include "ui/menus/CDovoPopupMenu.h"

#include "ui/controls/CDovoDialog.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"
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
END_MESSAGE_MAP()

CDovoPopupMenu::CDovoPopupMenu() {
  if (m_bMenuShadows && !CDovoToolBar::IsCustomizeMode() && dovoGlobalData.m_bitsPerPixel > 8) {
    m_nShadowDepth = CDovoVisualManager::GetInstance()->m_nMenuShadowDepth;
  }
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
  if (!CreateEx(0, className, _T(""), WS_POPUP, location.x, location.y, 0, 0, owner, nullptr)) return FALSE;

  const CSize size = GetMenuBar()->CalcSize(TRUE);
  GetMenuBar()->SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(&wndTopMost, location.x, location.y, size.cx + m_nShadowDepth, size.cy + m_nShadowDepth,
               SWP_NOACTIVATE | SWP_SHOWWINDOW);
  NotifyOwnerDialog(TRUE);
  return TRUE;
}

void CDovoPopupMenu::RecalcLayout(BOOL /*bNotify*/) {
  if (GetSafeHwnd() == nullptr) return;
  const CSize size = GetMenuBar()->CalcSize(TRUE);
  GetMenuBar()->SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(nullptr, 0, 0, size.cx + m_nShadowDepth, size.cy + m_nShadowDepth,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CDovoPopupMenu::RemoveShadow(const CRect* pRectScreen) {
  if (m_nShadowDepth == 0) return;
  if (pRectScreen != nullptr && GetSafeHwnd() != nullptr) {
    CRect rectWindow;
    GetWindowRect(rectWindow);
    const CRect rightShadow(rectWindow.right - m_nShadowDepth, rectWindow.top, rectWindow.right, rectWindow.bottom);
    const CRect bottomShadow(rectWindow.left, rectWindow.bottom - m_nShadowDepth, rectWindow.right, rectWindow.bottom);
    CRect overlap;
    if (!overlap.IntersectRect(rightShadow, pRectScreen) && !overlap.IntersectRect(bottomShadow, pRectScreen)) return;
  }
  // The shadow is one strip along two sides: it goes as a whole.
  m_nShadowDepth = 0;
  RecalcLayout(FALSE);
}

void CDovoPopupMenu::UpdateAllShadows(const CRect* pRectScreen) {
  for (CDovoPopupMenu* menu = GetActiveMenu(); menu != nullptr; menu = menu->GetParentPopupMenu()) {
    menu->RemoveShadow(pRectScreen);
  }
}

int CDovoPopupMenu::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CDovoWnd::OnCreate(lpCreateStruct) == -1) return -1;
  CDovoPopupMenuBar* bar = GetMenuBar();
  if (!bar->CreateEx(0, AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW)), _T(""), WS_CHILD | WS_VISIBLE,
                     CRect(0, 0, 0, 0), this, kMenuBarId)) {
    return -1;
  }
  bar->SetOwner(GetParent());
  return 0;
}

void CDovoPopupMenu::OnDestroy() {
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

void CDovoPopupMenu::EnableVerticalResizing(int nMinHeight) { m_nMinResizeHeight = nMinHeight > 0 ? nMinHeight : 0; }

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
  lpMMI->ptMinTrackSize.y = m_nMinResizeHeight + m_nShadowDepth;
}

void CDovoPopupMenu::OnSize(UINT nType, int cx, int cy) {
  CDovoWnd::OnSize(nType, cx, cy);
  if (!IsVerticalResizingEnabled() || GetMenuBar()->GetSafeHwnd() == nullptr) return;
  GetMenuBar()->SetWindowPos(nullptr, 0, 0, cx - m_nShadowDepth, cy - m_nShadowDepth, SWP_NOZORDER | SWP_NOACTIVATE);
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

CDovoPopupMenu::HitArea CDovoPopupMenu::HitTest(CPoint screenPoint) const {
  CRect rectClient;
  GetClientRect(rectClient);
  ClientToScreen(rectClient);
  if (!rectClient.PtInRect(screenPoint)) return kHitOutside;

  if (m_nSideBandSize > 0) {
    CRect rectBand = rectClient;
    switch (m_nSideBandSide) {
      case kBandLeft:
        rectBand.right = rectBand.left + m_nSideBandSize;
        break;
      case kBandRight:
        rectBand.left = rectBand.right - m_nSideBandSize;
        break;
      case kBandTop:
        rectBand.bottom = rectBand.top + m_nSideBandSize;
        break;
      case kBandBottom:
        rectBand.top = rectBand.bottom - m_nSideBandSize;
        break;
    }
    if (rectBand.PtInRect(screenPoint)) return kHitSideBand;
  }
  if (screenPoint.x > rectClient.right - m_nShadowDepth) return kHitRightShadow;
  if (screenPoint.y > rectClient.bottom - m_nShadowDepth) return kHitBottomShadow;
  if (!m_rectTearOff.IsRectEmpty()) {
    CRect rectTearOff = m_rectTearOff;
    ClientToScreen(rectTearOff);
    if (rectTearOff.PtInRect(screenPoint)) return kHitTearOffCaption;
  }
  return kHitItems;
}

void CDovoPopupMenu::NotifyOwnerDialog(BOOL bActive) {
  CWnd* owner = m_pMessageWnd != nullptr ? m_pMessageWnd : AfxGetMainWnd();
  auto* dialog = dynamic_cast<CDovoDialog*>(owner);
  if (dialog == nullptr || dialog->GetSafeHwnd() == nullptr) return;
  if (!bActive && GetActiveMenu() != this) return;
  dialog->SetActiveMenu(bActive ? this : nullptr);
}
