/*
 * Runs a floating frame whose panes live in a layout tree: queries and changes go to
 * m_pContainerManager, while the base class is told of one hosted pane at a time. When a pane
 * enters, leaves, shows or hides, the tree is updated first, and the captions, layout and roll-up
 * timer are then matched to what it holds. Where the frame may have lost its last pane, the code
 * posts DOVO_WM_CHECKEMPTYMINIFRAME rather than destroying the window itself.
 */
#include "ui/docking/CDovoMultiMiniFrameWnd.h"

#include <algorithm>

#include "ui/docking/CDovoBarContainerManager.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/foundation/CDovoGlobalUtils.h"

IMPLEMENT_SERIAL(CDovoMultiMiniFrameWnd, CDovoMiniFrameWnd, VERSIONABLE_SCHEMA | 2)

namespace {

// The behaviour bit of a pane whose frame rolls up while the cursor is away.
constexpr DWORD kAutoRollUp = 0x10;

// GetNext moves the position on even when the cast gives null, so a loop can skip an entry without
// stalling. The position must not be null on entry.
CDovoDockingControlBar* PaneAt(const CObList& panes, POSITION& position) {
  return dynamic_cast<CDovoDockingControlBar*>(panes.GetNext(position));
}

}  // namespace

// The manager exists from construction, so the pane queries have something to ask before there is
// a window. Its root container may still be null, which is why AddControlBar and RecalcLayout test
// for it.
CDovoMultiMiniFrameWnd::CDovoMultiMiniFrameWnd() : m_pContainerManager(new CDovoBarContainerManager) {
  m_bToolBarHost = FALSE;
}

// Defined here because the header only forward-declares the manager, and unique_ptr needs the
// complete type to delete it.
CDovoMultiMiniFrameWnd::~CDovoMultiMiniFrameWnd() = default;

// This is the live list, not a copy: a loop that docks, converts or detaches panes has to walk a
// copy of it.
const CObList& CDovoMultiMiniFrameWnd::GetControlBars() const { return m_pContainerManager->m_lstBars; }

// A null handle would match a pane without a window, so pass the handle of an existing one.
BOOL CDovoMultiMiniFrameWnd::HoldsPane(HWND window) const {
  const CObList& panes = GetControlBars();
  for (POSITION position = panes.GetHeadPosition(); position != nullptr;) {
    CDovoDockingControlBar* pane = PaneAt(panes, position);
    if (pane != nullptr && pane->GetSafeHwnd() == window) return TRUE;
  }
  return FALSE;
}

BOOL CDovoMultiMiniFrameWnd::InsertControlBar(CDovoBaseControlBar* bar, CDovoBaseControlBar* /*target*/,
                                              BOOL /*after*/) {
  AddRemoveBarFromGlobalList(bar, TRUE);
  return TRUE;
}

BOOL CDovoMultiMiniFrameWnd::CanBeDockedToBar(const CDovoDockingControlBar* target) const {
  if (target == nullptr) return FALSE;
  const CObList& panes = GetControlBars();
  for (POSITION position = panes.GetHeadPosition(); position != nullptr;) {
    const CDovoDockingControlBar* pane = PaneAt(panes, position);
    // Both sides have to accept each other, but one such pane is enough for the whole frame. An
    // empty frame gives FALSE.
    if (pane != nullptr && target->CanAcceptBar(pane) && pane->CanAcceptBar(target)) return TRUE;
  }
  return FALSE;
}

BOOL CDovoMultiMiniFrameWnd::IsPaneKind() const { return m_pContainerManager->AllBarsArePanes(); }

void CDovoMultiMiniFrameWnd::AddControlBar(CDovoBaseControlBar* bar) {
  // Later panes join through the tree, beside or as tabs of those here.
  auto* pane = dynamic_cast<CDovoDockingControlBar*>(bar);
  // With a pane already in the tree, or no root container yet, nothing is added. The call then
  // only tries the timer, which a pane with the roll-up bit may be the first to need.
  if (m_pContainerManager->IsEmpty() && pane != nullptr && m_pContainerManager->m_pRootContainer != nullptr) {
    m_pContainerManager->AddControlBar(pane);
    CDovoMiniFrameWnd::AddControlBar(bar);
  }
  StartRollUpTimer();
}

void CDovoMultiMiniFrameWnd::RemoveControlBar(CDovoBaseControlBar* bar, BOOL destroy, BOOL /*hideWhenEmpty*/) {
  if (auto* pane = dynamic_cast<CDovoDockingControlBar*>(bar)) {
    // The tree lets go of the pane first, so that IsEmpty and GetFirstBar below answer for the
    // panes that remain.
    m_pContainerManager->RemoveControlBar(pane);
    if (m_pContainerManager->IsEmpty()) {
      // The base gets FALSE for destroy whatever the caller asked; an emptied frame is dealt with
      // by the message posted below.
      CDovoMiniFrameWnd::RemoveControlBar(bar, FALSE, FALSE);
    } else {
      // The caption's icon and the base code go on with a remaining pane.
      CDovoMiniFrameWnd::ReplaceControlBar(bar, m_pContainerManager->GetFirstBar());
    }
  }
  if (!destroy || !m_pContainerManager->IsEmpty()) {
    if (auto* pane = dynamic_cast<CDovoDockingControlBar*>(bar); pane != nullptr && pane->GetSafeHwnd() != nullptr) {
      // AdjustBarFrames may have turned this pane's caption off while it was the only one shown,
      // so it gets the caption back on leaving.
      pane->SetCaptionStyle(TRUE);
    }
    if (GetSafeHwnd() != nullptr) {
      RecalcLayout();
      SendMessage(WM_NCPAINT);
    }
  } else if (GetSafeHwnd() != nullptr) {
    // Posted, not sent: the check runs from the message loop, once this call has finished using
    // the frame.
    PostMessage(DOVO_WM_CHECKEMPTYMINIFRAME);
  }
  StopRollUpTimer();
}

void CDovoMultiMiniFrameWnd::ReplaceControlBar(CDovoBaseControlBar* oldBar, CDovoBaseControlBar* newBar) {
  auto* oldPane = dynamic_cast<CDovoDockingControlBar*>(oldBar);
  auto* newPane = dynamic_cast<CDovoDockingControlBar*>(newBar);
  if (oldPane != nullptr && newPane != nullptr) m_pContainerManager->ReplaceControlBar(oldPane, newPane);
  StartRollUpTimer();
}

void CDovoMultiMiniFrameWnd::AdjustBarFrames() {
  // A hidden frame leaves the captions as they are, so it has to be shown before this call, as
  // OnShowControlBar does.
  if (!IsWindowVisible()) return;
  if (GetVisibleBarCount() == 1) {
    if (auto* pane = dynamic_cast<CDovoDockingControlBar*>(GetFirstVisibleBar())) pane->SetCaptionStyle(FALSE);
    return;
  }
  m_pContainerManager->SetPaneCaptionStyle(TRUE);
}

int CDovoMultiMiniFrameWnd::GetBarCount() const { return static_cast<int>(GetControlBars().GetCount()); }

CDovoBaseControlBar* CDovoMultiMiniFrameWnd::GetControlBar() const {
  // FromHandlePermanent gives null for a handle no lasting MFC object owns, so a stale hosted
  // handle falls through to the next choice.
  if (auto* hosted = dynamic_cast<CDovoBaseControlBar*>(CWnd::FromHandlePermanent(m_hHostedBar))) return hosted;
  if (auto* shown = dynamic_cast<CDovoBaseControlBar*>(GetFirstVisibleBar())) return shown;
  return m_pContainerManager->GetFirstBar();
}

int CDovoMultiMiniFrameWnd::GetVisibleBarCount() const { return m_pContainerManager->GetVisibleBarCount(); }

CWnd* CDovoMultiMiniFrameWnd::GetFirstVisibleBar() const { return m_pContainerManager->GetFirstVisibleBar(); }

void CDovoMultiMiniFrameWnd::GetCaptionText(CString& text) const {
  text.Empty();
  if (GetVisibleBarCount() == 1) {
    if (CWnd* pane = GetFirstVisibleBar()) pane->GetWindowText(text);
    return;
  }
  if (LPCTSTR name = AfxGetAppName()) text = name;
}

void CDovoMultiMiniFrameWnd::CalcExpectedDockedRect(CWnd* wndToDock, CPoint screen, CRect& result, BOOL& drawTab,
                                                    CDovoDockingControlBar** targetBar) {
  result.SetRectEmpty();
  drawTab = FALSE;
  // A rolled-up frame offers no target and returns before targetBar is written, so the caller has
  // to initialise that pointer.
  if (m_bRolledUp) return;
  CDovoDockingControlBar* target = nullptr;
  dovoGlobalUtils.GetDockingTarget(*m_pContainerManager, wndToDock, screen, result, drawTab, target);
  if (targetBar != nullptr) *targetBar = target;
}

CDovoBaseControlBar* CDovoMultiMiniFrameWnd::ControlBarFromPoint(CPoint screen, int sensitivity, BOOL checkVisible) {
  if (checkVisible && !IsWindowVisible()) return nullptr;
  BOOL tabArea = FALSE;
  BOOL caption = FALSE;
  return m_pContainerManager->ControlBarFromPoint(screen, sensitivity, TRUE, tabArea, caption);
}

void CDovoMultiMiniFrameWnd::RecalcLayout(BOOL /*notify*/) {
  if (GetSafeHwnd() == nullptr || m_pContainerManager->m_pRootContainer == nullptr) return;
  CRect client;
  GetClientRect(client);
  // The 20 is only a starting size, which the system enlarges as more windows are deferred. A
  // failed call gives null, hence the test before EndDeferWindowPos.
  HDWP hdwp = ::BeginDeferWindowPos(20);
  m_pContainerManager->ResizeManager(client, hdwp);
  if (hdwp != nullptr) ::EndDeferWindowPos(hdwp);
  if (!CDovoControlBar::m_handleMinSize) return;
  // The tree keeps its panes' least sizes: the frame grows by what it
  // took beyond the client area.
  CRect tree;
  m_pContainerManager->GetManagerRect(tree);
  // The excess is added to the window size, since the caption and borders stay the same. With a
  // client area of 300x200 and a tree of 340x180, wider is 40 and taller is 0, so a window of
  // 316x239 becomes 356x239. It never shrinks here.
  const int wider = std::max(0, tree.Width() - client.Width());
  const int taller = std::max(0, tree.Height() - client.Height());
  if (wider == 0 && taller == 0) return;
  CRect window;
  GetWindowRect(window);
  SetWindowPos(nullptr, 0, 0, window.Width() + wider, window.Height() + taller,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CDovoMultiMiniFrameWnd::SaveState(LPCTSTR profile, UINT id) {
  const CObList& panes = GetControlBars();
  for (POSITION position = panes.GetHeadPosition(); position != nullptr;) {
    if (CDovoDockingControlBar* pane = PaneAt(panes, position)) {
      // LoadState passes the same profile, id and -1. Change the two together, or a pane will not
      // find what it wrote.
      pane->SaveState(profile, static_cast<int>(id), static_cast<UINT>(-1));
    }
  }
  return TRUE;
}

BOOL CDovoMultiMiniFrameWnd::LoadState(LPCTSTR profile, UINT id) {
  const CObList& panes = GetControlBars();
  for (POSITION position = panes.GetHeadPosition(); position != nullptr;) {
    if (CDovoDockingControlBar* pane = PaneAt(panes, position)) {
      pane->LoadState(profile, static_cast<int>(id), static_cast<UINT>(-1));
    }
  }
  return TRUE;
}

void CDovoMultiMiniFrameWnd::StoreRecentDockInfo(CDovoDockingControlBar* bar) {
  BOOL left = FALSE;
  // The node is looked up in the present tree, so this has to run while the pane still sits in it.
  CDovoBarContainer* node = m_pContainerManager->FindContainer(bar, left);
  bar->m_recentDockInfo.StoreDockInfo(node);
}

void CDovoMultiMiniFrameWnd::StoreRecentTabRelatedInfo(CDovoDockingControlBar* bar, CDovoDockingControlBar* tabbedBar) {
  BOOL left = FALSE;
  CDovoBarContainer* node = m_pContainerManager->FindContainer(tabbedBar, left);
  bar->m_recentDockInfo.StoreDockInfo(node, tabbedBar);
}

void CDovoMultiMiniFrameWnd::OnShowControlBar(CDovoDockingControlBar* /*bar*/, BOOL show) {
  // The tree's visibility is brought up to date first because IsVisible below depends on it. The
  // frame is then shown or hidden before AdjustBarFrames, which ignores a hidden frame. If one of
  // two shown panes hides, the frame stays, the other pane loses its own caption and the layout is
  // redone.
  m_pContainerManager->UpdateVisibility();
  if (show) {
    ShowWindow(SW_SHOWNOACTIVATE);
    StartRollUpTimer();
  } else if (!m_pContainerManager->IsVisible()) {
    ShowWindow(SW_HIDE);
    StopRollUpTimer();
  }
  AdjustBarFrames();
  RecalcLayout();
  SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void CDovoMultiMiniFrameWnd::ValidateHostedBar() { m_pContainerManager->RemoveInvalidBars(); }

BOOL CDovoMultiMiniFrameWnd::AnyPaneRollsUp() const {
  const CObList& panes = GetControlBars();
  for (POSITION position = panes.GetHeadPosition(); position != nullptr;) {
    auto* pane = PaneAt(panes, position);
    if (pane != nullptr && (pane->GetBehaviourStyle() & kAutoRollUp) != 0) return TRUE;
  }
  return FALSE;
}

void CDovoMultiMiniFrameWnd::StartRollUpTimer() {
  // A nonzero m_nRollTimer means the timer runs, so repeated calls are harmless. If SetTimer fails
  // it stays 0 and the next call tries again.
  if (m_nRollTimer != 0 || GetSafeHwnd() == nullptr || !AnyPaneRollsUp()) return;
  m_nRollTimer = SetTimer(kRollUpTimer, m_nRollUpDelay, nullptr);
  SetCaptionButtons(m_dwButtonFlags | kButtonPin);
}

void CDovoMultiMiniFrameWnd::StopRollUpTimer() {
  // The timer outlives a leaving pane as long as another pane in the list has the roll-up bit; the
  // pin button goes only with the timer.
  if (m_nRollTimer == 0 || AnyPaneRollsUp()) return;
  KillTimer(m_nRollTimer);
  m_nRollTimer = 0;
  SetCaptionButtons(m_dwButtonFlags & ~kButtonPin);
}

void CDovoMultiMiniFrameWnd::RefreshBarFrames() {
  const UINT refresh = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED;
  const CObList& panes = GetControlBars();
  for (POSITION position = panes.GetHeadPosition(); position != nullptr;) {
    CDovoDockingControlBar* pane = PaneAt(panes, position);
    if (pane != nullptr && pane->GetSafeHwnd() != nullptr) pane->SetWindowPos(nullptr, 0, 0, 0, 0, refresh, nullptr);
  }
}

void CDovoMultiMiniFrameWnd::ConvertToTabbedDocument() {
  CObList panes;
  // Walks a copy because converting a pane can take it out of the live list and spoil the
  // position. AddTail wants a non-const list although it only reads it, hence the cast.
  panes.AddTail(const_cast<CObList*>(&GetControlBars()));
  for (POSITION position = panes.GetHeadPosition(); position != nullptr;) {
    if (CDovoDockingControlBar* pane = PaneAt(panes, position)) pane->ConvertToTabbedDocument();
  }
  PostMessage(DOVO_WM_CHECKEMPTYMINIFRAME);
}

void CDovoMultiMiniFrameWnd::SaveRecentFloatingState() {
  CDovoMiniFrameWnd::SaveRecentFloatingState();
  const CObList& panes = GetControlBars();
  for (POSITION position = panes.GetHeadPosition(); position != nullptr;) {
    if (CDovoDockingControlBar* pane = PaneAt(panes, position)) {
      // Each pane gets the frame's rectangle, not its own part of it.
      pane->m_recentDockInfo.m_rectRecentFloatingRect = m_rectDragStart;
    }
  }
}

void CDovoMultiMiniFrameWnd::CloseMiniFrame() {
  if (!CanBeClosed()) return;
  // The frame is hidden, not destroyed, and goes before its panes so they do not vanish one by
  // one. OnShowControlBar can show it again.
  ShowWindow(SW_HIDE);
  m_pContainerManager->HideAll();
}
