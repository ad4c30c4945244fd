/*
 * Gives a series that comes every m_span days or on each day from Monday to Friday, with an
 * optional end by date or count. GetNextEventDay takes one step and checks it with IsPastLimit.
 * GetOccurrenceNear jumps close to the wanted day by arithmetic, so that the base's walk stays
 * short in a long series. The weekday counting relies on a start that is itself a weekday;
 * CorrectStart moves it there, but SetDateStart does not call it.
 */
#include "ui/planner/model/CDovoRecurrenceRuleDaily.h"

#include <algorithm>
#include <climits>

#include "ui/planner/model/CDovoAppointmentProperty.h"
#include "ui/planner/model/CDovoAppointmentPropertyList.h"

IMPLEMENT_SERIAL(CDovoRecurrenceRuleDaily, CDovoRecurrenceBaseRule, VERSIONABLE_SCHEMA | 2)

using ruledays::AddDays;
using ruledays::MondayFirst;
using ruledays::WholeDaysBetween;

namespace {

constexpr int kSaturday = 6;
constexpr int kSunday = 7;

// The weekday on or after day.
COleDateTime SkipWeekend(const COleDateTime& day) {
  // Saturday and Sunday both lead to the following Monday.
  const int weekday = MondayFirst(day);
  if (weekday == kSunday) return AddDays(day, 1);
  if (weekday == kSaturday) return AddDays(day, 2);
  return day;
}

}  // namespace

void CDovoRecurrenceRuleDaily::Serialize(CArchive& ar) {
  SerializeBase(ar);
  if (ar.IsStoring()) {
    ar << m_type << m_span;
    return;
  }
  DWORD span = 1;
  ar >> m_type >> span;
  SetSpan(span);
  // An ID of 0 comes from an archive that did not store the kind.
  if (GetID() == 0) SetID(RuleDaily);
}

void CDovoRecurrenceRuleDaily::GetProperties(CDovoAppointmentPropertyList& list) const {
  CDovoRecurrenceBaseRule::GetProperties(list);
  list.Add(PropertyFirstOwn, new CDovoAppointmentProperty(m_type));
  list.Add(PropertySecondOwn, new CDovoAppointmentProperty(m_span));
}

void CDovoRecurrenceRuleDaily::SetProperties(const CDovoAppointmentPropertyList& list) {
  CDovoRecurrenceBaseRule::SetProperties(list);
  if (const CDovoAppointmentBaseProperty* prop = list.GetProperty(PropertyFirstOwn)) {
    if (prop->IsKindOf(RUNTIME_CLASS(CDovoAppointmentProperty)))
      m_type = static_cast<const CDovoAppointmentProperty*>(prop)->GetDWord();
  }
  if (const CDovoAppointmentBaseProperty* prop = list.GetProperty(PropertySecondOwn)) {
    if (prop->IsKindOf(RUNTIME_CLASS(CDovoAppointmentProperty)))
      SetSpan(static_cast<const CDovoAppointmentProperty*>(prop)->GetDWord());
  }
}

void CDovoRecurrenceRuleDaily::CorrectStart() {
  if (m_type == EveryWeekday) SetDateStart(SkipWeekend(GetDateStart()));
}

COleDateTime CDovoRecurrenceRuleDaily::GetNextEventDay(const COleDateTime& day) const {
  if (day < GetDateStart()) return COleDateTime();
  // The step counts from day itself, so day must be an occurrence. On weekdays, Friday leads to
  // Saturday and from there to Monday.
  const COleDateTime next = m_type == EveryWeekday ? SkipWeekend(AddDays(day, 1)) : AddDays(day, m_span);
  if (IsPastLimit(next)) return COleDateTime();
  return next;
}

BOOL CDovoRecurrenceRuleDaily::IsPastLimit(const COleDateTime& day) const {
  if (GetLimitType() == LimitDate) return GetLimitDate() < day;
  if (GetLimitType() != LimitCount) return FALSE;
  if (m_type == EveryWeekday) {
    const LONGLONG days = WholeDaysBetween(GetDateStart(), day) + 1;
    const LONGLONG weeks = WholeDaysBetween(ruledays::MondayOnOrBefore(GetDateStart()), day) / 7;
    // Days counted with both ends, less two for each weekend crossed. From a Wednesday to the next
    // Tuesday there are 7 days and 1 weekend, so Tuesday is occurrence 5: a limit of 5 admits it,
    // a limit of 4 does not.
    return static_cast<LONGLONG>(GetLimitCount()) < days - 2 * weeks;
  }
  const COleDateTime last = GetDateStart() + COleDateTimeSpan(static_cast<double>(GetLimitCount()) * m_span);
  // Here last is the first day after the series: 3 occurrences every 2 days from 1 March fall on
  // 1, 3 and 5 March, and last is 7 March.
  return last <= day;
}

LONGLONG CDovoRecurrenceRuleDaily::LastStep() const {
  // Steps count from 0 at the start, so 3 occurrences end at step 2.
  if (GetLimitType() == LimitCount) return static_cast<LONGLONG>(GetLimitCount()) - 1;
  if (GetLimitType() == LimitDate)
    return static_cast<LONGLONG>(WholeDaysBetween(GetDateStart(), GetLimitDate())) / static_cast<LONGLONG>(m_span);
  return LLONG_MAX;
}

LONGLONG CDovoRecurrenceRuleDaily::LastWeekdayWeek() const {
  const COleDateTime firstMonday = ruledays::MondayOnOrBefore(GetDateStart());
  if (GetLimitType() == LimitDate) return WholeDaysBetween(firstMonday, GetLimitDate()) / 7;
  if (GetLimitType() != LimitCount) return LLONG_MAX;
  // The Monday k weeks on is occurrence 5k - o + 1, o the start's days past its Monday.
  const LONGLONG offset = WholeDaysBetween(firstMonday, GetDateStart());
  const LONGLONG reach = static_cast<LONGLONG>(GetLimitCount()) + offset - 1;
  // For a Wednesday start and 10 occurrences, reach is 10 + 2 - 1 = 11 and the result 2: that
  // Monday is occurrence 9, the next would be 14.
  return reach < 0 ? 0 : reach / 5;
}

// Past the series' end the walk starts from its last occurrence, not from
// its first.
COleDateTime CDovoRecurrenceRuleDaily::GetOccurrenceNear(const COleDateTime& day) const {
  if (m_type == EveryWeekday) {
    // The Monday of the week before day's, a weekday of the series once past its start.
    COleDateTime midnight;
    midnight.SetDate(day.GetYear(), day.GetMonth(), day.GetDay());
    const COleDateTime firstMonday = ruledays::MondayOnOrBefore(GetDateStart());
    const LONGLONG weeks = std::min<LONGLONG>(
        WholeDaysBetween(firstMonday, ruledays::MondayOnOrBefore(midnight)) / 7 - 1, LastWeekdayWeek());
    // The first Monday may lie before the start, so the start serves until a full week has passed.
    if (weeks < 1) return GetDateStart();
    const COleDateTime monday = firstMonday + COleDateTimeSpan(static_cast<double>(weeks * 7));
    if (monday > GetDateStart() && !IsPastLimit(monday)) return monday;
    return GetDateStart();
  }
  // From 1 March every 3 days, 12 March gives 11 / 3 = 3 steps, so 10 March. The division needs a
  // span other than 0.
  const LONGLONG steps = std::min(
      static_cast<LONGLONG>(WholeDaysBetween(GetDateStart(), day)) / static_cast<LONGLONG>(m_span), LastStep());
  if (steps < 1) return GetDateStart();
  const COleDateTime nearby = GetDateStart() + COleDateTimeSpan(static_cast<double>(steps * m_span));
  // GetSiblingEventDay does not check the limit of the day it starts from, so a day past the end
  // must not be returned.
  return IsPastLimit(nearby) ? GetDateStart() : nearby;
}
