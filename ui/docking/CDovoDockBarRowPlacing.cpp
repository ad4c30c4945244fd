/*
 * Finds the visible bar at either end of the row, measures how far a bar sticks out of the band,
 * and places a bar by its distance from the band start, without a plan.
 */
#include "ui/docking/CDovoDockBarRow.h"

CDovoBaseControlBar* CDovoDockBarRow::GetEdgeVisibleBar(BOOL first) const {
  POSITION position = first ? m_lstControlBars.GetHeadPosition() : m_lstControlBars.GetTailPosition();
  while (position != nullptr) {
    CDovoBaseControlBar* bar = first ? m_lstControlBars.GetNext(position) : m_lstControlBars.GetPrev(position);
    if (IsBarVisible(bar)) return bar;
  }
  return nullptr;
}

int CDovoDockBarRow::GetOverhang(const CDovoBaseControlBar* bar, BOOL first) const {
  if (bar == nullptr && !m_lstControlBars.IsEmpty()) {
    bar = first ? m_lstControlBars.GetHead() : m_lstControlBars.GetTail();
  }
  if (bar == nullptr) return 0;
  const CRect band = GetRowRect();
  const CRect window = WindowRect(bar);
  // In a band of 100 to 500, a bar ending at 520 gives 20 and one ending at 480 gives -20.
  return first ? Start(band) - Start(window) : End(window) - End(band);
}

HDWP CDovoDockBarRow::PlaceBarAt(CDovoBaseControlBar* bar, int offset, HDWP deferred) {
  CRect rect = WindowRect(bar);
  Shift(rect, Start(GetRowRect()) + offset - Start(rect));
  return MoveBarTo(bar, rect, deferred);
}
