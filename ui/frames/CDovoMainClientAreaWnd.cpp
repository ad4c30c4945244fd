/*
 * Subclasses a frame's MDI client window and keeps a tab window beside it in step with the MDI
 * children. UpdateTabs walks the children, adds, removes and relabels tabs, and asks the frame for
 * a new layout when something changed; CalcWindowRect then places the tab window, the client
 * inside its windows area and the tabbed children over the client. WindowProc picks out the MDI
 * messages, so closing and cycling go through the tabs. m_bMDITabs holds the chosen mode,
 * m_bTabsOn whether the strip is in use right now, and m_bBlockUpdates suspends tab updates and
 * layout. With m_bTabGroups set, most steps branch to the group code.
 */
#include "ui/frames/CDovoMainClientAreaWnd.h"

#include <algorithm>

#include <windowsx.h>

#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoMDIChildWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoMenuBar.h"

IMPLEMENT_DYNAMIC(CDovoMainClientAreaWnd, CWnd)

namespace {

// RDW_UPDATENOW makes the repaint happen before RedrawWindow returns, not at some later WM_PAINT.
constexpr UINT kRedrawAll = RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME;

// A child is tabbed exactly while it has no system menu.
BOOL IsTabbed(HWND window) { return (::GetWindowLongPtrW(window, GWL_STYLE) & WS_SYSMENU) == 0; }

}  // namespace

CDovoMainClientAreaWnd::~CDovoMainClientAreaWnd() { DeleteTabGroups(); }

// MFC calls this after the handle is attached, so CreateTabGroup can already ask for the client's
// parent. The result is dropped: if the tab window cannot be made, m_wndTab stays without a
// handle, which is why the other methods test GetSafeHwnd first.
void CDovoMainClientAreaWnd::PreSubclassWindow() { CreateTabGroup(&m_wndTab); }

// Settles on a tab window in three steps: the one given, else a removed group, else a new object.
// It then gives it a window and the current options. A new group is returned without being put in
// m_lstTabGroups, so placing it there is the caller's job.
CDovoTabWnd* CDovoMainClientAreaWnd::CreateTabGroup(CDovoTabWnd* tabWnd) {
  CWnd* frameWnd = CWnd::FromHandle(::GetParent(m_hWnd));
  // Only the permanent map holds the application's own frame object; FromHandle may answer a
  // temporary CWnd, on which the cast would fail. As a mere parent for Create, the temporary one
  // is enough.
  auto* frame = dynamic_cast<CDovoMDIFrameWnd*>(CWnd::FromHandlePermanent(::GetParent(m_hWnd)));
  BOOL reused = FALSE;
  BOOL made = FALSE;
  // One entry at most is taken per call. If its window is gone, the object is deleted and a new
  // group is made below, even when the list holds more entries.
  if (tabWnd == nullptr && m_options.m_bReuseRemovedTabGroups && m_bTabGroups && !m_lstRemovedTabGroups.IsEmpty()) {
    CDovoTabWnd* removed = m_lstRemovedTabGroups.RemoveTail();
    if (removed->GetSafeHwnd() != nullptr) {
      tabWnd = removed;
      reused = TRUE;
    } else {
      delete removed;
    }
  }
  if (tabWnd == nullptr) {
    tabWnd = frame != nullptr ? frame->CreateTabGroupWnd() : new CDovoTabWnd;
    made = TRUE;
  }
  // Groups live inside the MDI client; the MDI tab window is its sibling.
  CWnd* parent = m_bTabGroups ? static_cast<CWnd*>(this) : frameWnd;
  const auto location = static_cast<CDovoBaseTabWnd::Location>(m_options.m_nTabLocation);
  if (reused) {
    // A reused window already exists, so Create must not run on it again; it only changes parent
    // where needed.
    if (tabWnd->GetParent() != parent) tabWnd->SetParent(parent);
  } else if (!tabWnd->Create(m_options.m_nTabStyle, CRect(), parent, static_cast<UINT>(-1), location,
                             m_options.m_bTabCloseButton)) {
    // Only an object allocated here is deleted. One passed in, such as the member m_wndTab, stays
    // the caller's, and a reused one never reaches this branch.
    if (made) delete tabWnd;
    return nullptr;
  }
  // Reused groups need this too: the options may have changed while they were out of the layout.
  ApplyMDITabOptions(*tabWnd);
  if (!m_bTabsOn) tabWnd->ShowWindow(SW_HIDE);
  if (m_bTabGroups) MakeGroupIcons(*tabWnd);
  return tabWnd;
}

// Runs on new, reused and long-used tab windows alike, so every option is set outright, off as
// well as on; setting only those that are on would leave old ones in force.
void CDovoMainClientAreaWnd::ApplyMDITabOptions(CDovoTabWnd& tabWnd) {
  tabWnd.ModifyTabStyle(m_options.m_nTabStyle);
  tabWnd.SetLocation(m_options.m_nTabLocation);
  tabWnd.SetStripCloseButton(m_options.m_bTabCloseButton);
  int closeButtons = m_options.m_nTabCloseButtons;
  // The single-button flag counts only while the button mode is 0: mode 0 with the flag set gives
  // 1, mode 2 with the flag set stays 2.
  if (closeButtons == 0 && m_options.m_bActiveTabCloseButton) closeButtons = 1;
  tabWnd.SetCloseOnTabMode(closeButtons);
  tabWnd.EnableActiveFilesButton(m_options.m_bDocumentMenu);
  tabWnd.EnableAutoColor(m_options.m_bAutoColor);
  tabWnd.EnableTabSwap(m_options.m_bTabsSwapByDrag);
  tabWnd.SetTabBorderSize(m_options.m_nTabBorderSize, TRUE);
  tabWnd.EnableCustomToolTips(m_options.m_bTabCustomTooltips);
  // Inactive children stay shown; the active one comes to the top.
  tabWnd.SetHideInactiveWindow(FALSE);
  tabWnd.SetHideWhenNoTabs(TRUE);
  tabWnd.EnableWindowLayout(FALSE);
  tabWnd.AutoDestroyWindow(FALSE);
  tabWnd.SetWndAreaBorder(m_options.m_bWndAreaBorder, TRUE);
  // The children cover the windows area and paint it themselves.
  tabWnd.EnableBackgroundErase(FALSE);
  tabWnd.SetStripOutline(TRUE);
  tabWnd.SetDrawFlag(TRUE, FALSE);
  tabWnd.SetBoldActiveTab(m_options.m_bActiveTabBoldFont);
  tabWnd.EnableActivateLastVisible(TRUE);
  tabWnd.EnableActivatePrevTab(m_bActivatePrevTabOnClose);
  tabWnd.EnableActivateOnRightClick(TRUE);
  tabWnd.SetLargeTabFont(m_options.m_bLargeTabFont);
  tabWnd.SetMDITab(TRUE);
}

// Order matters here. The groups are switched off first, since UpdateTabs and
// IsUntabbedChildActive answer differently while m_bTabGroups is set; then the flags and options
// are stored, because the calls that follow read them. UpdateTabs, for one, returns at once unless
// m_bTabsOn is set.
void CDovoMainClientAreaWnd::EnableMDITabs(BOOL enable, const CDovoMDITabOptions& options) {
  if (m_bTabGroups) EnableMDITabbedGroups(FALSE, options);
  m_bMDITabs = m_bTabsOn = enable;
  m_options = options;
  if (m_wndTab.GetSafeHwnd() != nullptr) ApplyMDITabOptions(m_wndTab);
  if (enable) {
    UpdateTabs(FALSE);
    if (!IsUntabbedChildActive()) ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
    // The tabbed children's frames lie outside the client by design: scroll
    // bars would only offer to scroll to them.
    if (GetSafeHwnd() != nullptr) ModifyStyle(WS_HSCROLL | WS_VSCROLL, 0, SWP_FRAMECHANGED);
  } else if (GetSafeHwnd() != nullptr) {
    if (!IsUntabbedChildActive()) ModifyStyleEx(0, WS_EX_CLIENTEDGE, SWP_FRAMECHANGED);
    // m_bMDITabs is already FALSE here, so WindowProc lets the scroll fitting message through
    // instead of swallowing it.
    RestoreScrollBars();
  }
  // The next layout hides it again when the tabs are off.
  if (m_wndTab.GetSafeHwnd() != nullptr) m_wndTab.ShowWindow(SW_SHOW);
  // Without a client window only the flags and options are kept, with nothing to lay out or draw.
  if (GetSafeHwnd() == nullptr) return;
  BringWindowToTop();
  RecalcParentLayout();
  if (m_wndTab.GetSafeHwnd() != nullptr) m_wndTab.RedrawWindow(nullptr, nullptr, kRedrawAll);
  RedrawWindow(nullptr, nullptr, kRedrawAll);
}

// Only m_bTabsOn changes. m_bMDITabs keeps the chosen mode, so IsMDITabbedMode answers as before
// and the scroll fitting stays blocked during the preview, while UpdateTabs does nothing and
// CalcWindowRect gives the client the whole rectangle.
void CDovoMainClientAreaWnd::SetPrintPreviewMode(BOOL preview) {
  m_bTabsOn = !preview;
  if (m_wndTab.GetSafeHwnd() != nullptr) m_wndTab.ShowWindow(preview ? SW_HIDE : SW_SHOWNOACTIVATE);
}

void CDovoMainClientAreaWnd::RestoreScrollBars() {
  // The client fits its bars to its children only while it has the styles;
  // the new frame resizes it, which asks for that fitting.
  ModifyStyle(0, WS_HSCROLL | WS_VSCROLL, SWP_FRAMECHANGED);
  // A fitting asked for while the tabs were on is still due: it runs now.
  SendMessage(kCalcChildScroll, SB_BOTH);
}

// Having no active child counts as FALSE, so an empty client is treated like one with tabbed
// children, without the sunken edge.
BOOL CDovoMainClientAreaWnd::IsUntabbedChildActive() const {
  if (GetSafeHwnd() == nullptr || m_bTabGroups) return FALSE;
  const HWND active = reinterpret_cast<HWND>(::SendMessageW(m_hWnd, WM_MDIGETACTIVE, 0, 0));
  return active != nullptr && !IsTabbed(active);
}

void CDovoMainClientAreaWnd::RecalcParentLayout() {
  if (auto* frame = dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(::GetParent(m_hWnd)))) {
    frame->RecalcLayout(TRUE);
  }
}

// A single pass over the client's child windows handles both directions: children with a tab lose
// or refresh it, children without one may gain it. Layout requests wait until after the loop, so
// many changes cost few layouts.
void CDovoMainClientAreaWnd::UpdateTabs(BOOL setActiveTabVisible) {
  if (m_bTabGroups) {
    UpdateTabGroups(setActiveTabVisible);
    return;
  }
  if (m_bBlockUpdates || m_wndTab.GetSafeHwnd() == nullptr || !m_bTabsOn) return;
  BOOL changed = FALSE;
  BOOL iconChanged = FALSE;
  const BOOL hadNoTabs = m_wndTab.GetTabsNum() == 0;
  // With icons off TabOfChild answers image -1 for each child, so the comparison in the loop also
  // resets tabs that still carry an old image index.
  if (!m_options.m_bTabIcons) ClearTabIcons();
  for (HWND window = ::GetWindow(m_hWnd, GW_CHILD); window != nullptr; window = ::GetWindow(window, GW_HWNDNEXT)) {
    CWnd* child = CWnd::FromHandle(window);
    auto* libraryChild = dynamic_cast<CDovoMDIChildWnd*>(CWnd::FromHandlePermanent(window));
    // Tab windows can be children of the client as well, as the groups are; they are not documents
    // and get no tab.
    if (libraryChild == nullptr && dynamic_cast<CDovoTabWnd*>(CWnd::FromHandlePermanent(window)) != nullptr) continue;
    const BOOL shownInTabs = libraryChild == nullptr || libraryChild->IsShownInMDITabs();
    const ChildTab wanted = TabOfChild(*child, libraryChild);
    const int tab = m_wndTab.GetTabFromHwnd(window);
    if (tab >= 0) {
      // Tests the child's own WS_VISIBLE bit, not IsWindowVisible, which is also false when a
      // parent is hidden; hiding the whole frame must not strip all the tabs.
      if ((child->GetStyle() & WS_VISIBLE) == 0) {
        m_wndTab.RemoveTab(tab, TRUE);
        changed = TRUE;
        continue;
      }
      CString shown;
      m_wndTab.GetTabLabel(tab, shown);
      if (shown != wanted.label) {
        // The tab window renames a tab's window with its tab; this label is
        // the child's own answer and must not become its title.
        m_bLabellingTabs = TRUE;
        m_wndTab.SetTabLabel(tab, wanted.label);
        m_bLabellingTabs = FALSE;
        changed = TRUE;
      }
      if (m_wndTab.GetTabIcon(tab) != wanted.image) {
        m_wndTab.SetTabIcon(tab, wanted.image);
        iconChanged = changed = TRUE;
      }
      ApplyChildColours(tab, wanted);
      continue;
    }
    // A child on its way out can still be visible after OnMDIDestroy has removed its tab; without
    // this test an update in between would add the tab again.
    const BOOL beingDestroyed = libraryChild != nullptr && libraryChild->m_bBeingDestroyed;
    if ((child->GetStyle() & WS_VISIBLE) == 0 || beingDestroyed || !shownInTabs) continue;
    m_wndTab.AddTab(child, wanted.label, wanted.image, TRUE);
    // The new tab is the last one: with three tabs before, the count is now 4 and the index 3.
    const int added = m_wndTab.GetTabsNum() - 1;
    ApplyChildColours(added, wanted);
    // Each added tab becomes active in turn, so after several additions the last child met in the
    // walk has the active tab.
    m_wndTab.SetActiveTab(added);
    changed = TRUE;
  }
  // A tab's width holds its image: the strip is measured again.
  if (iconChanged) m_wndTab.RecalcLayout();
  if (CWnd* active = GetActiveWindow()) active->BringWindowToTop();
  if (changed) RecalcParentLayout();
  // Comes after the layout, as which tabs fit depends on the strip's final width.
  if (setActiveTabVisible) m_wndTab.EnsureVisible(m_wndTab.GetActiveTab());
  // The strip appears with the first tab and goes with the last, which changes the room left for
  // the client, so the frame lays out again and the client's background is repainted.
  if ((hadNoTabs && m_wndTab.GetTabsNum() > 0) || m_wndTab.GetTabsNum() == 0) {
    RecalcParentLayout();
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_INTERNALPAINT | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME);
  }
}

// A child without colours of its own leaves the tab's, which a loaded state
// or the automatic colours may have given it.
void CDovoMainClientAreaWnd::ApplyChildColours(int tab, const ChildTab& wanted) {
  // All bits set is no RGB value, whose top byte is zero, so it can stand for "no colour given".
  const auto none = static_cast<COLORREF>(-1);
  if (wanted.background != none && m_wndTab.GetTabBkColor(tab) != wanted.background) {
    m_wndTab.SetTabBkColor(tab, wanted.background);
  }
  if (wanted.text != none && m_wndTab.GetTabTextColor(tab) != wanted.text) m_wndTab.SetTabTextColor(tab, wanted.text);
}

// Does more than answer: it may add the icon to the image list and sets the library child's
// taskbar tab icon. UpdateTabs calls it for hidden children too.
CDovoMainClientAreaWnd::ChildTab CDovoMainClientAreaWnd::TabOfChild(CWnd& child, CDovoMDIChildWnd* libraryChild) {
  ChildTab tab;
  if (libraryChild != nullptr) {
    tab.label = libraryChild->GetTabLabel();
    tab.background = libraryChild->GetTabBackColor();
    tab.text = libraryChild->GetTabForeColor();
  } else {
    child.GetWindowText(tab.label);
  }
  if (!m_options.m_bTabIcons) {
    if (libraryChild != nullptr) libraryChild->SetTaskbarTabIcon(TaskbarIconWithoutTabIcons(*libraryChild));
    return tab;
  }
  const HICON icon = libraryChild != nullptr ? libraryChild->GetTabIcon() : SmallIconOf(child.GetSafeHwnd());
  // A child without an icon keeps image -1, and its taskbar tab's icon is left as it was.
  if (icon == nullptr) return tab;
  tab.image = TabIconIndex(icon);
  if (libraryChild != nullptr) libraryChild->SetTaskbarTabIcon(icon);
  return tab;
}

// Asks the window first and falls back on its class; null when neither has a small icon. The
// handle still belongs to the window or class, so callers must not destroy it.
HICON CDovoMainClientAreaWnd::SmallIconOf(HWND window) {
  auto icon = reinterpret_cast<HICON>(::SendMessageW(window, WM_GETICON, ICON_SMALL, 0));
  if (icon == nullptr) icon = reinterpret_cast<HICON>(::GetClassLongPtrW(window, GCLP_HICONSM));
  return icon;
}

HICON CDovoMainClientAreaWnd::TaskbarIconWithoutTabIcons(CDovoMDIChildWnd& child) {
  if (!child.IsTaskbarTabActive() || child.m_wndTaskbarTab.GetSafeHwnd() == nullptr) return nullptr;
  if (HICON icon = child.GetTabIcon()) return icon;
  CWnd* topLevel = GetTopLevelFrame();
  return topLevel != nullptr ? SmallIconOf(topLevel->GetSafeHwnd()) : nullptr;
}

// Answers the same index for a handle seen before, so the first icon gets 0, the next distinct one
// 1. The key is the handle, not the picture: two handles with equal images take two entries.
UINT CDovoMainClientAreaWnd::TabIconIndex(HICON icon) {
  int index = -1;
  if (m_mapIcons.Lookup(icon, index)) return static_cast<UINT>(index);
  if (m_TabIcons.GetSafeHandle() == nullptr) {
    m_TabIcons.Create(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON), ILC_COLOR32 | ILC_MASK, 0, 1);
  }
  // Replace with -1 appends and answers the new index. A failure is not recorded in the map, so
  // the next update tries that icon again.
  index = m_TabIcons.Replace(-1, icon);
  if (index < 0) return static_cast<UINT>(-1);
  m_mapIcons.SetAt(icon, index);
  // The tab window takes the list once it holds anything to show.
  if (m_TabIcons.GetImageCount() == 1) m_wndTab.SetImageList(m_TabIcons.GetSafeHandle());
  return static_cast<UINT>(index);
}

// Map and list must be emptied together: an entry left in the map, say for index 2, would point
// into a list that no longer has that image.
void CDovoMainClientAreaWnd::ClearTabIcons() {
  m_wndTab.ClearImageList();
  m_mapIcons.RemoveAll();
  while (m_TabIcons.GetSafeHandle() != nullptr && m_TabIcons.GetImageCount() >= 1) m_TabIcons.Remove(0);
}

// Walks all tabs in order with one flag, so the search runs on from the end of one group into the
// next. With tabs A, B, C and no taskbar tab for B, the answer for A is C.
CDovoMDIChildWnd* CDovoMainClientAreaWnd::GetNextTaskbarChild(CDovoMDIChildWnd* child) {
  std::vector<CDovoTabWnd*> tabWindows;
  if (m_bTabGroups) {
    tabWindows = TabGroups();
  } else if (m_wndTab.GetSafeHwnd() != nullptr) {
    tabWindows.push_back(&m_wndTab);
  }
  BOOL found = FALSE;
  for (CDovoTabWnd* tabWnd : tabWindows) {
    for (int i = 0; i < tabWnd->GetTabsNum(); i++) {
      auto* tabChild = dynamic_cast<CDovoMDIChildWnd*>(tabWnd->GetTabWnd(i));
      if (tabChild == nullptr) continue;
      if (tabChild == child) {
        found = TRUE;
      } else if (found && tabChild->m_wndTaskbarTab.GetSafeHwnd() != nullptr) {
        return tabChild;
      }
    }
  }
  return nullptr;
}

void CDovoMainClientAreaWnd::ActivateChildTab(HWND hwndChild) {
  if (m_bBlockUpdates) return;
  if (m_bTabGroups) {
    ActivateGroupChildTab(hwndChild);
    return;
  }
  // Tests the chosen mode, not m_bTabsOn, so the active tab still follows the active child while a
  // print preview hides the strip.
  if (!m_bMDITabs) return;
  const int tab = m_wndTab.GetTabFromHwnd(hwndChild);
  if (tab >= 0) m_wndTab.SetActiveTab(tab);
}

// The rectangle goes both ways: it comes in as the space the bars leave and, in the MDI tabs
// branch, goes out as the client's own place. The tab window is sized first because its windows
// area depends on that size, then the client, then the children, which are measured against the
// client's new area.
void CDovoMainClientAreaWnd::CalcWindowRect(LPRECT lpClientRect, UINT /*nAdjustType*/) {
  if (m_bBlockUpdates) return;
  if (m_bTabGroups) {
    AdjustTabGroups(CRect(lpClientRect));
    return;
  }
  if (m_wndTab.GetSafeHwnd() == nullptr) return;
  CRect rect(lpClientRect);
  if (m_bTabsOn) {
    m_wndTab.SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOACTIVATE | SWP_NOZORDER);
    CRect area;
    m_wndTab.GetWndArea(area);
    CRect tabClient;
    m_wndTab.GetClientRect(tabClient);
    // Takes the strip and borders off each side. With a tab window client of 800 by 600 and a
    // windows area of (2, 26, 798, 598), the margins are 2, 26, 2 and 2, so (0, 50, 800, 650)
    // becomes (2, 76, 798, 648).
    rect.DeflateRect(area.left - tabClient.left, area.top - tabClient.top, tabClient.right - area.right,
                     tabClient.bottom - area.bottom);
    m_wndTab.ShowWindow(SW_SHOWNA);
  } else {
    m_wndTab.ShowWindow(SW_HIDE);
  }
  // Must be read before the client moves. Converted to the parent's coordinates, it can be
  // compared with the new rectangle for the frame's notice and the height change.
  CRect before;
  GetWindowRect(before);
  if (CWnd* parent = GetParent()) parent->ScreenToClient(before);
  SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOACTIVATE | SWP_NOZORDER);
  if (auto* frame = dynamic_cast<CDovoMDIFrameWnd*>(GetParent())) frame->OnSizeMDIClient(before, rect);
  if (!m_bTabsOn) MoveMinimizedChildren(rect.Height() - before.Height());
  *lpClientRect = rect;
  FitTabbedChildren();
}

void CDovoMainClientAreaWnd::MoveMinimizedChildren(int heightChange) {
  if (heightChange == 0) return;
  CRect client;
  GetClientRect(client);
  for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
    const LONG style = ::GetWindowLongW(child, GWL_STYLE);
    // A maximized child covers the icons: they stay where they are.
    if ((style & WS_MAXIMIZE) != 0) break;
    if ((style & WS_MINIMIZE) == 0) continue;
    CRect icon;
    ::GetWindowRect(child, icon);
    ScreenToClient(icon);
    // When the height grows from 500 to 560, an icon at 470 moves to 530. When it shrinks from 500
    // to 20, 470 - 480 gives -10, which is raised to the client's top, 0.
    const int top = std::max(static_cast<int>(icon.top) + heightChange, static_cast<int>(client.top));
    ::SetWindowPos(child, nullptr, icon.left, top, 0, 0, SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOSIZE);
  }
}

// Works only on children without a system menu, so ordinary windows that still have a tab keep
// their own size and place.
void CDovoMainClientAreaWnd::FitTabbedChildren() {
  CRect client;
  GetClientRect(client);
  const HWND active = m_wndTab.GetActiveWnd() != nullptr ? m_wndTab.GetActiveWnd()->GetSafeHwnd() : nullptr;
  for (int i = 0; i < m_wndTab.GetTabsNum(); i++) {
    CWnd* child = m_wndTab.GetTabWnd(i);
    if (child == nullptr || child->GetSafeHwnd() == nullptr || !IsTabbed(child->GetSafeHwnd())) continue;
    // An iconic window has no normal client area to measure, so it is restored before the frame's
    // thickness is taken.
    if (child->IsIconic()) child->ShowWindow(SW_RESTORE);
    // The child's frame lies outside the client: its client area covers ours.
    CRect window;
    child->GetWindowRect(window);
    CRect childClient;
    child->GetClientRect(childClient);
    child->ClientToScreen(childClient);
    CRect target = client;
    // The differences are the child's frame thickness per side. With 8 at the left, right and
    // bottom and 31 at the top, a client of 800 by 600 gives (-8, -31, 808, 608), and the client
    // clips the frame away.
    target.InflateRect(childClient.left - window.left, childClient.top - window.top, window.right - childClient.right,
                       window.bottom - childClient.bottom);
    // Both in the client's coordinates: a child already in place is left,
    // and the others still get theirs.
    ScreenToClient(window);
    if (window == target) continue;
    const BOOL isActive = child->GetSafeHwnd() == active;
    // SWP_NOZORDER makes Windows ignore wndTop, so only the active child is raised. The others lie
    // behind it and are moved without a redraw.
    child->SetWindowPos(&wndTop, target.left, target.top, target.Width(), target.Height(),
                        isActive ? SWP_NOACTIVATE : SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOREDRAW);
  }
}

// The tab goes before Default destroys the child, so no tab refers to a dead window; layout and
// activation come after it, when the child no longer counts. Default replays the message being
// handled, so this must be called from within its handling.
LRESULT CDovoMainClientAreaWnd::OnMDIDestroy(HWND child) {
  auto* frame = dynamic_cast<CDovoMDIFrameWnd*>(CWnd::FromHandlePermanent(::GetParent(m_hWnd)));
  const BOOL frameClosing = frame != nullptr && frame->m_bClosing;
  const BOOL lockRedraw = !frameClosing && !CDovoMDIFrameWnd::m_bNoRedrawLock;
  // Holds back the drawing of the intermediate states. A closing frame skips this, as it also
  // skips activating another child.
  if (lockRedraw) SetRedraw(FALSE);
  BOOL relayout = FALSE;
  HWND activateNext = nullptr;
  RemoveChildFromGroup(child, activateNext, relayout);
  if (m_wndTab.GetSafeHwnd() != nullptr) {
    const int heightBefore = m_wndTab.GetTabsHeight();
    const int tab = m_wndTab.GetTabFromHwnd(child);
    if (tab >= 0) {
      if (auto* libraryChild = dynamic_cast<CDovoMDIChildWnd*>(CWnd::FromHandlePermanent(child))) {
        libraryChild->m_bBeingDestroyed = TRUE;
      }
      m_wndTab.RemoveTab(tab, TRUE);
    }
    // Removing a tab can change the strip's height, to nothing when it was the last one, and the
    // client must then take up the difference.
    relayout = relayout || m_wndTab.GetTabsHeight() != heightBefore;
  }
  const LRESULT result = Default();
  if (relayout && frame != nullptr) frame->RecalcLayout(TRUE);
  // Default runs other windows' code, so the handle chosen earlier is checked again before use.
  if (!frameClosing && activateNext != nullptr && ::IsWindow(activateNext)) ActivateChildTab(activateNext);
  if (lockRedraw) {
    // Turning redraw on again paints nothing by itself. The whole frame is redrawn because the tab
    // strip lies outside the client.
    SetRedraw(TRUE);
    if (frame != nullptr)
      frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  }
  return result;
}

// A TRUE answer tells Windows the background is done, so the painters are asked in order and the
// first that claims it ends the search.
LRESULT CDovoMainClientAreaWnd::OnEraseBackground(HDC dc) {
  // The groups' children cover the whole client.
  if (m_bTabGroups) {
    const HWND active = reinterpret_cast<HWND>(::SendMessageW(m_hWnd, WM_MDIGETACTIVE, 0, 0));
    if (active != nullptr && ::IsWindowVisible(active)) return TRUE;
  }
  CDC* pDC = CDC::FromHandle(dc);
  auto* frame = dynamic_cast<CDovoMDIFrameWnd*>(CWnd::FromHandlePermanent(::GetParent(m_hWnd)));
  if (frame != nullptr && frame->OnEraseMDIClientBackground(pDC)) return TRUE;
  CRect client;
  GetClientRect(client);
  if (CDovoVisualManager::GetInstance()->OnEraseMDIClientArea(pDC, client)) return TRUE;
  return Default();
}

LRESULT CDovoMainClientAreaWnd::OnMDIRefreshMenu() {
  // The system's own refresh runs first; the popup is looked up in the menu bar's menu only
  // afterwards.
  const LRESULT result = Default();
  auto* frame = dynamic_cast<CDovoMDIFrameWnd*>(CWnd::FromHandlePermanent(::GetParent(m_hWnd)));
  if (frame == nullptr) return result;
  CDovoMenuBar* bar = frame->m_Impl.m_pMenuBar;
  if (bar != nullptr && bar->GetSafeHwnd() != nullptr) frame->m_hmenuWindow = frame->GetWindowMenuPopup(bar->GetMenu());
  return result;
}

// Follows the order of the tabs, not the z-order Windows would use. With three tabs, next from 2
// gives 3 and wraps to 0, previous from 0 gives -1 and wraps to 2. A single tab leads back to the
// current child, and nothing happens.
LRESULT CDovoMainClientAreaWnd::OnMDINext(HWND current, BOOL previous) {
  const int count = m_wndTab.GetTabsNum();
  if (count == 0) return 0;
  int next = m_wndTab.GetActiveTab() + (previous ? -1 : 1);
  if (next < 0) next = count - 1;
  if (next >= count) next = 0;
  CWnd* window = m_wndTab.GetTabWnd(next);
  if (window == nullptr || window->GetSafeHwnd() == current) return 0;
  ActivateChildTab(window->GetSafeHwnd());
  return 0;
}

LRESULT CDovoMainClientAreaWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MDISETMENU:
      // No frame menu in the message leaves the frame's menu, and so the bar's, as it is.
      if (wParam != 0) {
        auto* frame = dynamic_cast<CDovoMDIFrameWnd*>(GetParent());
        // When the frame has taken the menu, the zeroed wParam travels on to the default handling,
        // which then leaves the frame's menu alone; the Window menu in lParam still gets through.
        if (frame != nullptr && frame->OnSetMenu(reinterpret_cast<HMENU>(wParam))) wParam = 0;
      }
      break;
    case WM_MDIREFRESHMENU:
      return OnMDIRefreshMenu();
    case WM_ERASEBKGND:
      return OnEraseBackground(reinterpret_cast<HDC>(wParam));
    case WM_MDIDESTROY:
      return OnMDIDestroy(reinterpret_cast<HWND>(wParam));
    case WM_MDINEXT:
      if (m_bTabGroups) return OnGroupMDINext(reinterpret_cast<HWND>(wParam), lParam != 0);
      if (!m_bMDITabs) break;
      return OnMDINext(reinterpret_cast<HWND>(wParam), lParam != 0);
    case kCalcChildScroll:
      // The groups, or the tabbed children, fill the client: there is
      // nothing to scroll to.
      if (m_bTabGroups || m_bMDITabs) return 0;
      break;
    // MFC sends this when the application is idle, so the focus state is brought up to date
    // without tracking each focus change.
    case WM_IDLEUPDATECMDUI:
      UpdateFocus();
      break;
    case WM_STYLECHANGING:
      // The sunken edge only round ordinary children.
      if (wParam == static_cast<WPARAM>(GWL_EXSTYLE) && !IsUntabbedChildActive()) {
        // The message arrives before the change is made, and what is written to styleNew is what
        // Windows applies.
        auto* styles = reinterpret_cast<STYLESTRUCT*>(lParam);
        styles->styleNew = styles->styleOld & ~WS_EX_CLIENTEDGE;
      }
      break;
    case kUpdateTabsMessage:
      UpdateTabs(FALSE);
      return 0;
    default:
      // Registered message numbers are known only at run time, so they cannot be case labels and
      // are compared one by one.
      if (message == DOVO_WM_GETDRAGBOUNDS) {
        return OnGetDragBounds(reinterpret_cast<CDovoTabWnd*>(wParam), reinterpret_cast<RECT*>(lParam));
      }
      if (message == DOVO_WM_ON_DRAGCOMPLETE) {
        return OnDragComplete(reinterpret_cast<CDovoTabWnd*>(wParam), reinterpret_cast<const RECT*>(lParam));
      }
      if (message == DOVO_WM_ON_TABGROUPMOUSEMOVE)
        return OnTabGroupMouseMove(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
      if (message == DOVO_WM_ON_MOVETABCOMPLETE) {
        return OnMoveTabComplete(reinterpret_cast<CDovoTabWnd*>(wParam),
                                 CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
      }
      if (message == DOVO_WM_ONCHANGE_ACTIVE_TAB) {
        return OnGroupActiveTabChanged(reinterpret_cast<CWnd*>(lParam));
      }
      if (message == DOVO_WM_ON_CANCELTABMOVE) {
        // An empty rectangle means no drop place, so the marker goes.
        MoveTabMarker(CRect());
        return 0;
      }
      break;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}
