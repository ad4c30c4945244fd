/*
 * Invalidates the bars of one row, client area and frame alike, skipping bars without a window.
 */
#include "ui/docking/CDovoDockBarRow.h"

void CDovoDockBarRow::RedrawBarFrames() {
  for (POSITION position = m_lstControlBars.GetHeadPosition(); position != nullptr;) {
    CDovoBaseControlBar* bar = m_lstControlBars.GetNext(position);
    if (bar->GetSafeHwnd() != nullptr) bar->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
  }
}
