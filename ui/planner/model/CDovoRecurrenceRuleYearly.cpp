/*
 * Works out a series with one date a year, on a fixed day number (type 0) or on a positioned day
 * of the rule's month. The day is worked out afresh for the year in question and then cut to the
 * month's length, so 29 February becomes 28 in 2025 and 29 again in 2028. The type decides which
 * field holds the month, so it has to be set before SetMonth is called.
 */
#include "ui/planner/model/CDovoRecurrenceRuleYearly.h"

IMPLEMENT_SERIAL(CDovoRecurrenceRuleYearly, CDovoRecurrenceBaseRule, VERSIONABLE_SCHEMA | 2)

void CDovoRecurrenceRuleYearly::SetMonth(DWORD month) {
  if (month < 1 || month > 12) return;
  (m_fields.type == 0 ? m_fields.first : m_fields.sixth) = month;
}

int CDovoRecurrenceRuleYearly::GetDayInYear(int year) const {
  if (m_fields.type == 0) return static_cast<int>(m_fields.second);
  return rulemonths::PositionedDay(static_cast<int>(GetMonth()), year, m_fields.position, m_fields.kind);
}

void CDovoRecurrenceRuleYearly::Serialize(CArchive& ar) {
  SerializeBase(ar);
  // The true flag has both month fields checked, and a bad archive throws.
  rulemonths::Serialize(ar, m_fields, true);
  if (ar.IsLoading() && GetID() == 0) SetID(RuleYearly);
}

void CDovoRecurrenceRuleYearly::GetProperties(CDovoAppointmentPropertyList& list) const {
  CDovoRecurrenceBaseRule::GetProperties(list);
  rulemonths::AddProperties(m_fields, list);
}

void CDovoRecurrenceRuleYearly::SetProperties(const CDovoAppointmentPropertyList& list) {
  CDovoRecurrenceBaseRule::SetProperties(list);
  // A refused list leaves m_fields untouched, so the result needs no check.
  rulemonths::TakeProperties(m_fields, list, true);
}

void CDovoRecurrenceRuleYearly::CorrectStart() {
  const COleDateTime& start = GetDateStart();
  const int month = static_cast<int>(GetMonth());
  int year = start.GetYear();
  COleDateTime corrected = rulemonths::ClampedDate(year, month, GetDayInYear(year));
  // This year's date has already passed, so the series begins next year.
  if (corrected < start) {
    ++year;
    corrected = rulemonths::ClampedDate(year, month, GetDayInYear(year));
  }
  if (corrected != start) SetDateStart(corrected);
}

COleDateTime CDovoRecurrenceRuleYearly::GetNextEventDay(const COleDateTime& day) const {
  if (day < GetDateStart()) return COleDateTime();
  const int year = day.GetYear() + 1;
  const COleDateTime next = rulemonths::ClampedDate(year, static_cast<int>(GetMonth()), GetDayInYear(year));
  // The year's place in the series is its distance from the start year plus 1: with a start in
  // 2022 and a count of 3, 2024 is the last and 2025 gives 4.
  if (GetLimitType() == LimitCount &&
      static_cast<LONGLONG>(GetLimitCount()) < static_cast<LONGLONG>(year) - GetDateStart().GetYear() + 1)
    return COleDateTime();
  if (GetLimitType() == LimitDate && GetLimitDate() < next) return COleDateTime();
  return next;
}

COleDateTime CDovoRecurrenceRuleYearly::GetOccurrenceNear(const COleDateTime& day) const {
  // A period of 12 months visits one month a year; the callback ignores that month and uses the
  // rule's own.
  return rulemonths::OccurrenceNear(*this, 12, day, [this](int year, int) {
    return rulemonths::ClampedDate(year, static_cast<int>(GetMonth()), GetDayInYear(year));
  });
}
