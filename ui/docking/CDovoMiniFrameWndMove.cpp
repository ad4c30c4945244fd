#include "ui/docking/CDovoCaptionButton.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/docking/CDovoSmartDockingManager.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoMDIChildWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/frames/CDovoOleCntrFrameWnd.h"
#include "ui/frames/CDovoOleDocIPFrameWnd.h"
#include "ui/frames/CDovoOleIPFrameWnd.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

// The dock site's move hook, which an application's frame class may
// override; a dock site that is none of the library's frames holds the frame.
DovoMoveOutcome AskDockSite(CWnd* site, CWnd* miniFrame) {
  const auto outcome = [](BOOL mayMove) { return mayMove ? kFrameMayMove : kFrameDockedAway; };
  if (auto* frame = dynamic_cast<CDovoFrameWnd*>(site)) return outcome(frame->OnMoveMiniFrame(miniFrame));
  if (auto* frame = dynamic_cast<CDovoMDIFrameWnd*>(site)) return outcome(frame->OnMoveMiniFrame(miniFrame));
  if (auto* frame = dynamic_cast<CDovoMDIChildWnd*>(site)) return outcome(frame->OnMoveMiniFrame(miniFrame));
  if (auto* frame = dynamic_cast<CDovoOleIPFrameWnd*>(site)) return outcome(frame->OnMoveMiniFrame(miniFrame));
  if (auto* frame = dynamic_cast<CDovoOleDocIPFrameWnd*>(site)) return outcome(frame->OnMoveMiniFrame(miniFrame));
  if (auto* frame = dynamic_cast<CDovoOleCntrFrameWnd*>(site)) return outcome(frame->OnMoveMiniFrame(miniFrame));
  return kFrameHeld;
}

constexpr int kCentreMarker = 8;

// Released on the centre marker over the view of an MDI frame that shows
// tabs, away from every pane and other floating frame: the dragged pane
// becomes a tabbed document.
BOOL DropsAsTabbedDocument(CDovoDockManager* manager, CDovoMiniFrameWnd* self) {
  if (manager == nullptr || manager->m_pSDManager == nullptr || !manager->m_pSDManager->m_bStarted) return FALSE;
  if (manager->m_pSDManager->m_nHighlightedMarker != kCentreMarker || (::GetKeyState(VK_CONTROL) & 0x8000) != 0) {
    return FALSE;
  }
  auto* frame = dynamic_cast<CDovoMDIFrameWnd*>(manager->GetDockSiteFrameWnd());
  if (frame == nullptr || !frame->GetMDIClientMode(nullptr)) return FALSE;
  auto* pane = dynamic_cast<CDovoDockingControlBar*>(self->GetFirstVisibleBar());
  if (pane == nullptr) return FALSE;
  CPoint cursor;
  ::GetCursorPos(&cursor);
  return manager->FrameFromPoint(cursor, self, FALSE) == nullptr &&
         manager->ControlBarFromPoint(cursor, 0, true, RUNTIME_CLASS(CDovoDockingControlBar), TRUE, pane) == nullptr;
}

}  // namespace

void CDovoMiniFrameWnd::EnterDragMode(HWND helper) {
  if (m_bDragMode) return;
  SetCapture();
  if (m_hDragHelperWnd == nullptr) m_hDragHelperWnd = helper;
  m_hwndHandedOverFrom = helper;
  m_bDragMode = TRUE;
  SetDragMode(TRUE);
  ::GetCursorPos(&m_dragStartPoint);
  const int mode = GetDockingMode();
  if ((mode & CDovoDockManager::kImmediate) != 0) ::SetCursor(::LoadCursorW(nullptr, IDC_SIZEALL));
  // The outline shows once the mouse has left the press by the drag distance.
  m_dragFrame.m_ptLast = m_dragStartPoint;
  if (CDovoDockManager* manager = GetDockManager()) manager->ReorderMiniFramesByZOrder();
}

void CDovoMiniFrameWnd::SetDragMode(BOOL on) {
  // The bar's own drag mode stays its own: a bar that docks during this
  // drag carries the drag on itself.
  if (on) return;
  // The bar's old frame, kept while its tearing drag went on, goes now.
  if (m_hDragHelperWnd != nullptr && m_hDragHelperWnd != m_hHostedBar && ::IsWindow(m_hDragHelperWnd) &&
      CWnd::FromHandlePermanent(m_hDragHelperWnd) != GetFirstControlBar()) {
    auto* helper = dynamic_cast<CDovoMiniFrameWnd*>(CWnd::FromHandlePermanent(m_hDragHelperWnd));
    if (helper != nullptr && helper != this) helper->DestroyWindow();
  }
  m_hDragHelperWnd = nullptr;
  m_hwndHandedOverFrom = nullptr;
}

void CDovoMiniFrameWnd::SaveRecentFloatingState() {
  if (IsMaximized()) {
    m_rectDragStart = m_rectBeforeMaximize;
  } else {
    GetWindowRect(m_rectDragStart);
  }
  m_rectRecentFloatingRect = m_rectDragStart;
  auto* bar = dynamic_cast<CDovoControlBar*>(GetFirstControlBar());
  if (bar == nullptr) return;
  bar->m_recentDockInfo.m_rectRecentFloatingRect = m_rectDragStart;
  CPoint cursor;
  ::GetCursorPos(&cursor);
  bar->ScreenToClient(&cursor);
  bar->m_ptHot = cursor;
}

void CDovoMiniFrameWnd::SetDockDelayTimer(UINT interval) {
  KillDockDelayTimer();
  m_nDockDelayTimer = SetTimer(kDockDelayTimer, interval, nullptr);
}

void CDovoMiniFrameWnd::KillDockDelayTimer() {
  if (m_nDockDelayTimer != 0 && GetSafeHwnd() != nullptr) KillTimer(m_nDockDelayTimer);
  m_nDockDelayTimer = 0;
}

DovoMoveOutcome CDovoMiniFrameWnd::NotifyDockSiteMove() {
  // Without a dock site nobody lets the frame move.
  if (m_hDockSite == nullptr) return kFrameHeld;
  return AskDockSite(CWnd::FromHandlePermanent(m_hDockSite), this);
}

void CDovoMiniFrameWnd::MoveWithCursor() {
  CPoint cursor;
  ::GetCursorPos(&cursor);
  // The dock site may dock the bar here and then, taking the frame with it:
  // nothing of the frame is touched unless it may move on.
  if (NotifyDockSiteMove() != kFrameMayMove) return;
  CRect window;
  GetWindowRect(window);
  window.OffsetRect(cursor - m_dragStartPoint);
  m_dragStartPoint = cursor;
  SetWindowPos(nullptr, window.left, window.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  // A lit marker may hold the frame again: the preview then starts from
  // where the frame is now, and a drop that docks nowhere leaves it there.
  m_dragFrame.m_ptLast = cursor;
  m_dragFrame.m_rectDrag = window;
}

void CDovoMiniFrameWnd::StartSmartDocking() {
  CDovoDockManager* manager = GetDockManager();
  auto* pane = dynamic_cast<CDovoDockingControlBar*>(GetFirstVisibleBar());
  if ((GetDockingMode() & CDovoDockManager::kSmartDocking) == 0 || manager == nullptr || pane == nullptr ||
      (pane->GetEnabledAlignment() & CBRS_ALIGN_ANY) == 0) {
    return;
  }
  // Markers made before the settings, the look or the system colours
  // changed are not those asked for now.
  if (manager->m_bSmartDockingSettingsChanged || CDovoDockManager::m_refreshSmartDocking) {
    delete manager->m_pSDManager;
    manager->m_pSDManager = nullptr;
    manager->m_bSmartDockingSettingsChanged = FALSE;
    CDovoDockManager::m_refreshSmartDocking = FALSE;
  }
  if (manager->m_pSDManager == nullptr) {
    manager->m_pSDManager = new CDovoSmartDockingManager;
    manager->m_pSDManager->Create(manager->GetDockSiteFrameWnd());
  }
  manager->m_pSDManager->SetOuterRect(manager->m_rectOuterEdgeBounds);
  manager->m_pSDManager->Start(this);
}

void CDovoMiniFrameWnd::OnLeftButtonDown(CPoint /*client*/) {
  if (CDovoPopupMenu* menu = CDovoPopupMenu::GetActiveMenu()) menu->SendMessage(WM_CLOSE);
  m_bMovedInDrag = FALSE;
  if (CDovoCaptionButton* hot = FindButton(m_nHotButton)) {
    m_nPressedButton = m_nHotButton;
    hot->m_bPushed = TRUE;
    RedrawButton(hot);
    return;
  }
  EnterDragMode(nullptr);
  SaveRecentFloatingState();
  if (!IsToolBarHost()) SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void CDovoMiniFrameWnd::OnMouseMove(CPoint client) {
  if (m_bIgnoreNextMove) {
    m_bIgnoreNextMove = FALSE;
    return;
  }
  CPoint cursor = client;
  ClientToScreen(&cursor);
  if (!m_bDragMode) {
    OnTrackCaptionButtons(cursor);
    return;
  }
  ::GetCursorPos(&cursor);
  const BOOL moved = cursor != m_dragStartPoint;
  if (!moved) return;
  if (IsMaximized()) {
    // The frame comes back to its size under the cursor first.
    const CPoint under(m_rectBeforeMaximize.CenterPoint().x, m_rectBeforeMaximize.top + m_nCaptionHeight / 2);
    ::SetCursorPos(under.x, under.y);
    Restore();
    m_dragStartPoint = under;
    return;
  }
  if (!m_bMovedInDrag) {
    m_bMovedInDrag = TRUE;
    StartSmartDocking();
  }
  const BOOL heldByMarker = TrackSmartDocking(cursor);
  if ((GetDockingMode() & CDovoDockManager::kStandard) != 0) {
    // Only the outline moves; the frame follows on release.
    m_dragFrame.MoveDragFrame();
    return;
  }
  if (!heldByMarker) MoveWithCursor();
}

void CDovoMiniFrameWnd::OnLeftButtonUp() {
  m_bMovedInDrag = FALSE;
  if (m_nPressedButton != 0 && !m_bDragMode) {
    const UINT pressed = m_nPressedButton;
    const UINT hot = m_nHotButton;
    StopCaptionButtonsTracking();
    // Released over another button: nothing.
    if (pressed == hot) OnButtonReleased(pressed);
    return;
  }
  if (!m_bDragMode) return;
  m_bDragMode = FALSE;
  if (::GetCapture() == m_hWnd) ::ReleaseCapture();
  SetDragMode(FALSE);
  const HWND window = m_hWnd;
  CDovoDockManager* manager = GetDockManager();
  if (DropsAsTabbedDocument(manager, this)) {
    ConvertToTabbedDocument();
    m_dragFrame.ResetState();
    manager->m_pSDManager->Stop();
    return;
  }
  BOOL asTab = FALSE;
  CDovoBaseControlBar* docked = DockFrame(asTab);
  if (asTab) {
    dovoGlobalUtils.ForceAdjustLayout(manager);
    return;
  }
  // A bar that docked may have taken the frame with it.
  if (docked != nullptr || !::IsWindow(window)) return;
  m_dragFrame.EndDrawDragFrame();
}

void CDovoMiniFrameWnd::OnLeftButtonDoubleClick(CPoint client) {
  CPoint screen = client;
  ClientToScreen(&screen);
  if (ButtonFromPoint(screen) != nullptr) return;
  CDovoDockManager* manager = GetDockManager();
  const BOOL maximizes = !IsToolBarHost() && manager != nullptr && manager->m_bMaximizeFloatingBars &&
                         manager->m_bMaximizeFloatingBarsByDblClick;
  if (!maximizes) {
    OnDockToRecentPos();
    return;
  }
  if (IsMaximized()) {
    Restore();
  } else {
    Maximize();
  }
}

BOOL CDovoMiniFrameWnd::OnCancelMode() {
  StopCaptionButtonsTracking();
  if (!m_bDragMode) return TRUE;
  if ((GetDockingMode() & CDovoDockManager::kStandard) != 0) {
    m_dragFrame.EndDrawDragFrame();
    auto* bar = dynamic_cast<CDovoControlBar*>(GetFirstControlBar());
    if (!IsWindowVisible() && bar != nullptr && bar->GetParent() == this) {
      // A frame hidden for the drag gives its bar back where it came from.
      if (!bar->DockToBar(nullptr, nullptr, DM_DBL_CLICK)) return FALSE;
      bar->ShowControlBar(TRUE, FALSE, FALSE);
    }
  }
  // The markers' previews go first: a previewed tab hid the frame.
  if ((GetDockingMode() & CDovoDockManager::kStandard) == 0) m_dragFrame.EndDrawDragFrame();
  CDovoDockManager* manager = GetDockManager();
  if (manager != nullptr && manager->m_pSDManager != nullptr) manager->m_pSDManager->Stop();
  m_bDragMode = FALSE;
  if (::GetCapture() == m_hWnd) ::ReleaseCapture();
  SetDragMode(FALSE);
  return TRUE;
}

BOOL CDovoMiniFrameWnd::OnEscape() {
  if ((GetDockingMode() & CDovoDockManager::kStandard) != 0) return OnCancelMode();
  m_bDragMode = FALSE;
  if (::GetCapture() == m_hWnd) ::ReleaseCapture();
  SetDragMode(FALSE);
  auto* bar = dynamic_cast<CDovoControlBar*>(GetFirstControlBar());
  if (bar == nullptr || (bar->GetEnabledAlignment() & CBRS_ALIGN_ANY) == 0) return TRUE;
  // The bar goes back to where it was docked and floats later where the
  // drag found it.
  bar->m_recentDockInfo.m_rectRecentFloatingRect = m_rectDragStart;
  return bar->DockToBar(nullptr, nullptr, DM_DBL_CLICK);
}
