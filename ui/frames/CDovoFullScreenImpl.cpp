/*
 * Takes a frame into full screen and back. Entering saves the workspace state, hides the bars,
 * stretches the window until its view or client area covers the monitor, and floats a small bar
 * with the full screen command. Leaving destroys that bar, restores the old rectangle and loads
 * the saved state. The order matters: visibility is read before redraw is turned off, the state is
 * saved before any bar is hidden, and the covering rectangle is measured after.
 */
#include "ui/frames/CDovoFullScreenImpl.h"

#include <memory>

#include "ui/bars/CDovoDropDownToolBar.h"
#include "ui/bars/CDovoToolbarButton.h"
#include "ui/docking/CDovoAutoHideDockBar.h"
#include "ui/docking/CDovoAutoHideToolBar.h"
#include "ui/docking/CDovoBaseTabbedBar.h"
#include "ui/docking/CDovoDockBar.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/CDovoTabbedControlBar.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/frames/CDovoFrameImpl.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoMDIChildWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/frames/CDovoWorkspace.h"
#include "ui/frames/CZODIrevIradazErudido.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/ribbon/CDovoRibbonBar.h"

namespace {

constexpr UINT kCloseFullScreenString = 17025;
constexpr UINT kFullScreenString = 17026;
// Where floated panes and toolbars wait, hidden, until the state is loaded back.
const CRect kParkedBarRect(300, 200, 500, 500);
// A menu bar floats out of sight before it is hidden.
const CRect kParkedMenuBarRect(0, -1024, 0, -1024);
constexpr LPCTSTR kSeparateStateSection = _T("FullScreeenState");
// What is left of an edge where a taskbar hides itself.
constexpr int kAutoHideTaskbarStrip = 2;

// Turning redraw back on paints nothing by itself, so the frame and all its children are
// invalidated and updated at once.
void RedrawWhole(CFrameWnd& frame) {
  frame.SetRedraw(TRUE);
  frame.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

// The state saved on entering brings the bars back. The user's own
// toolbars never went away: loading them again would make them twice.
void LoadNormalState(CFrameWnd& frame, const CString& section) {
  CDovoWorkspace* workspace = CDovoWorkspace::GetCurrent();
  if (workspace == nullptr) return;
  // Switched off for this one load only; the application's own setting is put back afterwards.
  const BOOL loadUserToolbars = workspace->m_bLoadUserToolbars;
  workspace->m_bLoadUserToolbars = FALSE;
  workspace->LoadState(&frame, section);
  workspace->m_bLoadUserToolbars = loadUserToolbars;
}

CDovoDockManager* DockManagerOf(const CDovoFrameImpl& impl, CFrameWnd& frame) {
  return impl.m_pDockManager != nullptr ? impl.m_pDockManager : dovoGlobalUtils.GetDockManager(&frame);
}

BOOL InTabGroupsMode(CFrameWnd& frame) {
  auto* mdiFrame = dynamic_cast<CDovoMDIFrameWnd*>(&frame);
  int mode = 0;
  return mdiFrame != nullptr && mdiFrame->GetMDIClientMode(&mode) && mode == 2;
}

// The window's own bit: while the frame's redraw is off no child of it
// counts as visible.
BOOL HasVisibleStyle(const CWnd& window) { return (window.GetStyle() & WS_VISIBLE) != 0; }

BOOL IsShown(const CWnd* window) {
  return window != nullptr && window->GetSafeHwnd() != nullptr && window->IsWindowVisible();
}

}  // namespace

CDovoFullScreenImpl::~CDovoFullScreenImpl() { DestroyFullScreenBar(); }

void CDovoFullScreenImpl::ToggleFullScreen() {
  if (m_bFullScreen) {
    LeaveFullScreen(m_pImpl->m_pFrame);
  } else {
    EnterFullScreen(m_pImpl->m_pFrame);
  }
}

// Frames that are neither a CDovoMDIFrameWnd nor a CDovoFrameWnd are refused, and so is any frame
// in print preview. An MDI frame with no active child may enter.
BOOL CDovoFullScreenImpl::MayEnter(CFrameWnd& frame) const {
  if (auto* mdiFrame = dynamic_cast<CDovoMDIFrameWnd*>(&frame)) {
    if (m_pImpl->InPrintPreview()) return FALSE;
    // Full screen of an active document that shows nothing would show nothing.
    auto* child = dynamic_cast<CDovoMDIChildWnd*>(mdiFrame->MDIGetActive());
    return child == nullptr || child->GetActiveView() != nullptr || child->m_pHostedBar != nullptr;
  }
  return dynamic_cast<CDovoFrameWnd*>(&frame) != nullptr && !m_pImpl->InPrintPreview();
}

void CDovoFullScreenImpl::EnterFullScreen(CFrameWnd* frame) {
  // A command ID of -1 turns full screen off altogether; LeaveFullScreen makes the same test.
  if (m_uiFullScreenCmd == static_cast<UINT>(-1) || frame == nullptr || frame->GetSafeHwnd() == nullptr) return;
  m_bMenuBarWasVisible = FALSE;
  if (m_bFullScreen || !MayEnter(*frame)) return;

  frame->GetWindowRect(m_rectNormal);
  CRect screen;
  // If the shell gives no monitor rectangle, the primary monitor's work area is used instead.
  if (!m_pShell->MonitorRectFromRect(m_rectNormal, screen)) ::SystemParametersInfo(SPI_GETWORKAREA, 0, &screen, 0);
  SaveNormalState(*frame);
  m_bMenuBarWasVisible = IsShown(m_pImpl->m_pMenuBar);

  const BOOL ribbonShown = IsShown(m_pImpl->m_pRibbonBar);
  const BOOL composition = dovoGlobalData.DwmIsCompositionEnabled();
  const BOOL ribbonZoomed = ribbonShown && composition && frame->IsZoomed();
  const BOOL ribbonRestored = ribbonShown && !composition && !frame->IsZoomed();

  // IsShown has to be asked before this line: SetRedraw(FALSE) clears the frame's WS_VISIBLE,
  // after which IsWindowVisible is FALSE for all its children.
  frame->SetRedraw(FALSE);
  HideBars(*frame);
  // Measured only now, since hiding the bars can move the view, and the result depends on the gaps
  // between the window and the view.
  CRect full = CoveringRect(*frame, screen, ribbonRestored);
  AvoidAutoHideTaskbars(full);
  m_rectFullScreen = full;
  // On failure the frame has not been moved and m_bFullScreen is still FALSE, so only the bars
  // have to be brought back.
  if (!CreateFullScreenBar(*frame, screen)) {
    UndoHiddenBars(*frame);
    return;
  }

  // Set, like m_rectFullScreen, before the window is resized: FillMinMaxInfo must already report
  // the larger size, or Windows may cut the window down to its default maximum.
  m_bFullScreen = TRUE;
  if (ribbonZoomed) frame->ShowWindow(SW_SHOWNORMAL);
  frame->SetWindowPos(nullptr, full.left, full.top, full.Width(), full.Height(), SWP_NOZORDER);
  KeepMenuBar(*frame);
  RedrawWhole(*frame);
  if (InTabGroupsMode(*frame)) static_cast<CDovoMDIFrameWnd*>(frame)->AdjustClientArea();
}

void CDovoFullScreenImpl::SaveNormalState(CFrameWnd& frame) {
  // Left empty when there is no workspace. LoadNormalState then does nothing either, as long as
  // there is still none.
  m_strRegSection.Empty();
  CDovoWorkspace* workspace = CDovoWorkspace::GetCurrent();
  if (workspace == nullptr) return;
  m_strRegSection = workspace->GetRegistryBase();
  workspace->SaveState(&frame);
  if (m_bSeparateRegistryState) workspace->CleanState(kSeparateStateSection);
}

// Works in two passes: first the bars the dock manager lists, then the toolbars whose top-level
// frame is this one. Bars that were visible are noted in m_hiddenBars for UndoHiddenBars.
void CDovoFullScreenImpl::HideBars(CFrameWnd& frame) {
  m_hiddenBars.RemoveAll();
  // A bar that floats out of sight first is remembered as it was before.
  auto hide = [this](CDovoBaseControlBar& bar, BOOL wasVisible) {
    if (wasVisible) m_hiddenBars.Add(bar.GetSafeHwnd());
    bar.ShowControlBar(FALSE, FALSE, FALSE);
  };
  CDovoDockManager* manager = DockManagerOf(*m_pImpl, frame);
  if (manager == nullptr) return;

  CObList bars;
  manager->GetControlBarList(bars, TRUE);
  for (POSITION position = bars.GetHeadPosition(); position != nullptr;) {
    auto* bar = dynamic_cast<CDovoBaseControlBar*>(bars.GetNext(position));
    if (bar == nullptr || bar->GetSafeHwnd() == nullptr) continue;
    if (dynamic_cast<CDovoAutoHideDockBar*>(bar) != nullptr || dynamic_cast<CDovoAutoHideToolBar*>(bar) != nullptr)
      continue;
    auto* pane = dynamic_cast<CDovoDockingControlBar*>(bar);
    if (pane == nullptr) {
      if (dynamic_cast<CDovoControlBar*>(bar) != nullptr) hide(*bar, HasVisibleStyle(*bar));
      continue;
    }
    // A pane shown as a document stays one.
    if (pane->IsMDITabbed()) continue;
    if (auto* tabbed = dynamic_cast<CDovoTabbedControlBar*>(pane)) {
      CObList tabs;
      tabbed->GetControlBarList(tabs);
      // A tabbed container is hidden whole only if each of its tabs may hide. With tab A that may
      // hide and tab B that may not, only A is hidden and the loop goes on to the next bar;
      // otherwise the container is handled below like a single pane.
      BOOL allMayHide = TRUE;
      for (POSITION tab = tabs.GetHeadPosition(); tab != nullptr;) {
        auto* tabPane = dynamic_cast<CDovoBaseControlBar*>(tabs.GetNext(tab));
        if (tabPane != nullptr && !tabPane->CanHideInFullScreen()) allMayHide = FALSE;
      }
      if (!allMayHide) {
        // The pane keeps its place with the tabs that must stay.
        for (POSITION tab = tabs.GetHeadPosition(); tab != nullptr;) {
          auto* tabPane = dynamic_cast<CDovoBaseControlBar*>(tabs.GetNext(tab));
          if (tabPane != nullptr && tabPane->CanHideInFullScreen()) hide(*tabPane, HasVisibleStyle(*tabPane));
        }
        continue;
      }
    }
    if (!pane->CanHideInFullScreen()) continue;
    // Read before the pane leaves auto-hide mode, its tab group or its dock site, since those
    // steps can change the style bit.
    const BOOL paneVisible = HasVisibleStyle(*pane);
    if (pane->IsAutoHideMode()) pane->ChangeAutoHideMode(FALSE, CBRS_ALIGN_ANY, nullptr, TRUE);
    if (pane->IsTabbed()) {
      // A tabbed pane is a child of the tab window, whose own parent is the tabbed bar. The pane
      // is taken out of that bar before it floats.
      CWnd* tabWindow = pane->GetParent();
      auto* owner = tabWindow != nullptr ? dynamic_cast<CDovoBaseTabbedBar*>(tabWindow->GetParent()) : nullptr;
      if (owner != nullptr) owner->RemoveControlBar(pane);
    }
    if (pane->CanFloat()) pane->FloatControlBar(kParkedBarRect, DM_UNKNOWN, false);
    hide(*pane, paneVisible);
  }

  // The frame's toolbars, docked or floating; the list changes as bars float.
  CArray<HWND, HWND> toolbars;
  CList<CDovoToolBar*, CDovoToolBar*>& all = CDovoToolBar::GetAllToolbars();
  for (POSITION position = all.GetHeadPosition(); position != nullptr;)
    toolbars.Add(all.GetNext(position)->GetSafeHwnd());
  for (INT_PTR i = 0; i < toolbars.GetSize(); ++i) {
    // A handle whose bar was destroyed while others floated gives null here and is skipped.
    auto* toolbar = dynamic_cast<CDovoToolBar*>(CWnd::FromHandlePermanent(toolbars[i]));
    if (toolbar == nullptr || toolbar->GetTopLevelFrame() != &frame || !toolbar->CanHideInFullScreen()) continue;
    if (dynamic_cast<CDovoDropDownToolBar*>(toolbar) != nullptr) continue;
    const BOOL toolbarVisible = HasVisibleStyle(*toolbar);
    if (auto* menuBar = dynamic_cast<CDovoMenuBar*>(toolbar)) {
      // A menu bar that cannot float is not hidden in this pass.
      if (!menuBar->CanFloat()) continue;
      menuBar->FloatControlBar(kParkedMenuBarRect, DM_UNKNOWN, true);
      hide(*menuBar, toolbarVisible);
      continue;
    }
    CWnd* parent = toolbar->GetParent();
    // A toolbar hosted by anything other than a dock bar or a floating frame belongs to that host
    // and stays as it is.
    if (dynamic_cast<CDovoDockBar*>(parent) == nullptr && dynamic_cast<CDovoMiniFrameWnd*>(parent) == nullptr) continue;
    if (toolbar->CanFloat()) toolbar->FloatControlBar(kParkedBarRect, DM_UNKNOWN, true);
    hide(*toolbar, toolbarVisible);
  }
}

// Grows the window so that its inner area, not its border, fills the screen. With the window at
// (100, 100, 900, 700), the view at (108, 180, 892, 692) and a 1920 by 1080 screen at the origin,
// the result is (-8, -80, 1928, 1088), which puts the view exactly on the screen. An MDI frame, or
// one without a view, is measured by its client area.
CRect CDovoFullScreenImpl::CoveringRect(CFrameWnd& frame, const CRect& screen, BOOL ribbonRestored) const {
  CRect window;
  frame.GetWindowRect(window);
  CRect reference;
  int extraBottom = 0;
  CView* view = dynamic_cast<CDovoMDIFrameWnd*>(&frame) == nullptr ? frame.GetActiveView() : nullptr;
  if (view != nullptr) {
    view->GetWindowRect(reference);
    if (ribbonRestored) extraBottom = ::GetSystemMetrics(SM_CYFRAME);
  } else {
    frame.GetClientRect(reference);
    frame.ClientToScreen(reference);
  }
  window.left -= reference.left - screen.left;
  window.top -= reference.top - screen.top;
  window.right += screen.right - reference.right;
  window.bottom += screen.bottom - reference.bottom + extraBottom;
  return window;
}

void CDovoFullScreenImpl::AvoidAutoHideTaskbars(CRect& rect) {
  if (!m_bAvoidAutoHideTaskbars) return;
  // Each edge is asked about separately, so more than one side may be drawn in. With an auto-hide
  // taskbar at the bottom, 1088 becomes 1086.
  for (const UINT edge : {ABE_BOTTOM, ABE_TOP, ABE_LEFT, ABE_RIGHT}) {
    APPBARDATA bar = {};
    bar.cbSize = sizeof(bar);
    bar.uEdge = edge;
    if (m_pShell->AppBarMessage(ABM_GETAUTOHIDEBAR, bar) == 0) continue;
    APPBARDATA state = {};
    state.cbSize = sizeof(state);
    if (m_pShell->AppBarMessage(ABM_GETSTATE, state) != ABS_AUTOHIDE) continue;
    switch (edge) {
      case ABE_BOTTOM:
        rect.bottom -= kAutoHideTaskbarStrip;
        break;
      case ABE_TOP:
        rect.top += kAutoHideTaskbarStrip;
        break;
      case ABE_LEFT:
        rect.left += kAutoHideTaskbarStrip;
        break;
      default:
        rect.right -= kAutoHideTaskbarStrip;
        break;
    }
  }
}

BOOL CDovoFullScreenImpl::CreateFullScreenBar(CFrameWnd& frame, const CRect& screen) {
  // Owned here until the release below; if Create fails, the object is deleted on return.
  auto bar = std::make_unique<CZODIrevIradazErudido>();
  if (!bar->Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_HIDE_INPLACE, AFX_IDW_TOOLBAR))
    return FALSE;
  CString text;
  text.LoadString(kCloseFullScreenString);
  bar->InsertButtonCopy(CDovoToolbarButton(m_uiFullScreenCmd, -1, text, FALSE, TRUE));
  // No side is allowed for docking, so the bar remains a floating one.
  bar->EnableDocking(0);
  bar->SetWindowPos(nullptr, 100, 100, 100, 100, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  CString caption;
  caption.LoadString(kFullScreenString);
  bar->SetWindowText(caption);
  // On the frame's own monitor, whichever that is.
  bar->FloatControlBar(CRect(screen.left + 100, screen.top + 100, screen.left + 200, screen.top + 200), DM_UNKNOWN,
                       true);
  // Ownership passes to m_pFullScreenBar, and DestroyFullScreenBar deletes the object.
  m_pFullScreenBar = bar.release();
  return TRUE;
}

void CDovoFullScreenImpl::DestroyFullScreenBar() {
  if (m_pFullScreenBar == nullptr) return;
  if (m_pFullScreenBar->GetSafeHwnd() != nullptr) {
    // While the bar floats, destroying its mini frame destroys the bar's window as well, and no
    // empty frame is left behind. The C++ object is deleted separately below.
    CDovoMiniFrameWnd* miniFrame = m_pFullScreenBar->GetParentMiniFrame();
    if (miniFrame != nullptr) {
      miniFrame->DestroyWindow();
    } else {
      m_pFullScreenBar->DestroyWindow();
    }
  }
  delete m_pFullScreenBar;
  m_pFullScreenBar = nullptr;
}

// Brings the menu bar back after HideBars has parked it out of sight. It is docked first; in an
// MDI frame without m_bDockMenuBar it is then floated at an on-screen place.
void CDovoFullScreenImpl::KeepMenuBar(CFrameWnd& frame) {
  CDovoMenuBar* menuBar = m_pImpl->m_pMenuBar;
  if (!m_bKeepMenuBar || menuBar == nullptr || menuBar->GetSafeHwnd() == nullptr) return;
  CDovoDockManager* manager = DockManagerOf(*m_pImpl, frame);
  if (menuBar->CanFloat() && manager != nullptr) {
    manager->DockControlBar(menuBar);
    if (dynamic_cast<CDovoMDIFrameWnd*>(&frame) != nullptr && !m_bDockMenuBar) {
      menuBar->FloatControlBar(kParkedBarRect, DM_UNKNOWN, true);
    }
  }
  menuBar->ShowControlBar(TRUE, FALSE, FALSE);
}

void CDovoFullScreenImpl::UndoHiddenBars(CFrameWnd& frame) {
  LoadNormalState(frame, m_strRegSection);
  // Without a stored state the bars are shown again where they are.
  for (INT_PTR i = 0; i < m_hiddenBars.GetSize(); ++i) {
    auto* bar = dynamic_cast<CDovoBaseControlBar*>(CWnd::FromHandlePermanent(m_hiddenBars[i]));
    // Tests the style bit, because the frame's redraw is still off and IsShown would report each
    // bar as hidden.
    if (bar != nullptr && !HasVisibleStyle(*bar)) bar->ShowControlBar(TRUE, FALSE, FALSE);
  }
  m_hiddenBars.RemoveAll();
  RedrawWhole(frame);
}

void CDovoFullScreenImpl::LeaveFullScreen(CFrameWnd* frame) {
  if (m_uiFullScreenCmd == static_cast<UINT>(-1) || frame == nullptr || frame->GetSafeHwnd() == nullptr) return;
  // The bar goes and the flag falls before the frame is resized, so that FillMinMaxInfo no longer
  // imposes the full screen size.
  DestroyFullScreenBar();
  m_bFullScreen = FALSE;
  m_hiddenBars.RemoveAll();
  frame->SetWindowPos(nullptr, m_rectNormal.left, m_rectNormal.top, m_rectNormal.Width(), m_rectNormal.Height(),
                      SWP_NOZORDER);
  frame->SetRedraw(FALSE);
  // Loaded after the frame has its old size back, so the bars are laid out for that size, and with
  // redraw off, so the steps between are not painted.
  LoadNormalState(*frame, m_strRegSection);
  RedrawWhole(*frame);

  CDovoMenuBar* menuBar = m_pImpl->m_pMenuBar;
  const BOOL menuBarExists = menuBar != nullptr && menuBar->GetSafeHwnd() != nullptr;
  if (menuBarExists && !m_bKeepMenuBar && m_bMenuBarWasVisible) {
    menuBar->ShowControlBar(TRUE, FALSE, FALSE);
    // Hidden, the bar kept the keyboard: the frame takes it back, or the
    // keys would keep walking the menu.
    if (::GetFocus() == menuBar->GetSafeHwnd()) frame->SetFocus();
  }
  // Comes after the bar may have been shown above: a menu bar in auto-hide mode ends up hidden
  // either way.
  if (menuBarExists && menuBar->IsAutoHideMode()) menuBar->ShowControlBar(FALSE, FALSE, FALSE);
  if (InTabGroupsMode(*frame)) static_cast<CDovoMDIFrameWnd*>(frame)->AdjustClientArea();

  CDovoRibbonBar* ribbon = m_pImpl->m_pRibbonBar;
  if (ribbon != nullptr && ribbon->GetSafeHwnd() != nullptr) {
    // A ribbon that draws the caption is laid out again once the look has been applied. The return
    // keeps ApplyVisualManager from running twice.
    if (ribbon->IsWindowVisible() && ribbon->IsReplaceFrameCaption()) {
      m_pImpl->ApplyVisualManager();
      ribbon->RecalcLayout();
      return;
    }
    if (!ribbon->IsWindowVisible() && frame->IsZoomed()) {
      // Nothing moves or changes size; SWP_FRAMECHANGED only makes Windows work out the maximized
      // frame's non-client area again.
      frame->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);
    }
  }
  m_pImpl->ApplyVisualManager();
}

// Does nothing outside full screen. In the example at CoveringRect the limit becomes 1936 by 1168,
// larger than the monitor because the borders lie outside it. Only sizes are set; the maximized
// position is left alone.
void CDovoFullScreenImpl::FillMinMaxInfo(MINMAXINFO* info) const {
  if (info == nullptr || !m_bFullScreen) return;
  const CPoint size(m_rectFullScreen.Width(), m_rectFullScreen.Height());
  info->ptMaxSize = size;
  info->ptMaxTrackSize = size;
}
