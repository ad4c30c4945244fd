#pragma once
#include "ui/planner/model/CDovoRecurrenceBaseRule.h"

// Every span days, or every weekday from Monday to Friday.
class CDovoRecurrenceRuleDaily : public CDovoRecurrenceBaseRule {
  DECLARE_SERIAL(CDovoRecurrenceRuleDaily)

 public:
  enum DailyType : DWORD { EverySpanDays = 0, EveryWeekday = 1 };

  CDovoRecurrenceRuleDaily() = default;

  void Serialize(CArchive& ar) override;
  void GetProperties(CDovoAppointmentPropertyList& list) const override;
  void SetProperties(const CDovoAppointmentPropertyList& list) override;
  void CorrectStart() override;
  COleDateTime GetNextEventDay(const COleDateTime& day) const override;
  COleDateTime GetOccurrenceNear(const COleDateTime& day) const override;

  DWORD GetType() const { return m_type; }
  void SetType(DWORD type) { m_type = type; }
  DWORD GetSpan() const { return m_span; }
  // A span below 1 counts as 1: a series always moves on.
  void SetSpan(DWORD span) { m_span = span < 1 ? 1 : span; }

 private:
  BOOL IsPastLimit(const COleDateTime& day) const;
  // The last occurrence's steps of span days from date start, or its week
  // after date start's for every weekday; no limit gives no end.
  LONGLONG LastStep() const;
  LONGLONG LastWeekdayWeek() const;

  DWORD m_type = EverySpanDays;
  DWORD m_span = 1;
};
