#pragma once
#include "ui/planner/model/CDovoRecurrenceBaseRule.h"

// Chosen days of every span-th week, weeks starting on Monday.
class CDovoRecurrenceRuleWeekly : public CDovoRecurrenceBaseRule {
  DECLARE_SERIAL(CDovoRecurrenceRuleWeekly)

 public:
  // The day bits: Monday 1 up to Sunday 64.
  enum DayBit : DWORD {
    Monday = 1,
    Tuesday = 2,
    Wednesday = 4,
    Thursday = 8,
    Friday = 16,
    Saturday = 32,
    Sunday = 64,
  };

  CDovoRecurrenceRuleWeekly() = default;

  void Serialize(CArchive& ar) override;
  void GetProperties(CDovoAppointmentPropertyList& list) const override;
  void SetProperties(const CDovoAppointmentPropertyList& list) override;
  void CorrectStart() override;
  COleDateTime GetNextEventDay(const COleDateTime& day) const override;
  COleDateTime GetOccurrenceNear(const COleDateTime& day) const override;

  DWORD GetSpan() const { return m_span; }
  // A span below 1 counts as 1: a series always moves on.
  void SetSpan(DWORD span) { m_span = span < 1 ? 1 : span; }
  DWORD GetDays() const { return m_days; }
  // Bits above Sunday are dropped; no day at all means Monday.
  void SetDays(DWORD mask);

  // COleDateTime's day number (1 Sunday) of a day bit; 0 for no single bit.
  static int BitToDayOfWeek(DWORD bit);
  // The bit of a COleDateTime day number; Monday for anything else.
  static DWORD DayOfWeekToBit(int dayOfWeek);
  DWORD GetFirstDayBit() const;
  // The next chosen day bit above bit; the first day's when none.
  DWORD GetNextDayBit(DWORD bit) const;
  DWORD GetLastDayBit() const;
  DWORD GetDayCount() const;

 private:
  // Days from the Monday of date start's week to the end of the counted series.
  LONGLONG CountedDays() const;
  // The series week, counted from date start's, that holds the last occurrence; no limit gives no end.
  LONGLONG LastWeek() const;

  DWORD m_span = 1;
  DWORD m_days = Monday;
  DWORD m_firstDay = Monday;
  DWORD m_lastDay = Monday;
  DWORD m_dayCount = 1;
};
