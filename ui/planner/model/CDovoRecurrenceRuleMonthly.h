#pragma once
#include "ui/planner/model/CDovoRecurrenceBaseRule.h"
#include "ui/planner/model/RuleMonthDays.h"

// A day number, or a position and kind of day, every span months.
class CDovoRecurrenceRuleMonthly : public CDovoRecurrenceBaseRule {
  DECLARE_SERIAL(CDovoRecurrenceRuleMonthly)

 public:
  CDovoRecurrenceRuleMonthly() = default;

  void Serialize(CArchive& ar) override;
  void GetProperties(CDovoAppointmentPropertyList& list) const override;
  // Leaves the rule's own fields as they are when the list would make a bad rule.
  void SetProperties(const CDovoAppointmentPropertyList& list) override;
  void CorrectStart() override;
  COleDateTime GetNextEventDay(const COleDateTime& day) const override;
  COleDateTime GetOccurrenceNear(const COleDateTime& day) const override;

  // The occurrence's day number in the month, before clamping to its length.
  int GetDayInMonth(int month, int year) const;

  // Setters leave a field as it is when the value is out of range.
  DWORD GetType() const { return m_fields.type; }
  void SetType(DWORD type) {
    if (type <= 1) m_fields.type = type;
  }
  DWORD GetDay() const { return m_fields.first; }
  void SetDay(DWORD day) { m_fields.first = day; }
  // The span of the current type; below 1 counts as 1.
  DWORD GetSpan() const { return m_fields.type == 0 ? m_fields.second : m_fields.sixth; }
  void SetSpan(DWORD span);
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
