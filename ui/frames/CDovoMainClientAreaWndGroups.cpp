/*
 * Sorts the MDI children of the client area into tab groups and keeps tabs, group windows and
 * child positions in step. UpdateTabGroups compares the children with the tabs and adds, refreshes
 * or removes tabs. AdjustTabGroups shares the client among the groups, and AdjustGroupChildren
 * then fits the children over a group's window area. A child points to its group through
 * m_pTabGroupWnd, and that link must change together with its tab. Emptied groups move from
 * m_lstTabGroups to m_lstRemovedTabGroups, hidden but not deleted.
 */
#include <algorithm>
#include <cmath>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoMDIChildWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/frames/CDovoMainClientAreaWnd.h"

namespace {

constexpr UINT kRedrawGroup = RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW;
// What a child in a group must not have, and gets back outside the mode.
constexpr DWORD kGroupedChildLoses = WS_CAPTION | WS_THICKFRAME | WS_MAXIMIZE | WS_SYSMENU;
constexpr DWORD kUngroupedChildGets = WS_CAPTION | WS_THICKFRAME | WS_SYSMENU;

CDovoMDIChildWnd* LibraryChild(HWND window) {
  return dynamic_cast<CDovoMDIChildWnd*>(CWnd::FromHandlePermanent(window));
}

CDovoMDIFrameWnd* FrameOf(const CWnd& client) {
  return dynamic_cast<CDovoMDIFrameWnd*>(CWnd::FromHandlePermanent(::GetParent(client.GetSafeHwnd())));
}

CRect WindowRectIn(const CWnd& window, const CWnd& parent) {
  CRect rect;
  window.GetWindowRect(rect);
  parent.ScreenToClient(rect);
  return rect;
}

}  // namespace

// Returns a copy, so that callers can loop over it while groups are added or removed. The pointers
// stay good because RemoveTabGroup only parks a group.
std::vector<CDovoTabWnd*> CDovoMainClientAreaWnd::TabGroups() const {
  std::vector<CDovoTabWnd*> groups;
  for (POSITION position = m_lstTabGroups.GetHeadPosition(); position != nullptr;) {
    groups.push_back(m_lstTabGroups.GetNext(position));
  }
  return groups;
}

void CDovoMainClientAreaWnd::DeleteTabGroups() {
  for (auto* list : {&m_lstTabGroups, &m_lstRemovedTabGroups}) {
    while (!list->IsEmpty()) delete list->RemoveHead();
  }
}

// Switching off hides the groups but leaves their tabs and the children's links in place;
// switching on shows the listed groups again before it updates them.
void CDovoMainClientAreaWnd::EnableMDITabbedGroups(BOOL enable, const CDovoMDITabOptions& options) {
  if (m_bMDITabs) EnableMDITabs(FALSE, options);
  if (m_wndTab.GetSafeHwnd() != nullptr) m_wndTab.ShowWindow(SW_HIDE);
  // Taken before the groups are built: UpdateTabGroups activates the last child it gives a tab,
  // and the child active until now is put back afterwards.
  const HWND active =
      GetSafeHwnd() != nullptr ? reinterpret_cast<HWND>(::SendMessageW(m_hWnd, WM_MDIGETACTIVE, 0, 0)) : nullptr;
  if (m_bTabGroups && !enable) HideGroupsAndFrameChildren();

  m_bTabGroups = enable;
  m_bTabsOn = enable;
  if (enable) {
    m_options = options;
    if (!IsUntabbedChildActive()) ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
    // The groups fill the client: its scroll bars would only take room from them.
    ModifyStyle(WS_HSCROLL | WS_VSCROLL, 0, SWP_FRAMECHANGED);
    for (CDovoTabWnd* group : TabGroups()) {
      group->ShowWindow(SW_SHOWNA);
      ApplyMDITabOptions(*group);
    }
    UpdateTabGroups(TRUE);
    for (CDovoTabWnd* group : TabGroups()) group->RecalcLayout();
    if (active != nullptr) ActivateChildTab(active);
  } else {
    if (GetSafeHwnd() != nullptr && !IsUntabbedChildActive()) ModifyStyleEx(0, WS_EX_CLIENTEDGE, SWP_FRAMECHANGED);
    // The children are framed again: their frames change size. Their order
    // may change meanwhile: the handles are taken first.
    std::vector<HWND> children;
    for (HWND window = GetSafeHwnd() != nullptr ? ::GetWindow(m_hWnd, GW_CHILD) : nullptr; window != nullptr;
         window = ::GetWindow(window, GW_HWNDNEXT)) {
      CDovoMDIChildWnd* child = LibraryChild(window);
      if (child != nullptr && child->IsShownInMDITabs()) children.push_back(window);
    }
    // UpdateTabGroups returns at once while this is set, so the frame changes below start no
    // regrouping.
    m_bBlockUpdates = TRUE;
    for (HWND child : children) {
      ::SetWindowPos(child, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);
    }
    m_bBlockUpdates = FALSE;
    // The scroll bars come back where the children need them.
    if (GetSafeHwnd() != nullptr) RestoreScrollBars();
    UpdateTabs(FALSE);
  }
  if (CFrameWnd* frame = FrameOf(*this)) frame->RecalcLayout(TRUE);
}

void CDovoMainClientAreaWnd::HideGroupsAndFrameChildren() {
  for (CDovoTabWnd* group : TabGroups()) {
    group->ShowWindow(SW_HIDE);
    for (int i = 0; i < group->GetTabsNum(); i++) {
      CWnd* child = group->GetTabWnd(i);
      if (child != nullptr && child->GetSafeHwnd() != nullptr) {
        child->ModifyStyle(0, kUngroupedChildGets, SWP_FRAMECHANGED | SWP_NOZORDER);
      }
    }
  }
}

// A child without a group gets a tab if it is visible and wants one, a visible child with a tab
// gets its label and icon refreshed, and a hidden one loses its tab. The frame's layout and the
// activation wait until the loop is over, so they run once for the whole pass.
void CDovoMainClientAreaWnd::UpdateTabGroups(BOOL setActiveTabVisible) {
  if (m_bBlockUpdates || GetSafeHwnd() == nullptr) return;
  BOOL changed = FALSE;
  CDovoMDIChildWnd* pending = nullptr;
  // Re-framing a child may reorder the children: the handles are taken first.
  std::vector<HWND> windows;
  for (HWND window = ::GetWindow(m_hWnd, GW_CHILD); window != nullptr; window = ::GetWindow(window, GW_HWNDNEXT)) {
    windows.push_back(window);
  }
  for (HWND window : windows) {
    CDovoMDIChildWnd* child = ::IsWindow(window) ? LibraryChild(window) : nullptr;
    if (child == nullptr) continue;
    child->ModifyStyle(kGroupedChildLoses, 0, SWP_NOZORDER);
    const BOOL visible = (child->GetStyle() & WS_VISIBLE) != 0;
    const BOOL showable = child->IsShownInMDITabs() && visible;
    const CString label = child->GetTabLabel();
    CDovoTabWnd* group = child->m_pTabGroupWnd;
    if (group == nullptr) {
      // A child on its way out must not get back the tab that RemoveChildFromGroup took away.
      if (child->m_bBeingDestroyed || !showable) continue;
      group = GetActiveTabGroup();
      if (group == nullptr && !m_lstTabGroups.IsEmpty()) group = m_lstTabGroups.GetHead();
      if (group == nullptr) {
        group = CreateTabGroup(nullptr);
        if (group == nullptr) continue;
        m_lstTabGroups.AddTail(group);
      }
      child->m_pTabGroupWnd = group;
      group->AddTab(child, label, static_cast<UINT>(-1), TRUE);
      const int added = group->GetTabsNum() - 1;
      if (child->GetTabBackColor() != static_cast<COLORREF>(-1)) group->SetTabBkColor(added, child->GetTabBackColor());
      if (child->GetTabForeColor() != group->GetTabTextColor(added)) {
        group->SetTabTextColor(added, child->GetTabForeColor());
      }
      // The call stands before the ||, since with changed already TRUE the other order would skip
      // the icon.
      changed = UpdateGroupTabIcon(*group, added, *child) || changed;
      if (!group->IsWindowVisible()) group->ShowWindow(SW_SHOWNA);
      // Each new child overwrites the one before: of three added in one pass, only the third is
      // activated.
      pending = child;
      continue;
    }
    const int tab = group->GetTabFromHwnd(window);
    if (tab < 0) continue;
    if (visible) {
      CString shown;
      group->GetTabLabel(tab, shown);
      if (shown != label) {
        // The child's answer labels the tab; its title stays its own.
        m_bLabellingTabs = TRUE;
        group->SetTabLabel(tab, label);
        m_bLabellingTabs = FALSE;
        changed = TRUE;
      }
      changed = UpdateGroupTabIcon(*group, tab, *child) || changed;
      continue;
    }
    group->RemoveTab(tab, TRUE);
    // Shown again, the child gets a tab again.
    child->m_pTabGroupWnd = nullptr;
    if (group->GetTabsNum() == 0) RemoveTabGroup(group);
    changed = TRUE;
  }
  for (CDovoTabWnd* group : TabGroups()) AdjustGroupChildren(group);
  if (changed) {
    if (CFrameWnd* frame = FrameOf(*this)) frame->RecalcLayout(TRUE);
  }
  if (pending != nullptr) {
    ActivateChildTab(pending->GetSafeHwnd());
    pending->BringWindowToTop();
  }
  if (setActiveTabVisible) {
    if (CDovoTabWnd* active = GetActiveTabGroup()) active->EnsureVisible(active->GetActiveTab());
  }
}

// Divides the client among the groups in proportion to their present sizes, side by side for
// alignment 1 and stacked otherwise. The sizes are measured from the windows themselves, so no
// ratios are stored.
void CDovoMainClientAreaWnd::AdjustTabGroups(const CRect& rect) {
  if (m_bResizingGroups) return;
  SetWindowPos(&wndBottom, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOACTIVATE);
  const std::vector<CDovoTabWnd*> groups = TabGroups();
  if (groups.empty()) return;
  if (groups.size() == 1) {
    groups.front()->ShowWindow(SW_SHOWNA);
    groups.front()->SetWindowPos(nullptr, 0, 0, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    AdjustGroupChildren(groups.front());
    return;
  }
  const BOOL sideBySide = m_nGroupAlignment == 1;
  double total = 0;
  for (CDovoTabWnd* group : groups) {
    CRect window;
    group->GetWindowRect(window);
    total += sideBySide ? window.Width() : window.Height();
  }
  const int available = sideBySide ? rect.Width() : rect.Height();
  int position = 0;
  for (size_t i = 0; i < groups.size(); i++) {
    CDovoTabWnd* group = groups[i];
    if (group->GetSafeHwnd() == nullptr) continue;
    CRect window;
    group->GetWindowRect(window);
    const int current = sideBySide ? window.Width() : window.Height();
    // Whole percents: the groups drift toward equal shares, the last one
    // takes what is left.
    const double share = total > 0 ? std::ceil(current / total * 100.0) : 0;
    // Widths of 300 and 500 in a client now 1000 wide: 37.5 percent is rounded up to 38, so the
    // first group gets 380 and the last the remaining 620.
    int size = static_cast<int>(available * share / 100.0);
    if (i + 1 == groups.size()) size = available - position;
    // The minimum wins over the client's size: with 100 available and a minimum of 60, two equal
    // groups end at 120.
    size = std::max(size, m_nMinGroupSize);
    if (sideBySide) {
      group->SetWindowPos(nullptr, position, 0, size, rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
      group->SetWindowPos(nullptr, 0, position, rect.Width(), size, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    position += size;
    AdjustGroupChildren(group);
    group->RedrawWindow(nullptr, nullptr, kRedrawGroup);
  }
}

// Gives the windows of the group's tabs one rectangle, the window area mapped into client
// coordinates, with the active one on top. Needed after a change to the group's place, its tabs or
// its active tab. A hidden group is skipped, so it has to be shown before it is laid out.
void CDovoMainClientAreaWnd::AdjustGroupChildren(CDovoTabWnd* group) {
  if (group == nullptr || group->GetSafeHwnd() == nullptr || !group->IsWindowVisible()) return;
  CRect target;
  group->GetWndArea(target);
  group->MapWindowPoints(this, target);
  CWnd* active = group->GetActiveWnd();
  for (int i = 0; i < group->GetTabsNum(); i++) {
    CWnd* child = group->GetTabWnd(i);
    if (child == nullptr || child->GetSafeHwnd() == nullptr) continue;
    if (child->IsIconic()) child->ShowWindow(SW_RESTORE);
    // Only the active child takes the wndTop place; SWP_NOZORDER makes the others ignore it and
    // keep their order.
    const UINT flags = child == active ? SWP_NOACTIVATE : SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOREDRAW;
    child->SetWindowPos(&wndTop, target.left, target.top, target.Width(), target.Height(), flags);
    // Each fitted child goes to the end: the taskbar follows the groups' order.
    auto* libraryChild = dynamic_cast<CDovoMDIChildWnd*>(child);
    if (libraryChild != nullptr && libraryChild->IsTaskbarTabActive() &&
        libraryChild->m_wndTaskbarTab.GetSafeHwnd() != nullptr) {
      libraryChild->UpdateTaskbarPreview();
      libraryChild->MoveTaskbarTabBefore(nullptr);
    }
  }
}

// Zero means the taskbar order was left alone: an older Windows, the mode off, an unknown pointer
// or a child without a taskbar tab.
LRESULT CDovoMainClientAreaWnd::OnGroupActiveTabChanged(CWnd* tabWnd) {
  if (!dovoGlobalData.m_isWin7Plus || !m_bTabGroups) return 0;
  // Only the pointer of one of the groups is taken at its word.
  const std::vector<CDovoTabWnd*> groups = TabGroups();
  const auto found = std::find_if(groups.begin(), groups.end(),
                                  [tabWnd](CDovoTabWnd* group) { return static_cast<CWnd*>(group) == tabWnd; });
  if (found == groups.end()) return 0;
  auto* child = dynamic_cast<CDovoMDIChildWnd*>((*found)->GetActiveWnd());
  if (child == nullptr || child->m_wndTaskbarTab.GetSafeHwnd() == nullptr) return 0;
  child->MoveTaskbarTabBefore(GetNextTaskbarChild(child));
  return TRUE;
}

// Splits a new group off after, which has to be in the list. The rectangle comes in screen
// coordinates. The group is returned without tabs; MoveTabToGroup fills it and lays it out.
CDovoTabWnd* CDovoMainClientAreaWnd::CreateNewTabGroup(CDovoTabWnd* after, CRect rect, BOOL vertical) {
  POSITION afterPosition = m_lstTabGroups.Find(after);
  if (after == nullptr || afterPosition == nullptr) return nullptr;
  CDovoTabWnd* group = CreateTabGroup(nullptr);
  if (group == nullptr) return nullptr;
  const int mode = vertical ? CDovoTabWnd::kResizeRight : CDovoTabWnd::kResizeBottom;
  // A group carries the border it shares with the next one, so after gets a resize edge now that a
  // group follows it, while the last group has none.
  after->SetResizeMode(mode);
  const POSITION inserted = m_lstTabGroups.InsertAfter(afterPosition, group);
  POSITION next = inserted;
  m_lstTabGroups.GetNext(next);
  group->SetResizeMode(next != nullptr ? mode : CDovoTabWnd::kResizeNone);
  m_nGroupAlignment = vertical ? 1 : 2;

  ScreenToClient(rect);
  CRect afterRect = WindowRectIn(*after, *this);
  // The new group's width comes off after: at 0 to 800 with a rectangle from 400 to 800, after
  // keeps 0 to 400. Across the split the new group takes after's full extent, since
  // DropTargetWithoutMarker passes a window area and not a whole window.
  if (vertical) {
    afterRect.right -= rect.Width();
    rect.top = afterRect.top;
    rect.bottom = afterRect.bottom;
  } else {
    afterRect.bottom -= rect.Height();
    rect.left = afterRect.left;
    rect.right = afterRect.right;
  }
  after->SetWindowPos(nullptr, 0, 0, afterRect.Width(), afterRect.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  group->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  AdjustGroupChildren(after);
  // UpdateFocus tells the groups only when the focus state changes, so a new group has to be given
  // the present state.
  group->SetMDIFocused(m_bFocused);
  return group;
}

// Gives the group's space to the previous group, or to the next if it was first. The object and
// its window survive in the list of removed groups, so MoveTabToGroup can still read its handle
// afterwards.
void CDovoMainClientAreaWnd::RemoveTabGroup(CDovoTabWnd* group) {
  POSITION position = m_lstTabGroups.Find(group);
  if (group == nullptr || position == nullptr) return;
  POSITION neighbourPosition = position;
  m_lstTabGroups.GetPrev(neighbourPosition);
  if (neighbourPosition == nullptr) {
    neighbourPosition = position;
    m_lstTabGroups.GetNext(neighbourPosition);
  }
  CDovoTabWnd* neighbour = neighbourPosition != nullptr ? m_lstTabGroups.GetAt(neighbourPosition) : nullptr;
  m_lstTabGroups.RemoveAt(position);
  group->ShowWindow(SW_HIDE);
  if (!m_lstTabGroups.IsEmpty()) m_lstTabGroups.GetTail()->SetResizeMode(CDovoTabWnd::kResizeNone);
  // With at most one group left, either direction is open again for the next split.
  if (m_lstTabGroups.GetCount() <= 1) m_nGroupAlignment = 0;
  if (neighbour != nullptr) {
    CRect united;
    // A neighbour at 0 to 400 and a removed group at 400 to 1000 give 0 to 1000. Hiding the window
    // did not change its rectangle.
    united.UnionRect(WindowRectIn(*neighbour, *this), WindowRectIn(*group, *this));
    neighbour->SetWindowPos(nullptr, united.left, united.top, united.Width(), united.Height(), SWP_NOZORDER);
    AdjustGroupChildren(neighbour);
  }
  group->SetActiveInGroup(FALSE);
  // The tabs let go of the image list first, because erasing the map entry destroys it.
  group->ClearImageList();
  m_mapGroupIcons.erase(group->GetSafeHwnd());
  m_lstRemovedTabGroups.AddTail(group);
}

// The images are filed under the group's window handle, so its window must exist by now.
// UpdateGroupTabIcon does nothing for a group without this entry.
void CDovoMainClientAreaWnd::MakeGroupIcons(CDovoTabWnd& group) {
  std::unique_ptr<GroupIcons>& icons = m_mapGroupIcons[group.GetSafeHwnd()];
  // A reused group shows nothing of the images it had.
  group.ClearImageList();
  icons = std::make_unique<GroupIcons>();
  icons->images.Create(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON), ILC_COLOR32 | ILC_MASK, 0, 1);
}

// Returns TRUE only if the tab's image changed, which tells UpdateTabGroups that the frame needs a
// new layout. An image of -1 means none: icons are off, the child has no icon, or adding it
// failed.
BOOL CDovoMainClientAreaWnd::UpdateGroupTabIcon(CDovoTabWnd& group, int tab, CDovoMDIChildWnd& child) {
  const auto found = m_mapGroupIcons.find(group.GetSafeHwnd());
  if (found == m_mapGroupIcons.end()) return FALSE;
  GroupIcons& icons = *found->second;
  UINT image = static_cast<UINT>(-1);
  if (!m_options.m_bTabIcons) {
    group.ClearImageList();
    // The indexes must go with the images, or a later lookup would return the place of a removed
    // image.
    icons.indexes.RemoveAll();
    while (icons.images.GetImageCount() >= 1) icons.images.Remove(0);
    child.SetTaskbarTabIcon(TaskbarIconWithoutTabIcons(child));
  } else if (const HICON icon = child.GetTabIcon()) {
    int index = -1;
    // Tabs with the same icon handle share one image: the first adds it, later ones find its
    // index.
    if (!icons.indexes.Lookup(icon, index)) {
      index = icons.images.Replace(-1, icon);
      if (index >= 0) icons.indexes.SetAt(icon, index);
    }
    if (group.GetImageList() == nullptr || group.GetImageList()->GetSafeHandle() != icons.images.GetSafeHandle()) {
      group.SetImageList(icons.images.GetSafeHandle());
    }
    image = index >= 0 ? static_cast<UINT>(index) : image;
    child.SetTaskbarTabIcon(icon);
  }
  if (tab < 0 || group.GetTabIcon(tab) == image) return FALSE;
  group.SetTabIcon(tab, image);
  // A tab's width holds its image.
  group.RecalcLayout();
  return TRUE;
}

// Both groups have to be in the list and the mode on. A tab of -1 means the source's active tab,
// which is what OnMoveTabComplete passes.
BOOL CDovoMainClientAreaWnd::MoveTabToGroup(CDovoTabWnd* source, CDovoTabWnd* target, int tab) {
  if (!IsMDITabGroup(source) || !IsMDITabGroup(target)) return FALSE;
  if (tab == -1) tab = source->GetActiveTab();
  if (tab < 0 || tab >= source->GetTabsNum()) return FALSE;
  auto* child = dynamic_cast<CDovoMDIChildWnd*>(source->GetTabWnd(tab));
  if (child == nullptr) return FALSE;
  // Read before RemoveTab, after which this index belongs to another tab or to none.
  const COLORREF background = source->GetTabBkColor(tab);
  const COLORREF text = source->GetTabTextColor(tab);
  CString label;
  source->GetTabLabel(tab, label);

  source->RemoveTab(tab, TRUE);
  // The link has to name the new group, or UpdateTabGroups and ActivateGroupChildTab would look
  // for the tab in the old one.
  child->m_pTabGroupWnd = target;
  target->AddTab(child, label, static_cast<UINT>(-1), TRUE);
  const int added = target->GetTabsNum() - 1;
  target->SetTabBkColor(added, background);
  target->SetTabTextColor(added, text);

  if (source->GetTabsNum() > 0) {
    AdjustGroupChildren(source);
  } else {
    RemoveTabGroup(source);
    UpdateTabGroups(TRUE);
    target->RecalcLayout();
  }
  AdjustGroupChildren(target);
  ActivateChildTab(child->GetSafeHwnd());
  if (CDovoMDIFrameWnd* frame = FrameOf(*this)) {
    // Sent when the move is complete. The source may be a hidden, emptied group by now, but its
    // window still exists.
    frame->SendMessage(DOVO_WM_ON_MOVETOTABGROUP, reinterpret_cast<WPARAM>(source->GetSafeHwnd()),
                       reinterpret_cast<LPARAM>(target->GetSafeHwnd()));
  }
  return TRUE;
}

void CDovoMainClientAreaWnd::RepaintActiveTab(CDovoTabWnd& group) {
  CRect tab;
  if (group.GetSafeHwnd() != nullptr && group.GetTabRect(group.GetActiveTab(), tab)) group.InvalidateRect(tab);
}

// Moves the active mark from the previous group to the child's group and selects its tab. Nothing
// happens for a child whose group is not listed or has no tab for it.
void CDovoMainClientAreaWnd::ActivateGroupChildTab(HWND hwndChild) {
  CDovoMDIChildWnd* child = LibraryChild(hwndChild);
  CDovoTabWnd* group = child != nullptr ? child->m_pTabGroupWnd : nullptr;
  if (group == nullptr || m_lstTabGroups.Find(group) == nullptr || group->GetSafeHwnd() == nullptr) return;
  const int tab = group->GetTabFromHwnd(hwndChild);
  if (tab < 0) return;
  CRect client;
  group->GetClientRect(client);
  // A group without any size is laid out through the frame first, before its tab is activated.
  if (client.IsRectEmpty()) {
    if (CFrameWnd* frame = GetTopLevelFrame()) frame->RecalcLayout(TRUE);
  }
  CDovoTabWnd* previous = GetActiveTabGroup();
  if (previous != nullptr && previous != group) {
    previous->SetActiveInGroup(FALSE);
    RepaintActiveTab(*previous);
  }
  group->SetActiveInGroup(TRUE);
  group->SetActiveTab(tab);
  // The tab window's own layout puts its windows where its children would
  // be: the group's children are children of the MDI client.
  AdjustGroupChildren(group);
  group->RedrawWindow(nullptr, nullptr, kRedrawGroup);
}

// activateNext is written only when the active group is emptied and another group exists, and
// relayout is only ever raised, so the caller has to set both beforehand.
void CDovoMainClientAreaWnd::RemoveChildFromGroup(HWND window, HWND& activateNext, BOOL& relayout) {
  CDovoMDIChildWnd* child = LibraryChild(window);
  CDovoTabWnd* group = child != nullptr ? child->m_pTabGroupWnd : nullptr;
  if (child != nullptr) child->m_pTabGroupWnd = nullptr;
  if (group == nullptr || m_lstTabGroups.Find(group) == nullptr) return;
  const int heightBefore = group->GetTabsHeight();
  const int tab = group->GetTabFromHwnd(window);
  if (tab >= 0) {
    child->m_bBeingDestroyed = TRUE;
    group->RemoveTab(tab, TRUE);
  }
  if (group->GetTabsNum() > 0) {
    relayout = relayout || group->GetTabsHeight() != heightBefore;
    return;
  }
  // The emptied active group hands the activation to the next group.
  if (m_lstTabGroups.GetCount() >= 2 && group == GetActiveTabGroup()) {
    CDovoTabWnd* next = GetNextTabGroup(group);
    // GetNextTabGroup does not wrap, so for the last group the first takes over; with two or more
    // groups that is never the emptied one.
    if (next == nullptr) next = m_lstTabGroups.GetHead();
    const int nextTab = next->GetActiveTab() >= 0 ? next->GetActiveTab() : 0;
    CWnd* nextWindow = next->GetTabWnd(nextTab);
    activateNext = nextWindow != nullptr ? nextWindow->GetSafeHwnd() : nullptr;
  }
  // Comes after the choice above, which needs the group still in the list and still marked active.
  RemoveTabGroup(group);
}

// Steps through the tabs of the groups as one ring. With two tabs in the first group and three in
// the second, next from the first group's second tab goes to the second group's first, and
// previous from the first group's first tab goes to the second group's third.
LRESULT CDovoMainClientAreaWnd::OnGroupMDINext(HWND current, BOOL previous) {
  CDovoTabWnd* group = GetActiveTabGroup();
  if (group == nullptr) return 0;
  int next = group->GetActiveTab() + (previous ? -1 : 1);
  const std::vector<CDovoTabWnd*> groups = TabGroups();
  const auto at = std::find(groups.begin(), groups.end(), group);
  if (at == groups.end()) return 0;
  if (next < 0) {
    group = at == groups.begin() ? groups.back() : *(at - 1);
    next = group->GetTabsNum() - 1;
  } else if (next >= group->GetTabsNum()) {
    group = at + 1 == groups.end() ? groups.front() : *(at + 1);
    next = 0;
  }
  CWnd* window = group->GetTabWnd(next);
  if (window == nullptr || window->GetSafeHwnd() == current) return 0;
  ActivateChildTab(window->GetSafeHwnd());
  return 0;
}

void CDovoMainClientAreaWnd::UpdateFocus() {
  if (!m_bTabGroups && m_wndTab.GetSafeHwnd() == nullptr) return;
  const HWND focus = ::GetFocus();
  const BOOL focused = focus != nullptr && (focus == m_hWnd || ::IsChild(m_hWnd, focus));
  if (focused == m_bFocused) return;
  m_bFocused = focused;
  for (CDovoTabWnd* group : TabGroups()) group->SetMDIFocused(focused);
  if (m_wndTab.GetSafeHwnd() != nullptr) m_wndTab.SetMDIFocused(focused);
}

// Returns the commands open to the active MDI child's group as bits, or zero for none. The second
// of two groups side by side, with three tabs and no hosted bar, gets a new vertical group and a
// move to the previous one.
DWORD CDovoMainClientAreaWnd::GetMDITabsContextMenuAllowedItems() {
  CDovoTabWnd* group = FindActiveTabGroup();
  if (group == nullptr) return 0;
  const BOOL single = m_lstTabGroups.GetCount() == 1;
  const BOOL canSplit = group->GetTabsNum() >= 2;
  DWORD items = 0;
  // Once there are several groups, a new one can only follow the direction already set, since one
  // alignment serves the whole client.
  if (canSplit && (single || m_nGroupAlignment == 1)) items |= kNewVerticalGroup;
  if (canSplit && (single || m_nGroupAlignment == 2)) items |= kNewHorizontalGroup;
  if (group != m_lstTabGroups.GetHead()) items |= kMoveToPreviousGroup;
  if (group != m_lstTabGroups.GetTail()) items |= kMoveToNextGroup;
  auto* child = dynamic_cast<CDovoMDIChildWnd*>(group->GetActiveWnd());
  CDovoMDIFrameWnd* frame = FrameOf(*this);
  if (child != nullptr && child->m_pHostedBar != nullptr && frame != nullptr && !frame->m_Impl.IsFullScreen()) {
    items |= kTabbedDocumentToBar;
  }
  return items;
}

CDovoTabWnd* CDovoMainClientAreaWnd::FindTabGroupByChild(HWND hwnd, int& tab) {
  tab = -1;
  if (hwnd == nullptr) return nullptr;
  for (CDovoTabWnd* group : TabGroups()) {
    tab = group->GetTabFromHwnd(hwnd);
    if (tab >= 0) return group;
  }
  tab = -1;
  return nullptr;
}

// Goes by the MDI child active now, while GetActiveTabGroup goes by the mark on the groups. The
// two can differ until ActivateGroupChildTab has moved the mark.
CDovoTabWnd* CDovoMainClientAreaWnd::FindActiveTabGroup() {
  if (GetSafeHwnd() == nullptr) return nullptr;
  int tab = -1;
  return FindTabGroupByChild(reinterpret_cast<HWND>(::SendMessageW(m_hWnd, WM_MDIGETACTIVE, 0, 0)), tab);
}

CDovoTabWnd* CDovoMainClientAreaWnd::GetActiveTabGroup() {
  for (CDovoTabWnd* group : TabGroups()) {
    if (group->IsActiveInGroup()) return group;
  }
  return nullptr;
}

// A group parked by RemoveTabGroup does not count, nor does any group while the mode is off.
BOOL CDovoMainClientAreaWnd::IsMDITabGroup(CWnd* window) const {
  auto* group = dynamic_cast<CDovoTabWnd*>(window);
  return m_bTabGroups && group != nullptr && m_lstTabGroups.Find(group) != nullptr;
}

// Null for the last group as well as for an unknown one, so the border drag handlers refuse the
// last group, which has no border after it.
CDovoTabWnd* CDovoMainClientAreaWnd::GetNextTabGroup(CDovoTabWnd* group) {
  POSITION position = m_lstTabGroups.Find(group);
  if (group == nullptr || position == nullptr) return nullptr;
  m_lstTabGroups.GetNext(position);
  return position != nullptr ? m_lstTabGroups.GetAt(position) : nullptr;
}

CDovoTabWnd* CDovoMainClientAreaWnd::TabGroupFromPoint(CPoint point) {
  for (CDovoTabWnd* group : TabGroups()) {
    CRect window;
    group->GetWindowRect(window);
    if (window.PtInRect(point)) return group;
  }
  return nullptr;
}
