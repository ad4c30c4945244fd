/*
 * Works out the dates of a series that recurs every span months, on a fixed day number (type 0) or
 * on a positioned day. GetDayInMonth gives an uncut day number and rulemonths::ClampedDate cuts it
 * to the month's length, so day 31 becomes 30 in June; CorrectStart, GetNextEventDay and
 * GetOccurrenceNear all build their dates from that pair. The type also picks the field that holds
 * the span, so it has to be set before SetSpan is called.
 */
#include "ui/planner/model/CDovoRecurrenceRuleMonthly.h"

IMPLEMENT_SERIAL(CDovoRecurrenceRuleMonthly, CDovoRecurrenceBaseRule, VERSIONABLE_SCHEMA | 2)

namespace {

// The month count after (year, month), month 1 to 12.
void AddMonths(int& year, int& month, LONGLONG count) {
  // Months are numbered from year 0 with January as 0, so the year carries by division: November
  // 2024 plus 3 is 24301, which gives 2025 and month 2.
  const LONGLONG index = static_cast<LONGLONG>(year) * 12 + (month - 1) + count;
  year = static_cast<int>(index / 12);
  month = static_cast<int>(index % 12) + 1;
}

}  // namespace

void CDovoRecurrenceRuleMonthly::SetSpan(DWORD span) {
  if (span < 1) span = 1;
  (m_fields.type == 0 ? m_fields.second : m_fields.sixth) = span;
}

int CDovoRecurrenceRuleMonthly::GetDayInMonth(int month, int year) const {
  if (m_fields.type == 0) return static_cast<int>(m_fields.first);
  return rulemonths::PositionedDay(month, year, m_fields.position, m_fields.kind);
}

void CDovoRecurrenceRuleMonthly::Serialize(CArchive& ar) {
  SerializeBase(ar);
  rulemonths::Serialize(ar, m_fields, false);
  if (ar.IsLoading()) {
    // A span of 0 from an archive would make GetNextEventDay divide by zero.
    if (m_fields.second < 1) m_fields.second = 1;
    if (m_fields.sixth < 1) m_fields.sixth = 1;
    if (GetID() == 0) SetID(RuleMonthly);
  }
}

void CDovoRecurrenceRuleMonthly::GetProperties(CDovoAppointmentPropertyList& list) const {
  CDovoRecurrenceBaseRule::GetProperties(list);
  rulemonths::AddProperties(m_fields, list);
}

void CDovoRecurrenceRuleMonthly::SetProperties(const CDovoAppointmentPropertyList& list) {
  CDovoRecurrenceBaseRule::SetProperties(list);
  // The base properties stay taken even when the rule's own are refused.
  if (!rulemonths::TakeProperties(m_fields, list, false)) return;
  if (m_fields.second < 1) m_fields.second = 1;
  if (m_fields.sixth < 1) m_fields.sixth = 1;
}

void CDovoRecurrenceRuleMonthly::CorrectStart() {
  const COleDateTime& start = GetDateStart();
  int year = start.GetYear();
  int month = start.GetMonth();
  int day = GetDayInMonth(month, year);
  // The uncut day number is compared, so a start on 30 June with day 31 stays in June.
  if (day < start.GetDay()) {
    AddMonths(year, month, 1);
    day = GetDayInMonth(month, year);
  }
  const COleDateTime corrected = rulemonths::ClampedDate(year, month, day);
  if (corrected != start) SetDateStart(corrected);
}

COleDateTime CDovoRecurrenceRuleMonthly::GetNextEventDay(const COleDateTime& day) const {
  if (day < GetDateStart()) return COleDateTime();
  const DWORD span = GetSpan();
  int year = day.GetYear();
  int month = day.GetMonth();
  // Only day's month counts from here on, so with span 1 a day 31 cut to 28 February is followed
  // by 31 March.
  AddMonths(year, month, span);
  const COleDateTime next = rulemonths::ClampedDate(year, month, GetDayInMonth(month, year));
  if (GetLimitType() == LimitCount) {
    const COleDateTime& start = GetDateStart();
    // The distance in months gives next's place in the series: start in January, span 2 and next
    // in May make 4 / 2 + 1 = 3, so a count of 2 has ended.
    const LONGLONG months = (static_cast<LONGLONG>(year) - start.GetYear()) * 12 + month - start.GetMonth();
    if (static_cast<LONGLONG>(GetLimitCount()) < months / span + 1) return COleDateTime();
  }
  if (GetLimitType() == LimitDate && GetLimitDate() < next) return COleDateTime();
  return next;
}

COleDateTime CDovoRecurrenceRuleMonthly::GetOccurrenceNear(const COleDateTime& day) const {
  return rulemonths::OccurrenceNear(*this, static_cast<LONGLONG>(GetSpan()), day, [this](int year, int month) {
    return rulemonths::ClampedDate(year, month, GetDayInMonth(month, year));
  });
}
