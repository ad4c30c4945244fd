/*
 * Switches customize mode on or off for the toolbars together. SetCustomizeMode first rests the
 * button states, then changes the shared flag, then lays out and redraws the bars under the new
 * mode.
 */
#include "ui/bars/CDovoToolBar.h"

namespace {

BOOL IsLive(const CDovoToolBar* bar) { return ::IsWindow(bar->GetSafeHwnd()); }

// A bar may add or remove bars while it rests its buttons: the walk starts
// again whenever the list changed under it, and no bar is rested twice.
void RestAllButtonStates(BOOL bCustomizing) {
  CList<CDovoToolBar*, CDovoToolBar*>& bars = CDovoToolBar::GetAllToolbars();
  CList<CDovoToolBar*, CDovoToolBar*> rested;
  for (POSITION position = bars.GetHeadPosition(); position != nullptr;) {
    const INT_PTR count = bars.GetCount();
    CDovoToolBar* bar = bars.GetNext(position);
    if (!IsLive(bar) || rested.Find(bar) != nullptr) continue;
    rested.AddTail(bar);
    bar->ResetAllButtonStates(bCustomizing);
    if (bars.GetCount() != count) position = bars.GetHeadPosition();
  }
}

}  // namespace

BOOL CDovoToolBar::SetCustomizeMode(BOOL bSet) {
  // The values are compared as numbers, so callers must pass TRUE or FALSE: a 2 would count as a
  // change from TRUE. FALSE is returned when nothing changed.
  if (m_bCustomizeMode == bSet) return FALSE;
  RestAllButtonStates(bSet);
  m_bCustomizeMode = bSet;
  CList<CDovoToolBar*, CDovoToolBar*>& bars = GetAllToolbars();
  for (POSITION position = bars.GetHeadPosition(); position != nullptr;) {
    CDovoToolBar* bar = bars.GetNext(position);
    if (IsLive(bar) && !bar->m_locked) bar->AdjustLayout();
  }
  BOOL bFrameLaidOut = FALSE;
  for (POSITION position = bars.GetHeadPosition(); position != nullptr;) {
    CDovoToolBar* bar = bars.GetNext(position);
    if (!IsLive(bar) || !bar->IsVisible()) continue;
    // The frame is laid out once, through the first visible bar, not again for each bar.
    if (!bFrameLaidOut) {
      if (CFrameWnd* frame = bar->GetDockSite()) frame->RecalcLayout();
      bFrameLaidOut = TRUE;
    }
    // The layout may have closed the bar's window, hence the second test.
    if (IsLive(bar)) bar->RedrawWindow(nullptr, nullptr, kRedrawWhole | RDW_ALLCHILDREN);
  }
  if (!bSet) m_pSelectedToolBar = nullptr;
  return TRUE;
}
