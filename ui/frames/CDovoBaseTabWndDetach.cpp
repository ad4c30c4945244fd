/*
 * Turns a tab into a floating pane. CreateWrapper prepares this when a tab is added, by putting an
 * ordinary window into a docking wrapper. DetachTab later checks that the tab may leave, has
 * FloatFromTabbedBar float it, and then settles the focus, the drag and the tabbed pane left
 * behind. Where one tab remains and single tabs are hidden, LetLastPaneReplace puts that tab's
 * pane in the place of the tabbed pane. This window can be destroyed on the way, so the order of
 * the steps matters.
 */
#include "ui/frames/CDovoBaseTabWnd.h"

#include <afxpriv.h>

#include <cstdlib>

#include "ui/docking/CDovoBaseTabbedBar.h"
#include "ui/docking/CDovoDockingCBWrapper.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/DovoTabbedStyle.h"

namespace {

constexpr DWORD kWrapperWindowStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
// Float, auto-hide, resize and close.
constexpr DWORD kWrapperLibraryStyle = 15;

// A bar in the standard mode drags an outline; one in the immediate mode
// moves itself.
constexpr int kStandardDocking = 0x2;
constexpr int kImmediateDocking = 0x1;

// A tabbed pane emptied by a detach is destroyed at once.
constexpr BOOL kDestroyEmptiedTabbedBar = TRUE;

// One axis is enough: with a threshold of 4 by 4, a move of 4 across and 0 down counts. The
// threshold is read once and kept while the program runs.
BOOL MovedPastDragThreshold(CPoint from) {
  static const CSize threshold(::GetSystemMetrics(SM_CXDRAG), ::GetSystemMetrics(SM_CYDRAG));
  CPoint cursor;
  ::GetCursorPos(&cursor);
  return std::abs(cursor.x - from.x) >= threshold.cx || std::abs(cursor.y - from.y) >= threshold.cy;
}

}  // namespace

// Returns the window that the tab shall hold. When no wrapper is wanted or one cannot be made,
// that is pWnd itself, so the tab is still added; InsertTab then marks it detachable only if pWnd
// is a docking pane already.
CWnd* CDovoBaseTabWnd::CreateWrapper(CWnd* pWnd, LPCTSTR label, BOOL bDetachable) {
  if (!bDetachable || !m_bEnableWrapping || dynamic_cast<CDovoDockingControlBar*>(pWnd) != nullptr) return pWnd;
  CDovoDockingCBWrapper* wrapper = nullptr;
  if (m_pDockingBarWrapperRTC != nullptr) {
    wrapper = dynamic_cast<CDovoDockingCBWrapper*>(m_pDockingBarWrapperRTC->CreateObject());
  } else {
    wrapper = new CDovoDockingCBWrapper;
  }
  if (wrapper == nullptr) return pWnd;

  DWORD windowStyle = kWrapperWindowStyle;
  DWORD libraryStyle = kWrapperLibraryStyle;
  // A control bar brings its own styles: its bar style is added to the window style, and its
  // behaviour replaces the default one.
  if (auto* bar = dynamic_cast<CDovoBaseControlBar*>(pWnd)) {
    windowStyle |= bar->GetBarStyle();
    libraryStyle = bar->GetBehaviourStyle();
  }
  const CRect initial = wrapper->m_initialRect;
  // Creation sets the default tabbed pane; a wrapper class keeps its own.
  CRuntimeClass* tabbedClass = wrapper->m_pTabbedControlBarRTC;
  if (!wrapper->Create(label, this, initial, TRUE, static_cast<UINT>(pWnd->GetDlgCtrlID()), windowStyle,
                       kDovoTabbedStyleTabs, libraryStyle)) {
    delete wrapper;
    return pWnd;
  }
  wrapper->SetCaptionStyle(FALSE);
  wrapper->SetWrappedWnd(pWnd);
  wrapper->m_recentDockInfo.m_rectRecentFloatingRect = initial;
  wrapper->m_pTabbedControlBarRTC = tabbedClass;
  return wrapper;
}

// Each FALSE is returned before the pane is floated, so the tab is then still in its place.
BOOL CDovoBaseTabWnd::DetachTab(int method, int nTabNum, BOOL bHide) {
  const int iTab = GetTabNumberToDetach(nTabNum);
  if (iTab < 0 || !IsTabDetachable(iTab)) return FALSE;
  // Ordinary windows pass this cast only through the wrapper made by CreateWrapper.
  auto* bar = dynamic_cast<CDovoControlBar*>(GetTabWnd(iTab));
  if (bar == nullptr || !bar->CanFloat()) return FALSE;
  CRect floatRect;
  if (!bar->OnBeforeFloat(floatRect, method)) return FALSE;
  if (method == kDetachByMouse && !MovedPastDragThreshold(m_ptHot)) return FALSE;
  auto* pane = dynamic_cast<CDovoDockingControlBar*>(bar);
  if (pane == nullptr) return FALSE;
  const int dockMode = bar->GetDockMode();
  // A tabbed pane left without tabs goes, and this window with it: from
  // then on only the floated pane may be touched.
  const HWND self = GetSafeHwnd();
  if (auto* tabbedBar = dynamic_cast<CDovoBaseTabbedBar*>(GetParent())) {
    if (!FloatFromTabbedBar(*tabbedBar, *pane, iTab, method, bHide, dockMode)) return FALSE;
  }
  // Asked by the saved handle, because the members of this object may be gone by now.
  const BOOL selfLeft = ::IsWindow(self);

  CDovoMiniFrameWnd* miniFrame = pane->GetParentMiniFrame();
  const BOOL mouseDrag = method == kDetachByMouse && miniFrame != nullptr;
  const BOOL dragsOutline = mouseDrag && (dockMode & kStandardDocking) != 0;
  if (dragsOutline) {
    ::ReleaseCapture();
    miniFrame->SetFocus();
    // GetParent needs a living window, hence the test.
    if (selfLeft) GetParent()->SendMessage(WM_IDLEUPDATECMDUI);
  }
  HWND emptiedTabbedBar = nullptr;
  if (selfLeft) {
    m_bReadyToDetach = FALSE;
    // One remaining tab with its strip hidden needs no tabbed pane. The handle of the emptied pane
    // is kept for now, since a drag of the outline takes it over below.
    if (m_iTabsNum == 1 && m_bHideSingleTab) {
      if (auto* tabbedBar = dynamic_cast<CDovoBaseTabbedBar*>(GetParent())) {
        emptiedTabbedBar = LetLastPaneReplace(*tabbedBar);
      }
    }
  }
  if (dragsOutline) {
    // The frame's drag ends the emptied tabbed pane.
    miniFrame->EnterDragMode(emptiedTabbedBar);
    // Cleared so that the destroy below does not touch a pane already handed to the drag.
    emptiedTabbedBar = nullptr;
  } else if (mouseDrag && (dockMode & kImmediateDocking) != 0) {
    miniFrame->SetFocus();
  }
  // This window is a child of the tabbed pane and goes with it.
  if (kDestroyEmptiedTabbedBar && emptiedTabbedBar != nullptr && ::IsWindow(emptiedTabbedBar)) {
    ::DestroyWindow(emptiedTabbedBar);
  }
  return TRUE;
}

BOOL CDovoBaseTabWnd::FloatFromTabbedBar(CDovoBaseTabbedBar& tabbedBar, CDovoDockingControlBar& pane, int iTab,
                                         int method, BOOL bHide, int dockMode) {
  CDovoMiniFrameWnd* miniFrame = tabbedBar.GetParentMiniFrame();
  // Floating the only visible tab empties the tabbed pane of what it shows, so the tabbed pane
  // must be able to float too. This is tested before anything changes.
  if (!tabbedBar.CanFloat() && GetVisibleTabsNum() == 1) return FALSE;
  pane.SetCaptionStyle(TRUE);
  // With dock mode 2 the pane floats hidden, as the user drags an outline; with mode 1 bHide stays
  // as it was passed.
  if (method == kDetachByMouse && !bHide) bHide = (dockMode & kStandardDocking) != 0;
  // The window of an inactive tab may be hidden, so it is shown before it floats.
  if (iTab != m_iActiveTab) pane.ShowWindow(SW_SHOW);
  tabbedBar.FloatTab(&pane, iTab, method, bHide);
  if (m_iTabsNum == 0) {
    // Each of the first two ends this window too.
    if (miniFrame != nullptr) {
      miniFrame->RemoveControlBar(&tabbedBar, TRUE);
    } else if (tabbedBar.m_bAutoDestroy) {
      tabbedBar.DestroyWindow();
    } else {
      ShowWindow(SW_HIDE);
      RecalcLayout();
    }
    return TRUE;
  }
  // Tabs remain but all are hidden: the tabbed pane is hidden and not destroyed, because it still
  // holds them.
  if (GetVisibleTabsNum() == 0) tabbedBar.ShowControlBar(FALSE, FALSE, FALSE);
  RecalcLayout();
  return TRUE;
}

// Returns the handle of the emptied tabbed pane, which the caller must still dispose of, or null
// if tab 0 holds no docking pane and nothing was changed.
HWND CDovoBaseTabWnd::LetLastPaneReplace(CDovoBaseTabbedBar& tabbedBar) {
  auto* pane = dynamic_cast<CDovoDockingControlBar*>(GetTabWnd(0));
  if (pane == nullptr) return nullptr;
  CRect rect;
  // In screen coordinates and taken before anything moves; it is converted for the new parent
  // further down.
  tabbedBar.GetWindowRect(rect);
  CDovoMiniFrameWnd* miniFrame = tabbedBar.GetParentMiniFrame();
  tabbedBar.InsertControlBar(pane, &tabbedBar, TRUE);
  if (miniFrame != nullptr) {
    miniFrame->ReplaceControlBar(&tabbedBar, pane);
  } else {
    tabbedBar.ReplaceInSlider(pane);
  }
  pane->SetBarAlignment(tabbedBar.GetCurrentAlignment());
  // This is the last tab, so the call ends in RemoveAllTabs, and the parent hears of active tab
  // -1.
  RemoveTab(0, TRUE);
  pane->SetCaptionStyle(TRUE);
  CWnd* newParent = miniFrame != nullptr ? static_cast<CWnd*>(miniFrame) : tabbedBar.GetDockSite();
  // The pane must have its new parent before the caller destroys the tabbed pane, since Windows
  // destroys child windows along with their parent.
  pane->SetParent(newParent);
  newParent->ScreenToClient(rect);
  // Placed while hidden; ShowControlBar then shows it at its final place.
  pane->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW);
  pane->ShowControlBar(TRUE, FALSE, FALSE);
  tabbedBar.ShowWindow(SW_HIDE);
  newParent->Invalidate();
  newParent->UpdateWindow();
  return tabbedBar.GetSafeHwnd();
}
