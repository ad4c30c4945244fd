/*
 * Keeps auto-hide toolbars in a single row along a frame edge and takes them out again group by
 * group. DockControlBar makes the row for the first toolbar and ends in RepositionBars, which lets
 * the visible toolbars measure themselves before the row lines them up. UnSetAutoHideMode hands
 * whole groups to a helper that docks their panes; toolbars can vanish during that, so both work
 * from lists gathered beforehand.
 */
#include "ui/docking/CDovoAutoHideDockBar.h"

#include <vector>

#include "ui/docking/AutoHideGroup.h"
#include "ui/docking/CDovoAutoHideToolBar.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoMemDC.h"
#include "ui/looks/core/CDovoVisualManager.h"

IMPLEMENT_DYNCREATE(CDovoAutoHideDockBar, CDovoDockBar)

namespace {

// The group's first pane docks where it was; the panes of the rest of the
// group join it as tabs, as they were tabs before they were pinned away.
void UnSetGroupAutoHideMode(CDovoAutoHideToolBar& toolBar) {
  const std::vector<CDovoAutoHideToolBar*> group = GetAutoHideGroup(toolBar);
  if (group.empty()) {
    toolBar.UnSetAutoHideMode(nullptr);
    return;
  }
  // Read before the front toolbar lets its panes go, because that toolbar can be destroyed with
  // its last button. In a group A, B, C the pane of A docks first, then B and C are given it to
  // join.
  CDovoDockingControlBar* first = group.front()->GetFirstButtonPane();
  group.front()->UnSetAutoHideMode(nullptr);
  for (auto other = group.begin() + 1; other != group.end(); ++other) (*other)->UnSetAutoHideMode(first);
}

}  // namespace

BEGIN_MESSAGE_MAP(CDovoAutoHideDockBar, CDovoDockBar)
ON_WM_PAINT()
END_MESSAGE_MAP()

void CDovoAutoHideDockBar::DockControlBar(CDovoControlBar* pBar, int /*nDockMethod*/, LPCRECT lpRect) {
  const CSize size = pBar->CalcFixedLayout(FALSE, IsHorizontal());
  // Only the toolbar that starts the row sets its thickness: one 22 pixels high on a horizontal
  // strip gives 22 + 2 = 24.
  const int extent = (IsHorizontal() ? size.cy : size.cx) + kExtraSpace;
  if (m_lstControlBars.Find(pBar) != nullptr) return;
  CDovoDockBarRow* row = m_lstRows.IsEmpty() ? nullptr : m_lstRows.GetHead();
  if (row == nullptr) {
    row = AddRow(nullptr, extent);
    if (row == nullptr) return;
    // The extra pixels lie between the toolbars and the client area.
    row->m_nExtraSpace = kExtraSpace;
    const DWORD side = GetCurrentAlignment();
    // On a right or bottom strip the client area lies to the left or above, so the spare pixels
    // come before the toolbars.
    row->m_bExtraSpaceBefore = side == CBRS_ALIGN_RIGHT || side == CBRS_ALIGN_BOTTOM;
  }
  row->AddControlBar(pBar, DM_RECT, lpRect, TRUE);
  ShowWindow(SW_SHOW);
  m_lstControlBars.AddTail(pBar);
  AdjustFrameLayout();
  CRect client;
  GetClientRect(client);
  RepositionBars(client);
}

void CDovoAutoHideDockBar::RepositionBars(const CRect& /*rectNewClientArea*/) {
  if (m_lstRows.IsEmpty()) return;
  CDovoDockBarRow* row = m_lstRows.GetHead();
  for (POSITION position = row->m_lstControlBars.GetHeadPosition(); position != nullptr;) {
    auto* toolBar = dynamic_cast<CDovoAutoHideToolBar*>(row->m_lstControlBars.GetNext(position));
    if (toolBar == nullptr || !toolBar->IsVisible()) continue;
    const CSize size = toolBar->CalcFixedLayout(FALSE, IsHorizontal());
    // The toolbar takes its size from its buttons here, which has to be settled before ArrangeBars
    // places the row.
    toolBar->CalcLayoutForLength(IsHorizontal() ? size.cx : size.cy, !IsHorizontal());
  }
  row->ArrangeBars(m_nStartOffset + dovoGlobalData.m_autoHideStartMargin, dovoGlobalData.m_autoHideToolBarGap);
  // Rounded buttons reach into their neighbours' frames.
  if (CDovoVisualManager::GetInstance()->HasOverlappedAutoHideButtons()) row->RedrawBarFrames();
}

void CDovoAutoHideDockBar::UnSetAutoHideMode(CDovoAutoHideToolBar* pAutoHideToolbar) {
  if (pAutoHideToolbar != nullptr) {
    UnSetGroupAutoHideMode(*pAutoHideToolbar);
    return;
  }
  // One toolbar of each group, gathered before any group leaves the strip.
  std::vector<CDovoAutoHideToolBar*> groups;
  for (POSITION position = m_lstControlBars.GetHeadPosition(); position != nullptr;) {
    auto* toolBar = dynamic_cast<CDovoAutoHideToolBar*>(m_lstControlBars.GetNext(position));
    // The rest of a group is reached through its first toolbar; adding the others too would undock
    // the same group twice.
    if (toolBar != nullptr && toolBar->m_bFirstInGroup) groups.push_back(toolBar);
  }
  for (CDovoAutoHideToolBar* toolBar : groups) UnSetGroupAutoHideMode(*toolBar);
}

BOOL CDovoAutoHideDockBar::CanAcceptBar(const CDovoBaseControlBar* pBar) const {
  return dynamic_cast<const CDovoAutoHideToolBar*>(pBar) != nullptr;
}

void CDovoAutoHideDockBar::OnPaint() {
  CPaintDC paint(this);
  // Declared after the paint DC, so it is destroyed first, while the DC it was built on still
  // exists.
  CDovoMemDC memory(paint, this);
  CRect client;
  GetClientRect(client);
  CDovoVisualManager::GetInstance()->OnFillBarBackground(&memory.GetDrawDC(), this, client, client, FALSE);
}
