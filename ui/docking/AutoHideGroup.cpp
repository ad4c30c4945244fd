/*
 * Finds the toolbars grouped with a given one by walking its row backward to a group start, then
 * forward to a group end; where a flag is missing, the walk runs to that end of the row.
 */
#include "ui/docking/AutoHideGroup.h"

#include "ui/docking/CDovoAutoHideToolBar.h"
#include "ui/docking/CDovoDockBarRow.h"

std::vector<CDovoAutoHideToolBar*> GetAutoHideGroup(const CDovoAutoHideToolBar& toolBar) {
  std::vector<CDovoAutoHideToolBar*> group;
  const CDovoDockBarRow* row = toolBar.m_dockRow;
  if (row == nullptr) return group;
  POSITION position = row->m_lstControlBars.Find(const_cast<CDovoAutoHideToolBar*>(&toolBar));
  if (position == nullptr) return group;
  // A row that begins with the group's middle starts the group at its head.
  POSITION first = position;
  for (POSITION back = position; back != nullptr;) {
    // GetPrev returns the bar at back and then moves back on, so the position is saved first.
    first = back;
    auto* bar = dynamic_cast<CDovoAutoHideToolBar*>(row->m_lstControlBars.GetPrev(back));
    if (bar != nullptr && bar->m_bFirstInGroup) break;
  }
  for (POSITION forward = first; forward != nullptr;) {
    auto* bar = dynamic_cast<CDovoAutoHideToolBar*>(row->m_lstControlBars.GetNext(forward));
    if (bar == nullptr) continue;
    group.push_back(bar);
    if (bar->m_bLastInGroup) break;
  }
  return group;
}
