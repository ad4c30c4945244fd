/*
 * Handles two mouse drags in the tab groups of an MDI client: moving the border between
 * neighbouring groups, and dragging a tab to another group or into a new one. For a border,
 * OnGetDragBounds gives the limits and OnDragComplete applies the result. For a tab,
 * OnTabGroupMouseMove turns the mouse position into a marker rectangle and a direction, kept in
 * m_rectTabMoveMarker and m_bMarkerVertical. OnMoveTabComplete reads both to choose between
 * joining and splitting, so the drop matches the marker on screen.
 */
#include "ui/foundation/CDovoLocalResource.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/frames/CDovoMainClientAreaWnd.h"

namespace {

constexpr UINT kTabMoveCursor = 0x4297;
constexpr UINT kNoDropCursor = 0x4298;
constexpr SIZE kMarkerFrame{4, 4};
constexpr UINT kRedrawGroup = RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW;

// The library's cursor, else the system's of the same meaning.
HCURSOR DragCursor(UINT id, LPCTSTR systemCursor) {
  static HCURSOR tabMove = nullptr;
  static HCURSOR noDrop = nullptr;
  // Each cursor is loaded once and kept. An id other than kTabMoveCursor uses the noDrop slot, so
  // a third cursor would need its own static.
  HCURSOR& cursor = id == kTabMoveCursor ? tabMove : noDrop;
  if (cursor == nullptr) {
    CDovoLocalResource libraryResources;
    cursor = ::LoadCursorW(AfxGetResourceHandle(), MAKEINTRESOURCEW(id));
    if (cursor == nullptr) cursor = ::LoadCursorW(nullptr, systemCursor);
  }
  return cursor;
}

CRect ScreenWindowArea(const CDovoTabWnd& group) {
  CRect area;
  group.GetWndArea(area);
  group.ClientToScreen(area);
  return area;
}

}  // namespace

LRESULT CDovoMainClientAreaWnd::OnGetDragBounds(CDovoTabWnd* group, RECT* bounds) {
  CDovoTabWnd* next = m_bTabGroups && !m_lstTabGroups.IsEmpty() ? GetNextTabGroup(group) : nullptr;
  if (next == nullptr || bounds == nullptr) return 0;
  CRect first;
  CRect second;
  group->GetWindowRect(first);
  next->GetWindowRect(second);
  CRect both;
  both.UnionRect(first, second);
  // The border may travel over both groups less the minimum size at each end: groups at 0 to 300
  // and 300 to 700 with a minimum of 50 give 50 to 650.
  if (m_nGroupAlignment == 1) {
    both.DeflateRect(m_nMinGroupSize, 0);
  } else {
    both.DeflateRect(0, m_nMinGroupSize);
  }
  *bounds = both;
  return TRUE;
}

LRESULT CDovoMainClientAreaWnd::OnDragComplete(CDovoTabWnd* group, const RECT* rect) {
  CDovoTabWnd* next = m_bTabGroups && !m_lstTabGroups.IsEmpty() ? GetNextTabGroup(group) : nullptr;
  if (next == nullptr || rect == nullptr) return 0;
  // While this is set AdjustTabGroups returns at once, so a layout started by these moves cannot
  // resize the groups halfway through.
  m_bResizingGroups = TRUE;
  CRect resized(rect);
  ScreenToClient(resized);
  group->SetWindowPos(nullptr, 0, 0, resized.Width(), resized.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  CRect following;
  next->GetWindowRect(following);
  ScreenToClient(following);
  // The far edge of the next group stays: spanning 300 to 700, it becomes 400 to 700 when the
  // first group now ends at 400.
  if (m_nGroupAlignment == 1) {
    following.left = resized.right;
  } else {
    following.top = resized.bottom;
  }
  next->SetWindowPos(nullptr, following.left, following.top, following.Width(), following.Height(),
                     SWP_NOACTIVATE | SWP_NOZORDER);
  for (CDovoTabWnd* resizedGroup : {group, next}) {
    AdjustGroupChildren(resizedGroup);
    resizedGroup->RedrawWindow(nullptr, nullptr, kRedrawGroup);
  }
  m_bResizingGroups = FALSE;
  return TRUE;
}

void CDovoMainClientAreaWnd::MoveTabMarker(const CRect& marker) {
  // DrawDragRect draws by inverting, so the last rectangle has to be passed with its own frame
  // size to be erased. An empty marker only erases.
  if (marker != m_rectTabMoveMarker && !(marker.IsRectEmpty() && m_rectTabMoveMarker.IsRectEmpty())) {
    CWindowDC dc(CWnd::GetDesktopWindow());
    dc.DrawDragRect(marker, kMarkerFrame, m_rectTabMoveMarker, kMarkerFrame);
  }
  m_rectTabMoveMarker = marker;
}

LRESULT CDovoMainClientAreaWnd::OnTabGroupMouseMove(CPoint point) {
  auto* dragging = dynamic_cast<CDovoTabWnd*>(CWnd::FromHandlePermanent(::GetCapture()));
  if (dragging == nullptr) return 0;
  if (m_lstTabGroups.GetCount() == 1 && m_lstTabGroups.GetHead()->GetTabsNum() == 1) return 0;
  if (dragging->IsPtInTabArea(point)) {
    // The group reorders its own tabs.
    ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
    MoveTabMarker(CRect());
    return 0;
  }
  CPoint screen = point;
  dragging->ClientToScreen(&screen);
  CRect client;
  GetClientRect(client);
  ClientToScreen(client);
  if (!client.PtInRect(screen)) {
    ::SetCursor(DragCursor(kNoDropCursor, IDC_NO));
    MoveTabMarker(CRect());
    return TRUE;
  }
  ::SetCursor(DragCursor(kTabMoveCursor, IDC_ARROW));
  CDovoTabWnd* under = TabGroupFromPoint(screen);
  if (under == nullptr) {
    MoveTabMarker(CRect());
    return 0;
  }
  CRect window;
  under->GetWindowRect(window);
  BOOL vertical = m_nGroupAlignment == 1;
  // No direction is set yet, so the nearer edge decides: 20 from the right and 50 from the bottom
  // gives a vertical split.
  if (m_nGroupAlignment == 0) vertical = window.right - screen.x < window.bottom - screen.y;
  CRect zone = window;
  if (vertical) {
    zone.left = window.right - m_nNewGroupMarkerWidth;
  } else {
    zone.top = window.bottom - m_nNewGroupMarkerWidth;
  }
  CRect marker;
  if (zone.PtInRect(screen)) {
    // A single tab cannot split its own group.
    if (under != dragging || dragging->GetTabsNum() > 1) {
      marker = window;
      if (vertical) {
        marker.left = window.right - window.Width() / 2;
      } else {
        marker.top = window.bottom - window.Height() / 2;
      }
    }
  } else if (under != dragging) {
    CPoint inGroup = screen;
    under->ScreenToClient(&inGroup);
    // This marker equals the target's window area, which is how OnMoveTabComplete tells joining a
    // group from splitting it.
    if (under->IsPtInTabArea(inGroup)) marker = ScreenWindowArea(*under);
  }
  MoveTabMarker(marker);
  m_bMarkerVertical = vertical;
  return TRUE;
}

LRESULT CDovoMainClientAreaWnd::OnMoveTabComplete(CDovoTabWnd* source, CPoint point) {
  // The rectangle is copied first because hiding the marker overwrites it.
  const CRect marker = m_rectTabMoveMarker;
  const BOOL vertical = m_bMarkerVertical;
  MoveTabMarker(CRect());
  if (!IsMDITabGroup(source)) return 0;
  CPoint screen = point;
  source->ClientToScreen(&screen);
  CDovoTabWnd* target = TabGroupFromPoint(screen);
  // Dropped over no group: nothing to move the tab into, and no menu to offer.
  if (target == nullptr) return 0;
  CDovoTabWnd* destination = nullptr;
  if (!marker.IsRectEmpty()) {
    destination = marker == ScreenWindowArea(*target) ? target : CreateNewTabGroup(target, marker, vertical);
  } else {
    const DWORD items = GetMDITabsContextMenuAllowedItems();
    if (items == 0) return 0;
    auto* frame = dynamic_cast<CDovoMDIFrameWnd*>(CWnd::FromHandlePermanent(::GetParent(m_hWnd)));
    CPoint cursor;
    ::GetCursorPos(&cursor);
    // When the frame answers TRUE nothing is moved here; otherwise the tab goes where
    // DropTargetWithoutMarker says.
    if (frame != nullptr && frame->OnShowMDITabContextMenu(cursor, items, TRUE)) return 0;
    destination = DropTargetWithoutMarker(source, target);
  }
  if (destination != nullptr) MoveTabToGroup(source, destination, -1);
  return 0;
}

CDovoTabWnd* CDovoMainClientAreaWnd::DropTargetWithoutMarker(CDovoTabWnd* source, CDovoTabWnd* target) {
  if (target != source) return target;
  if (source->GetTabsNum() < 2) return nullptr;
  // Dropped on its own windows area: the group splits in half.
  CRect half = ScreenWindowArea(*source);
  // With no direction set yet the split is side by side; only alignment 2 stacks the halves.
  const BOOL vertical = m_nGroupAlignment != 2;
  if (vertical) {
    half.left = half.right - half.Width() / 2;
  } else {
    half.top = half.bottom - half.Height() / 2;
  }
  return CreateNewTabGroup(source, half, vertical);
}
