/*
 * Works out one drag step in a DockRowPlan and moves the windows at the end. MoveControlBar cuts
 * the step down to the room left in that direction, lets the neighbours make way, and then sets
 * the dragged bar's new place. A neighbour in the way is either pushed ahead or swapped to the
 * other side, depending on where its stored home lies. Without a swap, displaced bars behind the
 * dragged one move up after it.
 */
#include <cstdlib>

#include "ui/docking/CDovoDockBarRow.h"
#include "ui/docking/DockRowPlan.h"

namespace {

BOOL Overlap(int startA, int endA, int startB, int endB) { return startA < endB && startB < endA; }

}  // namespace

void CDovoDockBarRow::MoveControlBar(CDovoBaseControlBar* bar, int dx, int dy, BOOL swap) {
  DockRowPlan plan = Plan();
  int index = plan.IndexOf(bar);
  if (index < 0) return;
  int step = IsHorizontal() ? dx : dy;
  const BOOL forward = step >= 0;
  int space = 0;
  if (!GetFreeSpaceAlong(plan, index, forward, space)) return;
  // Against the next bar or the band's end the bar stops packed.
  if (std::abs(space) < std::abs(step)) step = space;
  const int newStart = plan.bars()[index].start + step;
  const int newEnd = plan.bars()[index].end + step;
  MoveNeighbours(plan, index, newStart, newEnd, forward, step, swap);
  // A swap reorders the plan, so the old index may name another bar.
  index = plan.IndexOf(bar);
  plan.bars()[index].start = newStart;
  plan.bars()[index].end = newEnd;
  Apply(plan, AdjustPlan(plan, index, TRUE));
}

BOOL CDovoDockBarRow::GetFreeSpaceAlong(const DockRowPlan& plan, int index, BOOL forward, int& space) const {
  const DockRowPlan::Bar& moving = plan.bars()[index];
  int others = 0;
  for (const DockRowPlan::Bar& other : plan.bars()) {
    if (other.bar != moving.bar && (other.start < moving.start) != static_cast<bool>(forward)) {
      others += other.Length();
    }
  }
  if (forward) {
    // The room assumes that the bars ahead can be packed without gaps: with the band end at 500,
    // the bar's end at 300 and 150 pixels of bars ahead, 50 are left.
    space = plan.bandEnd() - moving.end - others;
    return space > 0;
  }
  space = plan.bandStart() - moving.start + others;
  return space < 0;
}

void CDovoDockBarRow::MoveNeighbours(DockRowPlan& plan, int index, int newStart, int newEnd, BOOL forward, int step,
                                     BOOL swap) {
  std::vector<DockRowPlan::Bar>& bars = plan.bars();
  if (m_lstControlBars.GetCount() <= 1 || bars.size() <= 1) return;
  int hit = -1;
  for (size_t other = 0; other < bars.size() && hit < 0; ++other) {
    if (static_cast<int>(other) != index && Overlap(bars[other].start, bars[other].end, newStart, newEnd)) {
      hit = static_cast<int>(other);
    }
  }
  if (hit >= 0) {
    const DockRowPlan::Bar& neighbour = bars[hit];
    const int movingStart = bars[index].start;
    // A neighbour pushed away from a home that lies behind the dragged bar
    // jumps over it instead.
    const BOOL homeBehind = forward ? neighbour.storedStart < movingStart : neighbour.storedStart >= movingStart;
    if (swap && homeBehind && Overlap(neighbour.storedStart, neighbour.storedEnd, newStart, newEnd)) {
      SwapWithNeighbour(plan, index, hit, newStart, newEnd, forward, step);
      return;
    }
    // A neighbour at 300 to 400 and a new place of 250 to 310 overlap by 10, so the neighbour goes
    // on to 310 and the bars beyond it are pushed in turn.
    const int overlap = std::min(neighbour.end, newEnd) - std::max(neighbour.start, newStart);
    plan.Offset(hit, forward ? overlap : -overlap);
    plan.PushBars(hit, forward);
  }
  PullBackBars(plan, index, forward, step);
}

void CDovoDockBarRow::SwapWithNeighbour(DockRowPlan& plan, int index, int neighbour, int newStart, int newEnd,
                                        BOOL forward, int step) {
  std::vector<DockRowPlan::Bar>& bars = plan.bars();
  // A copy, because after the erase below a reference would no longer name this bar.
  DockRowPlan::Bar jumping = bars[neighbour];
  const int length = jumping.Length();
  jumping.start = forward ? newStart - length : newEnd;
  jumping.end = jumping.start + length;
  CDovoBaseControlBar* moving = bars[index].bar;

  // The neighbour takes the list place on the other side of the dragged bar.
  bars.erase(bars.begin() + neighbour);
  m_lstControlBars.RemoveAt(m_lstControlBars.Find(jumping.bar));
  // Looked up after the erase, which may have moved the dragged bar down by one. The list is
  // changed along with the plan, but by bar pointer, as it can hold hidden bars that the plan
  // lacks.
  const int movingIndex = plan.IndexOf(moving);
  const int jumpingIndex = forward ? movingIndex : movingIndex + 1;
  bars.insert(bars.begin() + jumpingIndex, jumping);
  POSITION movingPosition = m_lstControlBars.Find(moving);
  if (forward) {
    m_lstControlBars.InsertBefore(movingPosition, jumping.bar);
  } else {
    m_lstControlBars.InsertAfter(movingPosition, jumping.bar);
  }
  plan.PushBars(jumpingIndex, !forward);

  // Bars ahead that the dragged bar had pushed away fall back by what the
  // jump freed.
  const int back = length - std::abs(step);
  const int ahead = plan.IndexOf(moving);
  for (int other = forward ? ahead + 1 : ahead - 1; other >= 0 && other < static_cast<int>(bars.size());
       other += forward ? 1 : -1) {
    // With a neighbour 80 long and a step of 5, displaced bars fall back by 75; bars already at
    // home stay.
    if (bars[other].start != bars[other].storedStart || bars[other].end != bars[other].storedEnd) {
      plan.Offset(other, forward ? -back : back);
    }
  }
}

void CDovoDockBarRow::PullBackBars(DockRowPlan& plan, int index, BOOL forward, int step) {
  std::vector<DockRowPlan::Bar>& bars = plan.bars();
  const int distanceStep = std::abs(step);
  for (int other = forward ? index - 1 : index + 1; other >= 0 && other < static_cast<int>(bars.size());
       other += forward ? -1 : 1) {
    const DockRowPlan::Bar& bar = bars[other];
    if (bar.start == bar.storedStart && bar.end == bar.storedEnd) continue;
    const int towardHome = forward ? bar.storedStart - bar.start : bar.start - bar.storedStart;
    // The dragged bar vacates as many pixels as the step, so a bar that moves no further than that
    // cannot run into it. With a step of 10, a bar 7 short of home moves 7.
    const int move = towardHome > 0 ? std::min(distanceStep, towardHome) : distanceStep;
    plan.Offset(other, forward ? move : -move);
    plan.PushBars(other, !forward);
  }
}
