/*
 * Keeps one appointment's painted parts as a list of day runs, each with a draw struct that the
 * map deletes. Add tries to join a new day to the last part only, so days join when they arrive in
 * ascending order. Lookups by day or point scan from the front. New parts are hidden, and the hit
 * test and GetVisibleRect pass over them until they are marked visible.
 */
#include "ui/planner/CDovoAppointmentDSMap.h"

#include <cmath>

namespace {

// Whole days from `from` to `to`, the span rounded at half a second.
long long WholeDays(const COleDateTime& from, const COleDateTime& to) {
  const double days = static_cast<DATE>(to) - static_cast<DATE>(from);
  // Rounding to seconds first absorbs floating-point error: 0.9999999 days becomes 86400 seconds
  // and counts as 1, while 1.5 days is cut to 1.
  return std::llround(days * 86400.0) / 86400;
}

}  // namespace

CDovoAppointmentDSMap::~CDovoAppointmentDSMap() { RemoveAll(); }

CDovoAppointmentDrawStruct* CDovoAppointmentDSMap::CreateDrawStruct() const { return new CDovoAppointmentDrawStruct; }

void CDovoAppointmentDSMap::Add(const COleDateTime& day, const CRect& rect) {
  if (CDovoAppointmentDrawStruct* covering = Find(day)) {
    covering->rect = rect;
    return;
  }
  int border = CDovoAppointmentDrawStruct::BorderStart;
  if (!intervals.IsEmpty()) {
    XDateInterval& last = intervals[intervals.GetSize() - 1];
    CDovoAppointmentDrawStruct* lastStruct = last.drawStruct;
    if (concatenate && last.finish < day && WholeDays(last.finish, day) <= 1 && lastStruct->rect.top == rect.top &&
        lastStruct->rect.bottom == rect.bottom) {
      lastStruct->rect.UnionRect(lastStruct->rect, rect);
      lastStruct->border |= CDovoAppointmentDrawStruct::BorderFinish;
      last.finish = day;
      return;
    }
    // The appointment now ends in the new part, so the finish mark moves there from the old last
    // part.
    lastStruct->border &= ~CDovoAppointmentDrawStruct::BorderFinish;
    border = CDovoAppointmentDrawStruct::BorderFinish;
  }
  XDateInterval interval;
  interval.start = day;
  interval.finish = day;
  interval.drawStruct = CreateDrawStruct();
  interval.drawStruct->rect = rect;
  interval.drawStruct->border = border;
  intervals.Add(interval);
}

CDovoAppointmentDrawStruct* CDovoAppointmentDSMap::Find(const COleDateTime& day) const {
  for (INT_PTR i = 0; i < intervals.GetSize(); ++i) {
    if (intervals[i].start <= day && day <= intervals[i].finish) return intervals[i].drawStruct;
  }
  return nullptr;
}

CDovoAppointmentDrawStruct* CDovoAppointmentDSMap::HitTest(CPoint point) const {
  for (INT_PTR i = 0; i < intervals.GetSize(); ++i) {
    CDovoAppointmentDrawStruct* part = intervals[i].drawStruct;
    if (part->visible && part->rect.PtInRect(point)) return part;
  }
  return nullptr;
}

CRect CDovoAppointmentDSMap::GetVisibleRect(BOOL bFirst) const {
  const INT_PTR count = intervals.GetSize();
  for (INT_PTR n = 0; n < count; ++n) {
    const CDovoAppointmentDrawStruct* part = intervals[bFirst ? n : count - 1 - n].drawStruct;
    if (part->visible) return part->rect;
  }
  return CRect(0, 0, 0, 0);
}

void CDovoAppointmentDSMap::RemoveAll() {
  // The array holds plain pointers and would not free the structs itself.
  for (INT_PTR i = 0; i < intervals.GetSize(); ++i) delete intervals[i].drawStruct;
  intervals.RemoveAll();
}
