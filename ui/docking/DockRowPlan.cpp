/*
 * Resolves overlaps and overruns in a row of bars by arithmetic on their starts and ends, moving
 * no window. KeepInsideBand drives the other steps: it pushes overlapping bars apart, shifts them
 * in from either end of the band and, when they are too long for it, shrinks them from the tail.
 * The bars must be stored in their order along the row, since neighbours are found by index.
 */
#include "ui/docking/DockRowPlan.h"

#include <algorithm>
#include <cstdlib>

int DockRowPlan::IndexOf(const CDovoBaseControlBar* bar) const {
  for (size_t index = 0; index < m_bars.size(); ++index) {
    if (m_bars[index].bar == bar) return static_cast<int>(index);
  }
  return -1;
}

int DockRowPlan::FreeLength() const {
  int free = m_bandEnd - m_bandStart;
  for (const Bar& bar : m_bars) free -= bar.Length();
  return free;
}

void DockRowPlan::Offset(int index, int delta) {
  m_bars[index].start += delta;
  m_bars[index].end += delta;
}

int DockRowPlan::Stretch(int index, int delta) {
  Bar& bar = m_bars[index];
  const int change = delta > 0 ? std::min(delta, std::max(bar.StoredLength() - bar.Length(), 0))
                               : std::max(delta, -std::max(bar.Length() - bar.minimumLength, 0));
  bar.end += change;
  return change;
}

void DockRowPlan::PushBars(int index, bool forward) {
  const int step = forward ? 1 : -1;
  for (int current = index, next = index + step; next >= 0 && next < static_cast<int>(m_bars.size());
       current = next, next += step) {
    const int overlap = forward ? m_bars[current].end - m_bars[next].start : m_bars[next].end - m_bars[current].start;
    if (overlap > 0) Offset(next, forward ? overlap : -overlap);
  }
}

void DockRowPlan::ShiftBars(int index, int amount, bool forward) {
  const int step = forward ? 1 : -1;
  int left = amount;
  int previousStart = 0;
  int previousEnd = 0;
  for (int current = index; current >= 0 && current < static_cast<int>(m_bars.size()); current += step) {
    if (current != index) {
      left -= forward ? m_bars[current].start - previousEnd : m_bars[current].end - previousStart;
    }
    if (forward ? left < 1 : left >= 0) break;
    // The places are noted before the move, so the next gap is the original one: a shift of 30
    // across a gap of 10 moves the next bar by 20.
    previousStart = m_bars[current].start;
    previousEnd = m_bars[current].end;
    Offset(current, left);
  }
}

void DockRowPlan::ShrinkFromTail(int excess) {
  for (int index = static_cast<int>(m_bars.size()) - 1; index >= 0 && excess < 0; --index) {
    const int change = Stretch(index, excess);
    // With an excess of -30 and only 20 to give, a bar shrinks by 20 and moves back 10; the bar
    // before it is then asked for -10.
    Offset(index, -(std::abs(excess) - std::abs(change)));
    if (change == excess) return;
    excess -= change;
  }
}

void DockRowPlan::KeepInsideBand(int pushFrom) {
  if (m_bars.empty()) return;
  if (pushFrom >= 0) PushBars(pushFrom, false);
  PushBars(std::max(pushFrom, 0), true);
  const int free = FreeLength();
  const int startOverhang = m_bandStart - m_bars.front().start;
  if (startOverhang > 0) ShiftBars(0, startOverhang, true);
  const int last = static_cast<int>(m_bars.size()) - 1;
  const int endOverhang = m_bars.back().end - m_bandEnd;
  if (endOverhang <= 0) return;
  if (free > 0) {
    ShiftBars(last, -endOverhang, false);
    return;
  }
  // Shifting removes only the overhang that shrinking will not: with 50 over the end and 30 too
  // long, the bars move back 20, then shrink by 30.
  ShiftBars(last, std::abs(free) - endOverhang, false);
  ShrinkFromTail(free);
}
