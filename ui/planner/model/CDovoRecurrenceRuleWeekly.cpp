/*
 * Works out a series on chosen weekdays of every span-th week, with the days held as a bit mask
 * and the weeks counted from the Monday of date start's week. SetDays derives the first day, last
 * day and day count from the mask, and the date methods rely on these stored values, so the mask
 * has to change through it. A count limit is turned into a length in days by CountedDays, while a
 * limit date is compared directly and is itself still allowed. GetNextEventDay returns a default
 * COleDateTime when no further day exists.
 */
#include "ui/planner/model/CDovoRecurrenceRuleWeekly.h"

#include <algorithm>
#include <climits>

#include "ui/planner/model/CDovoAppointmentProperty.h"
#include "ui/planner/model/CDovoAppointmentPropertyList.h"

IMPLEMENT_SERIAL(CDovoRecurrenceRuleWeekly, CDovoRecurrenceBaseRule, VERSIONABLE_SCHEMA | 2)

using ruledays::AddDays;
using ruledays::MondayFirst;
using ruledays::MondayOnOrBefore;
using ruledays::WholeDaysBetween;

namespace {

constexpr DWORD kAllDays = 0x7F;

// The bit's place in a Monday-first week: bit 4 is reached after two shifts and gives 3.
int MondayFirstOfBit(DWORD bit) {
  int position = 1;
  for (DWORD probe = 1; probe < bit && probe <= 64; probe <<= 1) ++position;
  return position;
}

}  // namespace

void CDovoRecurrenceRuleWeekly::SetDays(DWORD mask) {
  mask &= kAllDays;
  // An empty mask would leave a day count of 0, by which CountedDays divides.
  if (mask == 0) mask = Monday;
  m_days = mask;
  // These three read m_days, so it must be stored first.
  m_firstDay = GetFirstDayBit();
  m_lastDay = GetLastDayBit();
  m_dayCount = GetDayCount();
}

int CDovoRecurrenceRuleWeekly::BitToDayOfWeek(DWORD bit) {
  switch (bit) {
    case Monday:
      return 2;
    case Tuesday:
      return 3;
    case Wednesday:
      return 4;
    case Thursday:
      return 5;
    case Friday:
      return 6;
    case Saturday:
      return 7;
    case Sunday:
      return 1;
    default:
      return 0;
  }
}

DWORD CDovoRecurrenceRuleWeekly::DayOfWeekToBit(int dayOfWeek) {
  switch (dayOfWeek) {
    case 1:
      return Sunday;
    case 3:
      return Tuesday;
    case 4:
      return Wednesday;
    case 5:
      return Thursday;
    case 6:
      return Friday;
    case 7:
      return Saturday;
    default:
      return Monday;
  }
}

DWORD CDovoRecurrenceRuleWeekly::GetFirstDayBit() const {
  for (DWORD bit = Monday; bit <= Sunday; bit <<= 1) {
    if (m_days & bit) return bit;
  }
  return Monday;
}

DWORD CDovoRecurrenceRuleWeekly::GetNextDayBit(DWORD bit) const {
  // The test for 0 ends the loop once a high bit is shifted out; 0 would pass the Sunday test
  // forever.
  for (DWORD next = bit << 1; next <= Sunday && next != 0; next <<= 1) {
    if (m_days & next) return next;
  }
  return Monday;
}

DWORD CDovoRecurrenceRuleWeekly::GetLastDayBit() const {
  DWORD last = GetFirstDayBit();
  for (DWORD bit = last; bit <= Sunday; bit <<= 1) {
    if (m_days & bit) last = bit;
  }
  return last;
}

DWORD CDovoRecurrenceRuleWeekly::GetDayCount() const {
  DWORD count = 0;
  for (DWORD bit = Monday; bit <= Sunday; bit <<= 1) count += (m_days & bit) != 0;
  return count;
}

void CDovoRecurrenceRuleWeekly::Serialize(CArchive& ar) {
  SerializeBase(ar);
  if (ar.IsStoring()) {
    ar << m_span << m_days;
    return;
  }
  DWORD span = 1;
  DWORD days = Monday;
  ar >> span >> days;
  // Loading goes through the setters, which raise a zero span and rebuild the values derived from
  // the mask.
  SetSpan(span);
  SetDays(days);
  if (GetID() == 0) SetID(RuleWeekly);
}

void CDovoRecurrenceRuleWeekly::GetProperties(CDovoAppointmentPropertyList& list) const {
  CDovoRecurrenceBaseRule::GetProperties(list);
  list.Add(PropertyFirstOwn, new CDovoAppointmentProperty(m_span));
  list.Add(PropertySecondOwn, new CDovoAppointmentProperty(m_days));
}

void CDovoRecurrenceRuleWeekly::SetProperties(const CDovoAppointmentPropertyList& list) {
  CDovoRecurrenceBaseRule::SetProperties(list);
  if (const CDovoAppointmentBaseProperty* prop = list.GetProperty(PropertyFirstOwn)) {
    // A property that is absent or of another class leaves the current value.
    if (prop->IsKindOf(RUNTIME_CLASS(CDovoAppointmentProperty)))
      SetSpan(static_cast<const CDovoAppointmentProperty*>(prop)->GetDWord());
  }
  if (const CDovoAppointmentBaseProperty* prop = list.GetProperty(PropertySecondOwn)) {
    if (prop->IsKindOf(RUNTIME_CLASS(CDovoAppointmentProperty)))
      SetDays(static_cast<const CDovoAppointmentProperty*>(prop)->GetDWord());
  }
}

// Moves date start forward to the first chosen day of a week, not to the nearest chosen day: with
// Monday and Thursday, a Wednesday start moves 1 - 3 + 7 = 5 days to the next Monday. CountedDays
// needs this, as it counts the first week as a full one.
void CDovoRecurrenceRuleWeekly::CorrectStart() {
  const int start = MondayFirst(GetDateStart());
  const int first = MondayFirstOfBit(m_firstDay);
  if (start == first) return;
  int forward = first - start;
  if (forward < 0) forward += 7;
  SetDateStart(AddDays(GetDateStart(), forward));
}

COleDateTime CDovoRecurrenceRuleWeekly::GetNextEventDay(const COleDateTime& day) const {
  if (day < GetDateStart()) return COleDateTime();
  const int weekday = MondayFirst(day);
  COleDateTime next;
  // From the last chosen day on, the series jumps to the first chosen day span weeks later: with
  // span 2, Monday and Thursday, a Thursday leads to the Monday 14 days after its own week's
  // Monday.
  if (weekday >= MondayFirstOfBit(m_lastDay)) {
    const LONGLONG forward = static_cast<LONGLONG>(m_span) * 7 + MondayFirstOfBit(m_firstDay) - 1;
    next = MondayOnOrBefore(day) + COleDateTimeSpan(static_cast<double>(forward));
  } else {
    // Here day lies before the last chosen day, so a later chosen bit exists in the same week.
    const DWORD bit = GetNextDayBit(DayOfWeekToBit(day.GetDayOfWeek()));
    int forward = MondayFirstOfBit(bit) - weekday;
    if (forward < 0) forward += 7;
    next = AddDays(day, forward);
  }
  if (GetLimitType() == LimitCount && WholeDaysBetween(MondayOnOrBefore(GetDateStart()), next) >= CountedDays())
    return COleDateTime();
  if (GetLimitType() == LimitDate && next > GetLimitDate()) return COleDateTime();
  return next;
}

// Full weeks of the count take span * 7 days each, and a remainder runs through its last chosen
// day. With span 2, Monday and Thursday and a count of 5, that is 2 * 14 + 1 = 29: the Monday at
// offset 28 is still in, the Thursday at 31 is out.
LONGLONG CDovoRecurrenceRuleWeekly::CountedDays() const {
  const LONGLONG full = GetLimitCount() / m_dayCount;
  DWORD rest = GetLimitCount() % m_dayCount;
  LONGLONG total = full * 7 * m_span;
  if (rest == 0) return total;
  int position = 1;
  for (DWORD bit = Monday; bit <= Sunday; bit <<= 1, ++position) {
    if ((m_days & bit) && --rest == 0) return total + position;
  }
  return total;
}

LONGLONG CDovoRecurrenceRuleWeekly::LastWeek() const {
  const LONGLONG period = static_cast<LONGLONG>(m_span) * 7;
  const LONGLONG first = MondayFirstOfBit(m_firstDay);
  // The week's first chosen day lies first - 1 days past its Monday.
  LONGLONG reach = LLONG_MAX;
  // The first chosen day of week w has offset w * period + first - 1, which must stay below
  // CountedDays; 29 - 1 = 28 with a period of 14 gives week 2.
  if (GetLimitType() == LimitCount) reach = CountedDays() - first;
  if (GetLimitType() == LimitDate)
    reach = WholeDaysBetween(MondayOnOrBefore(GetDateStart()), GetLimitDate()) - first + 1;
  if (reach == LLONG_MAX) return reach;
  // A negative reach is caught before dividing, because division would round it to week 0.
  return reach < 0 ? -1 : reach / period;
}

// Past the series' end the walk starts from its last week, not from its first.
COleDateTime CDovoRecurrenceRuleWeekly::GetOccurrenceNear(const COleDateTime& day) const {
  // The first chosen day of the last week of the series that begins on or before day.
  const COleDateTime firstWeek = MondayOnOrBefore(GetDateStart());
  const LONGLONG period = static_cast<LONGLONG>(m_span) * 7;
  LONGLONG weeks = std::min(WholeDaysBetween(firstWeek, day) / period, LastWeek());
  COleDateTime nearby;
  // Steps back one series week when day comes before the first chosen day of its own week, and
  // stops at week 0.
  do {
    nearby = firstWeek + COleDateTimeSpan(static_cast<double>(weeks * period + MondayFirstOfBit(m_firstDay) - 1));
  } while (nearby > day && weeks-- > 0);
  // A result outside the series falls back to date start.
  if (!(nearby >= GetDateStart())) return GetDateStart();
  if (GetLimitType() == LimitCount && WholeDaysBetween(firstWeek, nearby) >= CountedDays()) return GetDateStart();
  if (GetLimitType() == LimitDate && nearby > GetLimitDate()) return GetDateStart();
  return nearby;
}
