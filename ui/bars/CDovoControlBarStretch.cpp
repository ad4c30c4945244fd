/*
 * Changes the length and size of a bar within its limits and reports how much it really changed.
 * Along the bar, the stored rectangle is the upper limit for stretching and the minimum size the
 * lower one. Callers should go by the returned change, not by what they asked for.
 * AdjustSizeToLayout instead takes the size from the layout and passes it on to the stored
 * rectangle, the row and the frame.
 */
#include <algorithm>
#include <cstdlib>

#include "ui/bars/CDovoControlBar.h"
#include "ui/bars/CDovoReBar.h"
#include "ui/docking/CDovoDockBarRow.h"

namespace {

int LengthOf(const CRect& rect, BOOL horizontal) { return horizontal ? rect.Width() : rect.Height(); }

// Raises the span from `start` to `end` to at least `minimum`, keeping the
// edge that did not move; the start stays when both moved.
void RaiseToMinimum(LONG& start, LONG& end, LONG currentStart, LONG currentEnd, int minimum) {
  if (end - start >= minimum) return;
  // Example with a current span of 100 to 200 and a minimum of 80: asking for 150 to 200 moves the
  // start back to 120, while asking for 100 to 130 moves the end to 180.
  if (start == currentStart || end != currentEnd) {
    end = start + minimum;
  } else {
    start = end - minimum;
  }
}

}  // namespace

// How far the bar may still grow back to its stored length: 60 now against 100 stored gives 40,
// and a bar at or past its stored length gives 0.
int CDovoControlBar::GetMissingLength() const {
  CRect window;
  GetWindowRect(window);
  const int current = LengthOf(window, IsHorizontal());
  const int stored = LengthOf(m_storedRect, IsHorizontal());
  return current >= stored ? 0 : stored - current;
}

// This is negative when the window is already below its minimum, so StretchBar clamps it to 0.
int CDovoControlBar::GetAvailableLength() const {
  CRect window;
  GetWindowRect(window);
  CSize minimum;
  GetMinSize(minimum);
  return LengthOf(window, IsHorizontal()) - (IsHorizontal() ? minimum.cx : minimum.cy);
}

// A stretch of 50 with 40 missing applies 40, and -50 with 30 available applies -30.
// OnBeforeStretch runs even for a change of 0, OnAfterStretch only after a move.
int CDovoControlBar::StretchBar(int stretch, HDWP /*deferred*/) {
  int applied =
      stretch > 0 ? std::min(stretch, GetMissingLength()) : std::max(stretch, -std::max(GetAvailableLength(), 0));
  OnBeforeStretch(applied);
  if (std::abs(applied) > 0) {
    CRect rect;
    GetWindowRect(rect);
    if (CWnd* parent = GetParent()) parent->ScreenToClient(rect);
    if (IsHorizontal()) {
      rect.right += applied;
    } else {
      rect.bottom += applied;
    }
    MoveWindow(rect, TRUE, nullptr);
    OnAfterStretch(applied);
  }
  return applied;
}

CSize CDovoControlBar::MoveBarToRect(const CRect& screenRect, BOOL noMinimum, BOOL /*spare*/) {
  CRect current;
  GetWindowRect(current);
  CRect rect = screenRect;
  // A 200 wide bar asked to shrink to 150 with a minimum of 180 becomes 180, and the result is -20
  // rather than -50.
  if (!noMinimum) {
    CSize minimum;
    GetMinSize(minimum);
    RaiseToMinimum(rect.left, rect.right, current.left, current.right, minimum.cx);
    RaiseToMinimum(rect.top, rect.bottom, current.top, current.bottom, minimum.cy);
  }
  // The change the bar really took, raised dimensions included.
  const CSize change(rect.Width() - current.Width(), rect.Height() - current.Height());
  if (CWnd* parent = GetParent()) parent->ScreenToClient(rect);
  MoveWindow(rect, TRUE, nullptr);
  return change;
}

// Predicts, without moving anything, the change MoveBarToRect would return when it respects the
// minimum.
CSize CDovoControlBar::CalcDeltaToRect(int left, int top, int right, int bottom) const {
  CSize minimum;
  GetMinSize(minimum);
  CRect window;
  GetWindowRect(window);
  return CSize(std::max<int>(right - left, minimum.cx) - window.Width(),
               std::max<int>(bottom - top, minimum.cy) - window.Height());
}

void CDovoControlBar::AdjustSizeToLayout(BOOL relayout) {
  // A bar inside a CDovoReBar is left alone, window and stored rectangle alike.
  if (dynamic_cast<CDovoReBar*>(GetParent()) != nullptr) return;
  const CSize size = CalcFixedLayout(FALSE, IsHorizontal());
  CRect window;
  GetWindowRect(window);
  if (size != window.Size()) {
    CWnd::SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (!IsDocked()) return;
  // Runs even when the size was already right, and before the row arranges its bars, because
  // GetMissingLength measures against the stored rectangle.
  UpdateStoredRect();
  if (!relayout) return;
  if (m_dockRow != nullptr) m_dockRow->AdjustBarsToRow(this);
  if (CFrameWnd* frame = GetParentFrame()) frame->RecalcLayout();
}
