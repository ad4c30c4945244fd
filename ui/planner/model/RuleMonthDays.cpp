/*
 * Shared month arithmetic for the monthly and yearly rules. PositionedDay turns a position and a
 * kind of day into a day number, ClampedDate makes a date of it, and OccurrenceNear finds a series
 * date by month distance instead of walking through the series. The rule passes in a callback that
 * gives its date in a month. The remaining functions check, store and load the six fields, in the
 * same order for properties and archives.
 */
#include "ui/planner/model/RuleMonthDays.h"

#include <algorithm>

#include "ui/planner/model/CDovoAppointmentProperty.h"
#include "ui/planner/model/CDovoAppointmentPropertyList.h"
#include "ui/planner/model/CDovoRecurrenceBaseRule.h"
#include "ui/pickers/CDovoCalendar.h"

namespace rulemonths {

namespace {

constexpr int kFriday = 5;
constexpr int kSaturday = 6;
constexpr int kSunday = 7;

int WeekdayOf(int year, int month, int day) { return ruledays::MondayFirst(COleDateTime(year, month, day, 0, 0, 0)); }

// Positions count from 0, and weekdays run from Monday 1 to Sunday 7.
int NthWeekday(int month, int year, DWORD position) {
  const int length = CDovoCalendar::DaysInMonth(month, year);
  if (position == LastPosition) {
    const int w = WeekdayOf(year, month, length);
    // A month ending on Sunday 31 steps back 7 - 5 = 2 days to Friday 29.
    return w > kFriday ? length - (w - kFriday) : length;
  }
  int day = 1;
  int w = WeekdayOf(year, month, 1);
  if (w > kFriday) {
    // A month that opens on a weekend starts counting at its first Monday: day 3 after a Saturday,
    // day 2 after a Sunday.
    day += 8 - w;
    w = 1;
  }
  int steps = static_cast<int>(position);
  if (w + steps > kFriday) {
    // Crossing a weekend moves day to that Sunday and counts the remaining steps from there. If
    // the 1st is a Thursday, position 2 gives day 4 and 1 step, so Monday the 5th.
    day += 7 - w;
    steps = steps + w - kFriday;
  }
  return day + steps;
}

int NthWeekendDay(int month, int year, DWORD position) {
  const int length = CDovoCalendar::DaysInMonth(month, year);
  if (position == LastPosition) {
    const int w = WeekdayOf(year, month, length);
    // Going back w days from a weekday reaches the Sunday before: a month ending on Wednesday 31
    // gives 28.
    return w < kSaturday ? length - w : length;
  }
  int day = 1;
  int w = WeekdayOf(year, month, 1);
  if (w < kSaturday) {
    day += kSaturday - w;
    w = kSaturday;
  }
  // Offsets from the first weekend day, indexed by position. A month that opens on a Sunday has
  // its weekend days on 1, 7, 8 and 14.
  static const int kFromSaturday[] = {0, 1, 7, 8};
  static const int kFromSunday[] = {0, 6, 7, 13};
  return day + (w == kSaturday ? kFromSaturday : kFromSunday)[position];
}

int NthNamedDay(int month, int year, DWORD position, DWORD kind) {
  // Named kinds begin at 3 for Monday, so subtracting 2 gives the Monday-first number.
  const int target = static_cast<int>(kind) - 2;
  if (position == LastPosition) {
    const int length = CDovoCalendar::DaysInMonth(month, year);
    const int w = WeekdayOf(year, month, length);
    // With Wednesday 31 as the last day, the last Friday is 31 + 5 - 3 - 7 = 26.
    return length + target - w - (w < target ? 7 : 0);
  }
  const int w = WeekdayOf(year, month, 1);
  // With the 1st on a Thursday, the second Monday is 1 + 7 + 7 + 1 - 4 = 12.
  return 1 + (target < w ? 7 : 0) + static_cast<int>(position) * 7 + target - w;
}

bool IsMonth(DWORD month) { return month >= 1 && month <= 12; }

// The k-th occurrence of a series that starts in start's month.
COleDateTime Occurrence(const COleDateTime& start, LONGLONG period, LONGLONG k, const DayInMonth& dayIn) {
  const LONGLONG index = static_cast<LONGLONG>(start.GetYear()) * 12 + start.GetMonth() - 1 + k * period;
  return dayIn(static_cast<int>(index / 12), static_cast<int>(index % 12) + 1);
}

// The number of the last occurrence on or before day; -1 when there is
// none or its day is not a valid date.
LONGLONG LastOnOrBefore(const COleDateTime& start, LONGLONG period, const COleDateTime& day, const DayInMonth& dayIn) {
  if (day.GetStatus() != COleDateTime::valid) return -1;
  const LONGLONG months =
      (static_cast<LONGLONG>(day.GetYear()) - start.GetYear()) * 12 + day.GetMonth() - start.GetMonth();
  if (months < 0) return -1;
  LONGLONG k = months / period;
  // Date start's own month gives 0 even if day is earlier in it; OccurrenceNear returns date start
  // for that.
  if (k == 0) return 0;
  const COleDateTime found = Occurrence(start, period, k, dayIn);
  if (found.GetStatus() != COleDateTime::valid) return -1;
  // Only occurrence k can fall after day: the one before lies in an earlier month.
  return found > day ? k - 1 : k;
}

}  // namespace

int PositionedDay(int month, int year, DWORD position, DWORD kind) {
  // 32 lies past the end of any month, so ClampedDate cuts it to the last day.
  if (kind == AnyDay) return position == LastPosition ? 32 : static_cast<int>(position) + 1;
  if (kind == Weekday) return NthWeekday(month, year, position);
  if (kind == WeekendDay) return NthWeekendDay(month, year, position);
  return NthNamedDay(month, year, position, kind);
}

COleDateTime ClampedDate(int year, int month, int day) {
  COleDateTime date;
  const int length = CDovoCalendar::DaysInMonth(month, year);
  // A day below 1 or a month without length gives an invalid date; SetDate returns 0 on success.
  if (day < 1 || length == 0 || date.SetDate(year, month, day < length ? day : length) != 0)
    date.SetStatus(COleDateTime::invalid);
  return date;
}

COleDateTime OccurrenceNear(const CDovoRecurrenceBaseRule& rule, LONGLONG period, const COleDateTime& day,
                            const DayInMonth& dayIn) {
  const COleDateTime& start = rule.GetDateStart();
  // A period below 1 must not reach the division in LastOnOrBefore.
  if (start.GetStatus() != COleDateTime::valid || period < 1) return start;
  LONGLONG k = LastOnOrBefore(start, period, day, dayIn);
  if (rule.GetLimitType() == CDovoRecurrenceBaseRule::LimitCount)
    k = std::min<LONGLONG>(k, static_cast<LONGLONG>(rule.GetLimitCount()) - 1);
  if (rule.GetLimitType() == CDovoRecurrenceBaseRule::LimitDate)
    k = std::min(k, LastOnOrBefore(start, period, rule.GetLimitDate(), dayIn));
  // The first occurrence is date start itself, whatever day the rule gives in its month.
  return k < 1 ? start : Occurrence(start, period, k, dayIn);
}

bool AreValid(const Fields& fields, bool yearly) {
  if (fields.type > 1 || fields.position > LastPosition || fields.kind > LastNamedDay) return false;
  // Only a yearly rule keeps months in first and sixth; a monthly one has a day number and a span
  // there, which are not checked here.
  return !yearly || (IsMonth(fields.first) && IsMonth(fields.sixth));
}

void AddProperties(const Fields& fields, CDovoAppointmentPropertyList& list) {
  const DWORD values[] = {fields.type, fields.first, fields.second, fields.position, fields.kind, fields.sixth};
  for (DWORD i = 0; i < 6; ++i)
    list.Add(CDovoRecurrenceBaseRule::PropertyFirstOwn + i, new CDovoAppointmentProperty(values[i]));
}

bool TakeProperties(Fields& fields, const CDovoAppointmentPropertyList& list, bool yearly) {
  // Values are gathered in a copy, so a refused list changes nothing; an absent property keeps its
  // current value.
  Fields taken = fields;
  DWORD* targets[] = {&taken.type, &taken.first, &taken.second, &taken.position, &taken.kind, &taken.sixth};
  for (DWORD i = 0; i < 6; ++i) {
    const CDovoAppointmentBaseProperty* prop = list.GetProperty(CDovoRecurrenceBaseRule::PropertyFirstOwn + i);
    if (prop != nullptr && prop->IsKindOf(RUNTIME_CLASS(CDovoAppointmentProperty)))
      *targets[i] = static_cast<const CDovoAppointmentProperty*>(prop)->GetDWord();
  }
  if (!AreValid(taken, yearly)) return false;
  fields = taken;
  return true;
}

void Serialize(CArchive& ar, Fields& fields, bool yearly) {
  if (ar.IsStoring()) {
    ar << fields.type << fields.first << fields.second << fields.position << fields.kind << fields.sixth;
    return;
  }
  // Reading into a local keeps fields unchanged when the check throws.
  Fields read = {};
  ar >> read.type >> read.first >> read.second >> read.position >> read.kind >> read.sixth;
  if (!AreValid(read, yearly)) AfxThrowArchiveException(CArchiveException::badIndex);
  fields = read;
}

}  // namespace rulemonths
