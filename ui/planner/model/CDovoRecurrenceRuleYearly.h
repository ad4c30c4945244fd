#pragma once
#include "ui/planner/model/CDovoRecurrenceBaseRule.h"
#include "ui/planner/model/RuleMonthDays.h"

// A day number, or a position and kind of day, in one month of every year.
class CDovoRecurrenceRuleYearly : public CDovoRecurrenceBaseRule {
  DECLARE_SERIAL(CDovoRecurrenceRuleYearly)

 public:
  CDovoRecurrenceRuleYearly() = default;

  void Serialize(CArchive& ar) override;
  void GetProperties(CDovoAppointmentPropertyList& list) const override;
  // Leaves the rule's own fields as they are when the list would make a bad rule.
  void SetProperties(const CDovoAppointmentPropertyList& list) override;
  void CorrectStart() override;
  COleDateTime GetNextEventDay(const COleDateTime& day) const override;
  COleDateTime GetOccurrenceNear(const COleDateTime& day) const override;

  // The occurrence's day number in the rule's month of year, before clamping.
  int GetDayInYear(int year) const;

  // Setters leave a field as it is when the value is out of range.
  DWORD GetType() const { return m_fields.type; }
  void SetType(DWORD type) {
    if (type <= 1) m_fields.type = type;
  }
  // The month of the current type, 1 to 12; others are refused.
  DWORD GetMonth() const { return m_fields.type == 0 ? m_fields.first : m_fields.sixth; }
  void SetMonth(DWORD month);
  DWORD GetDay() const { return m_fields.second; }
  void SetDay(DWORD day) { m_fields.second = day; }
  DWORD GetPosition() const { return m_fields.position; }
  void SetPosition(DWORD position) {
    if (position <= rulemonths::LastPosition) m_fields.position = position;
  }
  DWORD GetDayKind() const { return m_fields.kind; }
  void SetDayKind(DWORD kind) {
    if (kind <= rulemonths::LastNamedDay) m_fields.kind = kind;
  }

 private:
  rulemonths::Fields m_fields = {0, 1, 1, 0, 0, 1};
};
