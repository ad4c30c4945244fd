#include "ui/menus/CDovoPopupMenu.h"

#include "ui/controls/CDovoDialog.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

// The active menu and its window: the pointer is trusted only while that
// window is still the menu's.
CDovoPopupMenu* g_pActiveMenu = nullptr;
HWND g_hActiveMenuWnd = nullptr;

const int kMenuBarId = 1;
// A menu opened without a point sits this far into its parent's client area.
const int kDefaultOffset = 5;

}  // namespace

BEGIN_MESSAGE_MAP(CDovoPopupMenu, CDovoWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

CDovoPopupMenu::CDovoPopupMenu() {
  if (m_bMenuShadows && !CDovoToolBar::IsCustomizeMode() && dovoGlobalData.m_bitsPerPixel > 8) {
    m_iShadowSize = CDovoVisualManager::GetInstance()->m_nMenuShadowDepth;
  }
}

BOOL CDovoPopupMenu::Create(CWnd* pWndParent, int x, int y, HMENU /*hMenu*/, BOOL /*bLocked*/, BOOL bOwnMessage) {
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

  const CString className = AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursor(nullptr, IDC_ARROW),
                                                reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  HWND owner = nullptr;
  if (pWndParent != nullptr) {
    owner = ::GetWindow(pWndParent->GetSafeHwnd(), GW_OWNER);
    if (owner == nullptr) owner = pWndParent->GetSafeHwnd();
  }
  if (!CreateEx(0, className, _T(""), WS_POPUP, location.x, location.y, 0, 0, owner, nullptr)) return FALSE;

  const CSize size = m_wndMenuBar.CalcSize(TRUE);
  m_wndMenuBar.SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(&wndTopMost, location.x, location.y, size.cx + m_iShadowSize, size.cy + m_iShadowSize,
               SWP_NOACTIVATE | SWP_SHOWWINDOW);
  NotifyOwnerDialog(TRUE);
  return TRUE;
}

int CDovoPopupMenu::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CDovoWnd::OnCreate(lpCreateStruct) == -1) return -1;
  if (!m_wndMenuBar.CreateEx(0, AfxRegisterWndClass(0), _T(""), WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this,
                             kMenuBarId)) {
    return -1;
  }
  m_wndMenuBar.SetOwner(GetParent());
  return 0;
}

void CDovoPopupMenu::OnDestroy() {
  NotifyOwnerDialog(FALSE);
  CDovoWnd::OnDestroy();
}

void CDovoPopupMenu::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (nChar == VK_ESCAPE) {
    SendMessage(WM_CLOSE);
    return;
  }
  CDovoWnd::OnKeyDown(nChar, nRepCnt, nFlags);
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
  if (screenPoint.x > rectClient.right - m_iShadowSize) return kHitRightShadow;
  if (screenPoint.y > rectClient.bottom - m_iShadowSize) return kHitBottomShadow;
  if (!m_rectTearOffCaption.IsRectEmpty()) {
    CRect rectTearOff = m_rectTearOffCaption;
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
