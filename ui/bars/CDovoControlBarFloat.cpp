#include "ui/bars/CDovoControlBar.h"
#include "ui/docking/CDovoDockBar.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/foundation/DovoParentFrameWnd.h"

namespace {

// How much of a floating frame stays inside the work area.
constexpr int kWorkAreaMargin = 16;
// The dock site's old place of the bar is redrawn with its frames and
// children, at once.
constexpr UINT kRedrawOldPlace =
    RDW_INVALIDATE | RDW_NOINTERNALPAINT | RDW_NOERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME;

}  // namespace

BOOL CDovoControlBar::FloatControlBar(CRect rect, int dockMethod, bool show) {
  if ((!IsDocked() && !IsTabbed()) || !CanFloat() || (GetStyle() & WS_CHILD) == 0) return TRUE;
  CWnd* site = GetDockSite();
  CRect oldPlace;
  GetWindowRect(oldPlace);
  if (site != nullptr) site->ScreenToClient(oldPlace);
  CPoint cursor;
  ::GetCursorPos(&cursor);
  if (!OnBeforeFloat(rect, dockMethod)) return TRUE;

  const CRect margins(kWorkAreaMargin, kWorkAreaMargin, kWorkAreaMargin, kWorkAreaMargin);
  dovoGlobalUtils.AdjustRectToWorkArea(rect, margins);
  CDovoMiniFrameWnd* miniFrame = CreateDefaultMiniframe(rect);
  if (miniFrame == nullptr) return FALSE;
  if (dockMethod != DM_MOUSE && DockSiteManager() != nullptr && !CDovoDockManager::m_restoringLayout) {
    StoreRecentDockInfo();
  }
  miniFrame->m_rectRecentFloatingRect = m_recentDockInfo.m_rectRecentFloatingRect;
  // The bar leaves its place in the dock site before the frame takes it.
  OnBeforeChangeParent(miniFrame);
  if (dockMethod == DM_MOUSE) {
    // The bar's own drag ends here; the new frame carries it on.
    CPoint clientCursor = cursor;
    ScreenToClient(&clientCursor);
    SendMessage(WM_LBUTTONUP, 0xFFFF, MAKELPARAM(clientCursor.x, clientCursor.y));
    CDovoMiniFrameWnd* oldFrame = GetParentMiniFrame();
    if (IsTabbed() && oldFrame != nullptr) oldFrame->SendMessage(WM_LBUTTONUP, 0, 0);
  }
  CWnd* oldParent = GetParent();
  SetParent(miniFrame);
  OnAfterChangeParent(oldParent);
  OnAfterUndock();
  miniFrame->AddControlBar(this);
  CWnd::SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
  if (dockMethod == DM_MOUSE && (GetDockMode() & CDovoDockManager::kImmediate) != 0) {
    miniFrame->EnterDragMode(m_hWnd);
  }
  OnAfterFloat();
  SetBarStyle(GetBarStyle() | CBRS_FLOATING);
  RecalcLayout();
  if (show) miniFrame->SizeToContent();

  if (dockMethod == DM_MOUSE) {
    // The frame moves so that the point the mouse took hold of stays under it.
    CPoint hot = m_ptHot;
    miniFrame->ClientToScreen(&hot);
    CRect frameRect;
    miniFrame->GetWindowRect(frameRect);
    if (hot.x < frameRect.left || hot.x >= frameRect.right) hot.x = frameRect.CenterPoint().x;
    if (hot.y < frameRect.top || hot.y >= frameRect.bottom) hot.y = frameRect.top + miniFrame->GetCaptionHeight() / 2;
    frameRect.OffsetRect(cursor - hot);
    miniFrame->SetWindowPos(nullptr, frameRect.left, frameRect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    miniFrame->m_dragStartPoint = cursor;
  }
  if (show) {
    miniFrame->ShowWindow(SW_SHOWNA);
    if (site != nullptr) site->RedrawWindow(oldPlace, nullptr, kRedrawOldPlace);
  }
  return TRUE;
}

void CDovoControlBar::OnAfterFloat() {
  SetBarAlignment(CBRS_ALIGN_TOP);
  CDovoMiniFrameWnd* miniFrame = GetParentMiniFrame();
  if (miniFrame == nullptr) return;
  miniFrame->m_nPinState = m_nPinState;
  miniFrame->SetWindowPos(nullptr, 0, 0, 0, 0,
                          SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

CDovoMiniFrameWnd* CDovoControlBar::CreateDefaultMiniframe(CRect rect) {
  if (m_pMiniFrameRTC == nullptr) return nullptr;
  // Checked before the frame is made: a frame whose window fails has deleted
  // itself, so after a failed Create there is nothing left to look at.
  CFrameWnd* owner = GetParentFrameWnd(this);
  if (owner == nullptr) return nullptr;
  CDovoDockManager* manager = DockSiteManager();
  if (manager == nullptr) manager = dovoGlobalUtils.GetDockManager(owner);
  if (manager == nullptr) return nullptr;
  CObject* made = m_pMiniFrameRTC->CreateObject();
  auto* miniFrame = dynamic_cast<CDovoMiniFrameWnd*>(made);
  if (miniFrame == nullptr) {
    delete made;
    return nullptr;
  }
  miniFrame->m_pDockManager = manager;
  return miniFrame->Create(nullptr, WS_POPUP, rect, owner) ? miniFrame : nullptr;
}
