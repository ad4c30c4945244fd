#include <algorithm>
#include <cmath>

#include "ui/planner/CDovoPlannerManagerCtrl.h"

namespace {

// Hours are kept as H.MM: the fraction times 100 is the minute.
int HourOf(double value) { return static_cast<int>(value); }
int MinuteOf(double value) { return static_cast<int>((value - std::floor(value)) * 100.0 + 0.05); }

}  // namespace

int CDovoPlannerManagerCtrl::GetFirstWorkingHour(BOOL /*bGlobal*/) const { return HourOf(firstWorkingHour); }

int CDovoPlannerManagerCtrl::GetFirstWorkingMinute(BOOL /*bGlobal*/) const { return MinuteOf(firstWorkingHour); }

int CDovoPlannerManagerCtrl::GetLastWorkingHour(BOOL /*bGlobal*/) const { return HourOf(lastWorkingHour); }

int CDovoPlannerManagerCtrl::GetLastWorkingMinute(BOOL /*bGlobal*/) const { return MinuteOf(lastWorkingHour); }

int CDovoPlannerManagerCtrl::GetFirstSelectionHour() const {
  return std::max(GetFirstWorkingHour(), HourOf(firstViewHour));
}

int CDovoPlannerManagerCtrl::GetFirstSelectionMinute() const {
  return GetFirstWorkingHour() < HourOf(firstViewHour) ? MinuteOf(firstViewHour) : GetFirstWorkingMinute();
}

int CDovoPlannerManagerCtrl::GetLastSelectionHour() const {
  return GetLastWorkingHour() > HourOf(lastViewHour) ? HourOf(lastViewHour) + 1 : GetLastWorkingHour();
}

int CDovoPlannerManagerCtrl::GetLastSelectionMinute() const {
  return GetLastWorkingHour() > HourOf(lastViewHour) ? MinuteOf(lastViewHour) : GetLastWorkingMinute();
}
