/*
 * Answers which hour and minute the planner's working day and its selectable range begin and end
 * at. The working-time getters ask GetResourceWorkingHours first and fall back to the planner's
 * own H.MM values when it returns null. The selection getters then limit that result by the hours
 * the view shows. Nothing is cached, so a change of resource or settings shows up in the next
 * call.
 */
#include <algorithm>
#include <cmath>

#include "ui/planner/CDovoPlannerManagerCtrl.h"
#include "ui/planner/model/CDovoAppointmentBaseMultiStorage.h"
#include "ui/planner/model/CDovoPlannerResourceInfo.h"

namespace {

// Hours are kept as H.MM: the fraction times 100 is the minute.
int HourOf(double value) { return static_cast<int>(value); }
// Adding 0.05 absorbs binary rounding before the cast: 9.2 yields about 19.9999 and still gives
// 20, not 19.
int MinuteOf(double value) { return static_cast<int>((value - std::floor(value)) * 100.0 + 0.05); }

bool IsSet(const COleDateTime& time) { return static_cast<DATE>(time) != 0.0; }

}  // namespace

// Null means "use the planner's hours". Both resource times must be set and in ascending order.
// The static_cast relies on the storageIsMulti test before it.
const CDovoPlannerResourceInfo* CDovoPlannerManagerCtrl::GetResourceWorkingHours(BOOL bGlobal) const {
  if (bGlobal || !storageIsMulti) return nullptr;
  const auto* multi = static_cast<const CDovoAppointmentBaseMultiStorage*>(storage);
  const auto* info = dynamic_cast<const CDovoPlannerResourceInfo*>(multi->GetResourceInfo(GetCurrentResourceID()));
  if (info == nullptr) return nullptr;
  const COleDateTime start = info->GetWorkStart();
  const COleDateTime finish = info->GetWorkFinish();
  return IsSet(start) && IsSet(finish) && start < finish ? info : nullptr;
}

int CDovoPlannerManagerCtrl::GetFirstWorkingHour(BOOL bGlobal) const {
  const CDovoPlannerResourceInfo* own = GetResourceWorkingHours(bGlobal);
  return own != nullptr ? own->GetWorkStart().GetHour() : HourOf(firstWorkingHour);
}

int CDovoPlannerManagerCtrl::GetFirstWorkingMinute(BOOL bGlobal) const {
  const CDovoPlannerResourceInfo* own = GetResourceWorkingHours(bGlobal);
  return own != nullptr ? own->GetWorkStart().GetMinute() : MinuteOf(firstWorkingHour);
}

int CDovoPlannerManagerCtrl::GetLastWorkingHour(BOOL bGlobal) const {
  const CDovoPlannerResourceInfo* own = GetResourceWorkingHours(bGlobal);
  return own != nullptr ? own->GetWorkFinish().GetHour() : HourOf(lastWorkingHour);
}

int CDovoPlannerManagerCtrl::GetLastWorkingMinute(BOOL bGlobal) const {
  const CDovoPlannerResourceInfo* own = GetResourceWorkingHours(bGlobal);
  return own != nullptr ? own->GetWorkFinish().GetMinute() : MinuteOf(lastWorkingHour);
}

int CDovoPlannerManagerCtrl::GetFirstSelectionHour() const {
  return std::max(GetFirstWorkingHour(), HourOf(firstViewHour));
}

// Makes the same comparison as GetFirstSelectionHour, so hour and minute share a source: work from
// 7.30 in a view from 9.00 gives 9:00.
int CDovoPlannerManagerCtrl::GetFirstSelectionMinute() const {
  return GetFirstWorkingHour() < HourOf(firstViewHour) ? MinuteOf(firstViewHour) : GetFirstWorkingMinute();
}

int CDovoPlannerManagerCtrl::GetLastSelectionHour() const {
  return GetLastWorkingHour() > HourOf(lastViewHour) ? HourOf(lastViewHour) + 1 : GetLastWorkingHour();
}

int CDovoPlannerManagerCtrl::GetLastSelectionMinute() const {
  return GetLastWorkingHour() > HourOf(lastViewHour) ? MinuteOf(lastViewHour) : GetLastWorkingMinute();
}
