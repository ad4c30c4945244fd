/*
 * Defines one order for appointments and sorts pointer arrays by it with an iterative quicksort.
 * CompareAppointments goes from key to key and stops at the first that differs. SortAppointments
 * tests its result against exactly -1, so the comparison must never return another negative
 * number.
 */
#include "ui/planner/model/AppointmentOrder.h"

#include <cwctype>

#include "ui/planner/model/CDovoAppointment.h"
#include "ui/planner/model/PlannerDates.h"

namespace {

int Sign(int value) { return (value > 0) - (value < 0); }

BOOL IsLong(const CDovoAppointment& appointment) { return appointment.IsAllDay() || appointment.IsMultiDay(); }

// Descriptions whose first letters match apart from case are compared with case, others without.
// So "Apple" comes before "apple", while "apple" still comes before "Bob".
int CompareDescriptions(const CString& a, const CString& b) {
  if (!a.IsEmpty() && !b.IsEmpty() && std::towupper(a[0]) == std::towupper(b[0])) return Sign(wcscmp(a, b));
  return Sign(_wcsicmp(a, b));
}

// Room for the pending ranges: the shorter half is always done first, so
// they never exceed log2 of the largest count plus one.
constexpr int kPendingRanges = 2048;

struct Range {
  int low;
  int high;
};

}  // namespace

int CompareAppointments(const CDovoAppointment* a, const CDovoAppointment* b) {
  if (a == b) return 0;
  if (a->GetResourceID() != b->GetResourceID()) return a->GetResourceID() < b->GetResourceID() ? -1 : 1;

  // On a shared start day the kind outranks the hour: a two-day appointment from 14:00 comes
  // before a one-hour one at 9:00.
  if (IsSameDay(a->GetStart(), b->GetStart())) {
    const BOOL aLong = IsLong(*a);
    if (aLong != IsLong(*b)) return aLong ? -1 : 1;
  }
  if (a->GetStart() < b->GetStart()) return -1;
  if (b->GetStart() < a->GetStart()) return 1;

  const COleDateTimeSpan aDuration = a->GetDuration();
  const COleDateTimeSpan bDuration = b->GetDuration();
  // If either duration is invalid, length is left out and the description decides.
  if (aDuration.GetStatus() == COleDateTimeSpan::valid && bDuration.GetStatus() == COleDateTimeSpan::valid) {
    if (aDuration > bDuration) return -1;
    if (bDuration > aDuration) return 1;
  }
  return CompareDescriptions(a->GetDescription(), b->GetDescription());
}

void SortAppointments(CArray<CDovoAppointment*, CDovoAppointment*>& array, int count) {
  if (count > array.GetSize()) count = static_cast<int>(array.GetSize());
  if (count < 2) return;
  CDovoAppointment** items = array.GetData();
  Range pending[kPendingRanges];
  int pendingCount = 0;
  pending[pendingCount++] = {0, count - 1};
  while (pendingCount > 0) {
    Range range = pending[--pendingCount];
    while (range.low < range.high) {
      const int middle = (range.low + range.high) >> 1;
      // The pivot is held by pointer, not by index, so swaps may move its slot without changing
      // what is compared.
      const CDovoAppointment* pivot = items[middle];
      int i = range.low;
      int j = range.high;
      do {
        while (CompareAppointments(items[i], pivot) == -1) ++i;
        while (CompareAppointments(pivot, items[j]) == -1) --j;
        if (i <= j) {
          if (i < j) std::swap(items[i], items[j]);
          ++i;
          --j;
        }
      } while (i <= j);
      // i tells which side is shorter. For 0 to 9 the middle is 4: if i ends at 3, the range 3 to
      // 9 is put aside and the left side is sorted first.
      if (i < middle) {
        if (i < range.high) pending[pendingCount++] = {i, range.high};
        range.high = j;
      } else {
        if (range.low < j) pending[pendingCount++] = {range.low, j};
        range.low = i;
      }
    }
  }
}
