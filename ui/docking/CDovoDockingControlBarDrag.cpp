/*
 * Handles the mouse and the Escape key for a docking pane: caption button presses, dragging the
 * pane off its place, and docking it where it is dropped. A press away from the buttons records
 * its start point and may mark a drag as pending; in immediate mode a later move past the system's
 * drag distance floats the pane. The move, context menu and Escape handlers choose their path by
 * that mark, so a release, a mouse float or a lost drag clears it. MoveByMouse asks the dock
 * manager what lies under the cursor, then docks the pane, adds it to a tab group or declines.
 */
#include <cstdlib>

#include "ui/docking/CDovoBaseTabbedBar.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMultiMiniFrameWnd.h"
#include "ui/docking/CDovoSmartDockingManager.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

BOOL IsControlDown() { return ::GetKeyState(VK_CONTROL) < 0; }

constexpr UINT kScrollRepeatTimer = 6;

}  // namespace

void CDovoDockingControlBar::OnLButtonDown(UINT nFlags, CPoint point) {
  if (CDovoCaptionButton* hot = FindButtonByHit(m_hotHit)) {
    SetFocus();
    m_pressedHit = m_hotHit;
    hot->m_bPushed = TRUE;
    RedrawButton(hot);
    return;
  }
  if (!IsAutoHideMode() && !IsTabbed()) {
    // Kept in screen coordinates, so that the distance measured in OnMouseMove stays right even if
    // the pane itself moves.
    m_dragStart = point;
    ClientToScreen(&m_dragStart);
    CRect window;
    GetWindowRect(window);
    m_cursorWasInside = window.PtInRect(m_dragStart);
    if (CanFloat()) m_dragPending = TRUE;
    CDovoControlBar::OnLButtonDown(nFlags, point);
  }
  if (GetSafeHwnd() != nullptr) SetFocus();
}

void CDovoDockingControlBar::OnMouseMove(UINT nFlags, CPoint point) {
  CPoint cursor = point;
  ClientToScreen(&cursor);
  const BOOL immediate = (GetDockMode() & CDovoDockManager::kImmediate) != 0;
  // Runs before the pending test, so that a press whose release never arrived here cannot float
  // the pane on a later move.
  if (immediate) AbandonLostDrag(nFlags);
  if (m_dragPending && immediate) {
    CRect window;
    GetWindowRect(window);
    if (window.PtInRect(cursor)) m_cursorWasInside = TRUE;
    // A press that wobbles within the system's drag box is a click.
    const BOOL beyond = std::abs(cursor.x - m_dragStart.x) > ::GetSystemMetrics(SM_CXDRAG) ||
                        std::abs(cursor.y - m_dragStart.y) > ::GetSystemMetrics(SM_CYDRAG);
    // Either axis is enough, and the limit itself still counts as a click: with SM_CXDRAG at 4, a
    // sideways move of 4 pixels returns here and one of 5 goes on.
    if (!beyond) return;
    // Copied before the flags are reset. If the cursor was never over the window, the pending drag
    // is dropped without floating the pane.
    const BOOL floats = m_cursorWasInside;
    m_dragPending = FALSE;
    m_cursorWasInside = FALSE;
    if (floats) {
      CDovoDockManager* manager = dovoGlobalUtils.GetDockManager(GetDockSite());
      FloatControlBar(m_recentDockInfo.m_rectRecentFloatingRect, DM_MOUSE, true);
      dovoGlobalUtils.ForceAdjustLayout(manager);
    }
    return;
  }
  if (m_dragPending || !immediate) CDovoControlBar::OnMouseMove(nFlags, point);
  if (GetSafeHwnd() != nullptr) TrackCaptionButtons(cursor);
}

// Unless a caption button is being tracked, a drag lives on only while the button is down and the
// capture agrees with m_bDragging. A pending press without the capture passes; a drag that lost
// the capture, a capture without a drag, or a released button ends it.
void CDovoDockingControlBar::AbandonLostDrag(UINT nFlags) {
  // A hot caption button holds the capture for itself.
  if (m_trackingCapture) return;
  const BOOL holdsCapture = GetCapture() == this;
  if (!m_dragPending && !m_bDragging && !holdsCapture) return;
  // The message's flags name the logical left button, swapped or not.
  if (holdsCapture == static_cast<BOOL>(m_bDragging) && (nFlags & MK_LBUTTON) != 0) return;
  if (holdsCapture) ReleaseCapture();
  m_bDragging = false;
  m_dragPending = FALSE;
  m_cursorWasInside = FALSE;
  KillTimer(kScrollRepeatTimer);
}

void CDovoDockingControlBar::OnLButtonUp(UINT nFlags, CPoint point) {
  m_dragPending = FALSE;
  m_cursorWasInside = FALSE;
  if (m_pressedHit == 0) {
    CDovoControlBar::OnLButtonUp(nFlags, point);
    return;
  }
  // Both values are taken before tracking stops, so that they do not depend on what that resets.
  // The click counts only if the cursor is still over the button that was pressed.
  const int pressed = m_pressedHit;
  const BOOL overPressed = m_hotHit == pressed;
  StopCaptionButtonsTracking();
  // The handle is kept in a local because the click may close the pane, after which its members
  // could not be relied on.
  const HWND window = GetSafeHwnd();
  if (overPressed && !OnCaptionButtonClicked(pressed)) return;
  if (::IsWindow(window)) Default();
}

void CDovoDockingControlBar::OnLButtonDblClk(UINT nFlags, CPoint point) {
  CPoint screen = point;
  ClientToScreen(&screen);
  // Two quick clicks on a button are two clicks on it, not a wish to float.
  if (FindButtonAtPoint(screen) != nullptr || IsAutoHideMode()) {
    Default();
    return;
  }
  // One of several floating panes goes back to where it was docked.
  if (auto* frame = dynamic_cast<CDovoMultiMiniFrameWnd*>(GetParentMiniFrame())) {
    OnBeforeDblClk();
    CDovoBaseTabbedBar* tabbed = IsTabbed() ? GetParentTabbedBar() : nullptr;
    frame->DockToRecentPos(tabbed != nullptr ? tabbed : this);
    return;
  }
  // Without a slider the pane is not docked here: there is nothing to undock.
  if (GetDefaultSlider() == nullptr) {
    OnBeforeDblClk();
    return;
  }
  CDovoControlBar::OnLButtonDblClk(nFlags, point);
}

void CDovoDockingControlBar::OnRButtonDown(UINT nFlags, CPoint point) {
  SetFocus();
  // The focus change may have moved windows under an open menu.
  CDovoPopupMenu* menu = CDovoPopupMenu::GetActiveMenu();
  if (menu != nullptr && CWnd::FromHandlePermanent(menu->GetSafeHwnd()) != nullptr) {
    CDovoPopupMenu::UpdateAllShadows();
  }
  CDovoControlBar::OnRButtonDown(nFlags, point);
}

void CDovoDockingControlBar::OnContextMenu(CWnd* pWnd, CPoint point) {
  if (m_dragPending) return;
  if (m_trackingCapture) StopCaptionButtonsTracking();
  CDovoControlBar::OnContextMenu(pWnd, point);
}

BOOL CDovoDockingControlBar::OnBeforeFloat(CRect& rect, int dockMethod) {
  // OnMouseMove would otherwise take the press as a drag yet to start.
  if (dockMethod == DM_MOUSE) m_dragPending = FALSE;
  return CDovoControlBar::OnBeforeFloat(rect, dockMethod);
}

// The outline is drawn by inversion, so drawing the old rectangle again erases it. An empty old
// rectangle means there is nothing to erase and goes in as null.
void CDovoDockingControlBar::DrawDragOutline(const CRect& rectNew, const CRect& rectOld) {
  const CSize thin(1, 1);
  CWindowDC dc(CWnd::GetDesktopWindow());
  dc.DrawDragRect(rectNew, thin, rectOld.IsRectEmpty() ? nullptr : &rectOld, thin);
}

// Escape is tried in turn on the pane's own drag, on its tab group's, and on a floating frame that
// holds the capture while the docking markers are up. The first match gets a posted WM_CANCELMODE
// and the key stops there; without a match the base class sees it.
BOOL CDovoDockingControlBar::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message != WM_KEYDOWN || pMsg->wParam != VK_ESCAPE) return CDovoControlBar::PreTranslateMessage(pMsg);
  const int mode = GetDockMode();
  if ((mode & CDovoDockManager::kStandard) != 0 && (m_dragPending || m_bDragging)) {
    PostMessage(WM_CANCELMODE);
    return TRUE;
  }
  // A tab has the focus while its whole tabbed pane is dragged.
  if (CDovoBaseTabbedBar* tabbed = IsTabbed() ? GetParentTabbedBar() : nullptr) {
    CDovoMiniFrameWnd* frame = tabbed->GetParentMiniFrame();
    const BOOL frameDragged = frame != nullptr && frame->IsCaptured();
    if (tabbed->m_dragPending || tabbed->m_bDragging || frameDragged) {
      CWnd* dragged = frameDragged ? static_cast<CWnd*>(frame) : tabbed;
      dragged->PostMessage(WM_CANCELMODE);
      return TRUE;
    }
  }
  CDovoDockManager* manager = dovoGlobalUtils.GetDockManager(GetDockSite());
  const BOOL markersShown = (mode & CDovoDockManager::kSmartDocking) != 0 && manager != nullptr &&
                            manager->m_pSDManager != nullptr && manager->m_pSDManager->IsShown();
  CDovoMiniFrameWnd* frame = dynamic_cast<CDovoMiniFrameWnd*>(GetParent());
  if (markersShown && frame != nullptr && ::GetCapture() == frame->GetSafeHwnd()) {
    frame->PostMessage(WM_CANCELMODE);
    return TRUE;
  }
  return CDovoControlBar::PreTranslateMessage(pMsg);
}

int CDovoDockingControlBar::IsPointOnDockSite(int sensitivity, CDovoBaseControlBar*& target) {
  target = nullptr;
  CDovoDockManager* manager = dovoGlobalUtils.GetDockManager(GetDockSite());
  if (manager == nullptr) return kDockingStatusNone;
  CPoint cursor;
  ::GetCursorPos(&cursor);
  return manager->DetermineDockTarget(cursor, sensitivity, GetEnabledAlignment(), target, this, this);
}

CDovoBaseControlBar* CDovoDockingControlBar::DockByDragFrame(BOOL& docked) {
  // Null when the drop was nowhere to dock: the drag loop then floats the
  // pane where its outline was.
  return MoveByMouse(docked);
}

// Null means the drop was declined, with result still FALSE; the pane itself means that docking
// was attempted.
CDovoBaseControlBar* CDovoDockingControlBar::MoveByMouse(BOOL& result) {
  result = FALSE;
  const BOOL smart = (GetDockMode() & CDovoDockManager::kSmartDocking) != 0;
  CDovoBaseControlBar* found = nullptr;
  const int status = IsPointOnDockSite(smart ? -1 : CDovoDockManager::m_dockSensitivity, found);
  // Ctrl keeps the pane floating wherever it is dragged.
  if (found == this || IsControlDown()) return nullptr;
  auto* target = dynamic_cast<CDovoDockingControlBar*>(found);
  if (status == kDockingStatusBeside) {
    auto* frame = target != nullptr ? dynamic_cast<CDovoMultiMiniFrameWnd*>(target->GetParentMiniFrame()) : nullptr;
    if (frame != nullptr) {
      // Only a pane made to share a floating frame joins the target's.
      if ((GetBarStyle() & CBRS_FLOAT_MULTI) == 0) return nullptr;
      result = !frame->DockBarAtCursor(this);
      return this;
    }
    result = DockControlBar(target, nullptr, DM_STANDARD);
    return this;
  }
  if (status == kDockingStatusTab && target != nullptr && target->CanAcceptBar(this) && CanBeAttached()) {
    // Both sides have agreed by now; undocking any earlier would pull the pane from its place for
    // a drop that is then refused.
    UnDockControlBar(FALSE);
    result = AttachToTabWnd(target, DM_STANDARD, TRUE) != nullptr;
    return this;
  }
  return nullptr;
}
