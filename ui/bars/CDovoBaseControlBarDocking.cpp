/*
 * Works out what holds a bar and passes its docking work on to that holder. The bar finds its
 * holder by casting its parent windows, and its dock manager by casting the dock site to the frame
 * kinds that have one. Showing runs from ShowControlBar to the dock bar, the tab or the window
 * itself, and the dock row closes up last. The two move calls take part in a deferred batch, so a
 * caller must carry on with the handle they return.
 */
#include "ui/bars/CDovoBaseControlBar.h"
#include "ui/docking/CDovoDockBar.h"
#include "ui/docking/CDovoBaseTabbedBar.h"
#include "ui/docking/CDovoDockBarRow.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoDockingCBWrapper.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/CDovoMultiMiniFrameWnd.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoAppBarWnd.h"
#include "ui/frames/CDovoBaseTabWnd.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoMDIChildWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/frames/CDovoOleCntrFrameWnd.h"
#include "ui/frames/CDovoOleDocIPFrameWnd.h"
#include "ui/frames/CDovoOleIPFrameWnd.h"

namespace {

// The dock manager of each kind of frame that docks bars, in the order the
// kinds are tried.
CDovoDockManager* DockManagerOf(CFrameWnd* site) {
  // A cast of a null site gives null, so a null site falls through to the null answer like a frame
  // of another kind.
  if (auto* frame = dynamic_cast<CDovoFrameWnd*>(site)) return frame->GetDockManager();
  if (auto* frame = dynamic_cast<CDovoMDIFrameWnd*>(site)) return frame->GetDockManager();
  if (auto* frame = dynamic_cast<CDovoMDIChildWnd*>(site)) return frame->GetDockManager();
  if (auto* frame = dynamic_cast<CDovoOleIPFrameWnd*>(site)) return frame->GetDockManager();
  if (auto* frame = dynamic_cast<CDovoOleDocIPFrameWnd*>(site)) return frame->GetDockManager();
  if (auto* frame = dynamic_cast<CDovoOleCntrFrameWnd*>(site)) return frame->GetDockManager();
  return nullptr;
}

}  // namespace

// A mini frame with two bars makes both count as docked, since they are docked to each other; with
// exactly one bar that bar floats. IsFloating is the plain opposite of this.
BOOL CDovoBaseControlBar::IsDocked() const {
  const CDovoMiniFrameWnd* frame = GetParentMiniFrame();
  return frame == nullptr || frame->GetBarCount() != 1;
}

// Looks at the direct parent only; GetParentTabWnd also sees through a wrapper.
BOOL CDovoBaseControlBar::IsTabbed() const { return dynamic_cast<CDovoBaseTabWnd*>(GetParent()) != nullptr; }

CDovoBaseTabWnd* CDovoBaseControlBar::GetParentTabWnd(HWND& tabWindow) const {
  // Set before the search, so the caller gets the bar's own handle even when null is returned.
  tabWindow = GetSafeHwnd();
  CWnd* parent = GetParent();
  // A bar wrapped into a pane is a tab through its wrapper.
  if (auto* wrapper = dynamic_cast<CDovoDockingCBWrapper*>(parent)) {
    auto* tabs = dynamic_cast<CDovoBaseTabWnd*>(wrapper->GetParent());
    // The tab belongs to the wrapper, so later GetTabFromHwnd lookups need the wrapper's handle
    // instead of the bar's.
    if (tabs != nullptr) tabWindow = wrapper->GetSafeHwnd();
    return tabs;
  }
  return dynamic_cast<CDovoBaseTabWnd*>(parent);
}

CDovoBaseTabbedBar* CDovoBaseControlBar::GetParentTabbedBar() const {
  HWND tabWindow = nullptr;
  CDovoBaseTabWnd* tabs = GetParentTabWnd(tabWindow);
  return tabs != nullptr ? dynamic_cast<CDovoBaseTabbedBar*>(tabs->GetParent()) : nullptr;
}

// Although const, this can set the static flag, which then holds for every bar. The parent is
// examined only while the bar has no dock site.
CFrameWnd* CDovoBaseControlBar::GetDockSite() const {
  if (m_dockSite == nullptr) {
    CWnd* parent = GetParent();
    const BOOL appBar = dynamic_cast<CDovoAppBarWnd*>(parent) != nullptr && parent == AfxGetMainWnd();
    if (dynamic_cast<CDialog*>(parent) != nullptr || appBar) m_noDockManager = TRUE;
  }
  return m_dockSite;
}

CDovoDockManager* CDovoBaseControlBar::GetDockSiteManager() const {
  CFrameWnd* site = GetDockSite();
  if (site == nullptr || m_noDockManager) return nullptr;
  return DockManagerOf(site);
}

int CDovoBaseControlBar::GetDockMode() const { return m_dockMode != 0 ? m_dockMode : CDovoDockManager::GetDockMode(); }

BOOL CDovoBaseControlBar::IsVisible() const {
  HWND tabWindow = nullptr;
  CDovoBaseTabWnd* tabs = GetParentTabWnd(tabWindow);
  if (tabs == nullptr) {
    if (CDovoDockManager::m_restoringLayout) return m_restoredVisible;
    // Reads the bar's own style bit, so a shown bar inside a hidden parent still counts as
    // visible. IsWindowVisible would answer FALSE there.
    return (GetStyle() & WS_VISIBLE) != 0;
  }
  if ((tabs->GetStyle() & WS_VISIBLE) == 0) return FALSE;
  return tabs->IsTabVisible(tabs->GetTabFromHwnd(tabWindow));
}

BOOL CDovoBaseControlBar::CanFloatByStyle() const {
  HWND tabWindow = nullptr;
  CDovoBaseTabWnd* tabs = GetParentTabWnd(tabWindow);
  const int tab = tabs != nullptr ? tabs->GetTabFromHwnd(tabWindow) : -1;
  // A negative index, as when there is no tab window, falls back to the bar's own flag.
  if (tab >= 0) return tabs->IsTabDetachable(tab);
  return m_bCanFloat;
}

BOOL CDovoBaseControlBar::AddToDockManager(CDovoBaseControlBar* bar, BOOL tail) {
  CDovoDockManager* manager = GetDockSiteManager();
  return manager != nullptr && manager->AddControlBar(bar, tail);
}

void CDovoBaseControlBar::RemoveFromDockManager(CDovoBaseControlBar* bar, BOOL destroy, BOOL adjustLayout,
                                                CDovoBaseControlBar* replacement) {
  if (CDovoDockManager* manager = GetDockSiteManager()) {
    manager->RemoveControlBarFromDockManager(bar, destroy, adjustLayout, FALSE, replacement);
  }
}

BOOL CDovoBaseControlBar::IsPointNearDockSite(CPoint point, DWORD& alignment, BOOL& outerEdge) const {
  // Both outputs are cleared first, so they are defined on every return, including the TRUE given
  // without a dock site.
  alignment = 0;
  outerEdge = FALSE;
  if (GetDockSite() == nullptr) return TRUE;
  CDovoDockManager* manager = GetDockSiteManager();
  return manager != nullptr && manager->IsPointNearDockSite(point, alignment, outerEdge);
}

CDovoBaseControlBar* CDovoBaseControlBar::ControlBarFromPoint(CPoint point, int sensitivity, BOOL exact,
                                                              CRuntimeClass* barClass) const {
  CDovoDockManager* manager = GetDockSiteManager();
  return manager != nullptr ? manager->ControlBarFromPoint(point, sensitivity, exact != FALSE, barClass, TRUE)
                            : nullptr;
}

BOOL CDovoBaseControlBar::InsertControlBar(CDovoBaseControlBar* bar, CDovoBaseControlBar* target, BOOL after) {
  if (auto* frame = dynamic_cast<CDovoMultiMiniFrameWnd*>(GetParentMiniFrame())) {
    return frame->InsertControlBar(bar, target, after);
  }
  CDovoDockManager* manager = GetDockSiteManager();
  return manager != nullptr && manager->InsertControlBar(bar, target, after);
}

BOOL CDovoBaseControlBar::DockToFrameWindow(BOOL useDockSite) {
  // Called even when the parent frame is wanted, because it may set m_noDockManager, which is
  // tested below.
  CFrameWnd* site = GetDockSite();
  if (!useDockSite) site = GetParentFrame();
  if (site == nullptr || m_noDockManager) return FALSE;
  CDovoDockManager* manager = DockManagerOf(site);
  return manager != nullptr && manager->DockControlBar(this);
}

void CDovoBaseControlBar::AdjustDockingLayout() {
  if (CDovoMiniFrameWnd* frame = GetParentMiniFrame()) {
    frame->RecalcLayout();
    return;
  }
  if (CDovoDockManager* manager = GetDockSiteManager()) manager->AdjustDockingLayout();
}

void CDovoBaseControlBar::ShowControlBar(BOOL show, BOOL delay, BOOL activate) {
  // A tabbed bar in a mini frame that counts one bar is not docked by IsDocked, yet it must still
  // be shown through its tab.
  if (IsDocked() || IsTabbed()) {
    ShowDockedControlBar(show, delay, activate);
  } else {
    const int command = show ? SW_SHOWNOACTIVATE : SW_HIDE;
    ShowWindow(command);
    // A bar placed straight in its frame has no mini frame to show or hide.
    if (CDovoMiniFrameWnd* frame = GetParentMiniFrame()) {
      frame->ShowWindow(command);
      // Posted rather than sent, so the check runs from the message loop after this call has
      // finished with the bar.
      frame->PostMessage(DOVO_WM_CHECKEMPTYMINIFRAME);
    }
  }
  if (m_dockRow != nullptr) m_dockRow->RepositionBars(this);
}

void CDovoBaseControlBar::ShowDockedControlBar(BOOL show, BOOL delay, BOOL activate) {
  if (m_parentDockBar != nullptr) {
    m_parentDockBar->ShowControlBar(this, show, delay, activate);
  } else if (IsTabbed()) {
    ShowTabbedControlBar(show, delay, activate);
  } else {
    ShowWindow(show ? SW_SHOWNOACTIVATE : SW_HIDE);
    // With delay set the layout stays as it was, and the caller has to adjust it later; this lets
    // several bars change before one layout.
    if (!delay) AdjustFrameLayout();
  }
}

// A bar placed straight in its frame, outside any dock bar, takes or gives
// back its strip of the frame: the frame's view moves with it at once.
void CDovoBaseControlBar::AdjustFrameLayout() {
  CFrameWnd* site = GetDockSite();
  if (site != nullptr && GetParent() == site && GetDockSiteManager() != nullptr) {
    site->RecalcLayout();
  } else {
    AdjustDockingLayout();
  }
}

// Reached only when IsTabbed holds, so the tab window found here is not null and is used without a
// test.
void CDovoBaseControlBar::ShowTabbedControlBar(BOOL show, BOOL delay, BOOL activate) {
  HWND tabWindow = nullptr;
  CDovoBaseTabWnd* tabs = GetParentTabWnd(tabWindow);
  CDovoBaseTabbedBar* tabbedBar = GetParentTabbedBar();
  if (tabbedBar == nullptr) {
    tabs->ShowTab(tabs->GetTabFromHwnd(tabWindow), show, !delay);
    return;
  }
  // A hidden group of several tabs comes back through its tabbed pane,
  // which shows itself along with the tab.
  if (show && !tabbedBar->IsVisible() && tabbedBar->GetTabsNum() > 1) {
    tabbedBar->ShowTab(this, TRUE, delay, activate);
    return;
  }
  tabbedBar->ShowTab(this, show, delay, activate);
  // The group goes with its last visible tab, and comes back with a shown one.
  if (show ? !tabbedBar->IsVisible() : tabs->GetVisibleTabsNum() == 0) {
    // Hiding one of three visible tabs leaves two, so the group stays; hiding the last leaves 0
    // and hides it. A hidden group with a single tab skips the branch above and is shown here if
    // it is still hidden.
    tabbedBar->ShowControlBar(show, delay, activate);
  }
}

HDWP CDovoBaseControlBar::MoveWindow(const CRect& rect, BOOL repaint, HDWP deferred) {
  CRect current;
  GetWindowRect(current);
  // GetWindowRect gives screen coordinates, while the new rectangle is in the parent's, so they
  // can be compared only after this conversion.
  if (CWnd* parent = GetParent()) parent->ScreenToClient(current);
  if (current == rect) return deferred;
  if (deferred == nullptr) {
    CWnd::MoveWindow(rect, repaint);
    return nullptr;
  }
  // The result may be a different handle from the one passed in, or null on failure, and it
  // replaces the old one for the caller. The repaint argument counts only for an immediate move.
  return ::DeferWindowPos(deferred, m_hWnd, nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                          SWP_NOZORDER | SWP_NOACTIVATE);
}

HDWP CDovoBaseControlBar::SetWindowPos(const CWnd* after, int x, int y, int cx, int cy, UINT flags, HDWP deferred) {
  if (deferred == nullptr) {
    CWnd::SetWindowPos(after, x, y, cx, cy, flags);
    return nullptr;
  }
  // GetSafeHwnd accepts a null window and gives a null handle, which means HWND_TOP: without
  // SWP_NOZORDER the bar then goes to the top.
  HDWP result = ::DeferWindowPos(deferred, m_hWnd, after->GetSafeHwnd(), x, y, cx, cy, flags);
  if (result != nullptr) return result;
  CWnd::SetWindowPos(after, x, y, cx, cy, flags);
  return deferred;
}

// The dock bar, the dock row and the bar's own docking mode are not copied.
void CDovoBaseControlBar::CopyState(CDovoBaseControlBar* other) {
  m_dwEnabledAlignment = other->m_dwEnabledAlignment;
  m_restoredVisible = other->m_restoredVisible;
  m_stateLoaded = other->m_stateLoaded;
  m_dockSite = other->m_dockSite;
  m_storedRect = other->m_storedRect;
  if (!other->IsVisualManagerStyle()) m_bIsDlgControl = other->m_bIsDlgControl;
  SetBarStyle(other->GetBarStyle());
  // The getter folds the float flag into the bits and the setter splits it off again: 0x5 arrives
  // as m_bCanFloat TRUE and 0x4 in m_behaviourStyle.
  SetBehaviourStyle(other->GetBehaviourStyle());
}

BOOL CDovoBaseControlBar::OnShowControlBarMenu(CWnd* window, CPoint point) {
  if (window == nullptr) return FALSE;
  // Each coordinate keeps its low 16 bits, so -5 travels as 0xFFFB and the receiver must read it
  // as signed. The dock manager below gets the full point.
  const LPARAM packedPoint = MAKELPARAM(point.x, point.y);
  if (window->SendMessage(DOVO_WM_POPUPMENU, reinterpret_cast<WPARAM>(m_hWnd), packedPoint) == 0) return FALSE;
  CDovoDockManager* manager = dovoGlobalUtils.GetDockManager(GetParentFrame());
  return manager != nullptr && manager->OnControlBarContextMenu(point);
}
