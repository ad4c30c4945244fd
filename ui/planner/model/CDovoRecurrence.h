#pragma once
#include <afxdisp.h>
#include <afxtempl.h>

#include <map>
#include <memory>
#include <utility>

#include "ui/planner/model/CDovoAppointmentPropertyList.h"

class CDovoAppointment;
class CDovoRecurrenceBaseRule;

// The rule of a recurring master and the occurrences that were deleted or
// changed, keyed by the day each stood for.
class CDovoRecurrence : public CObject {
  DECLARE_SERIAL(CDovoRecurrence)

 public:
  struct XDovoRecurrenceException {
    BOOL deleted = FALSE;
    COleDateTime start;
    COleDateTime finish;
    // What the occurrence holds that its master does not; empty when deleted.
    CDovoAppointmentPropertyList properties;
  };

  CDovoRecurrence();
  ~CDovoRecurrence() override;
  CDovoRecurrence(const CDovoRecurrence&) = delete;
  CDovoRecurrence& operator=(const CDovoRecurrence&) = delete;

  void Serialize(CArchive& ar) override;

  // The occurrences to show from `from` to `to`, new objects the caller owns:
  // those of exceptions first, then the rule's in date order.
  virtual void Query(CArray<CDovoAppointment*, CDovoAppointment*>& result, const COleDateTime& from,
                     const COleDateTime& to) const;
  // The occurrence of day, changed as its exception says; NULL when deleted.
  virtual CDovoAppointment* CreateOccurrence(const COleDateTime& day) const;

  // The master that owns this recurrence; not owned here.
  void SetAppointment(CDovoAppointment* master) { m_master = master; }
  CDovoAppointment* GetAppointment() const { return m_master; }
  CDovoRecurrenceBaseRule* GetRule() const { return m_rule.get(); }
  // Keeps a copy of the rule and drops every exception: a new series begins.
  void SetRule(const CDovoRecurrenceBaseRule* rule);

  // Records the occurrence of day, given in its current state, as deleted or
  // as changed where it differs from its master.
  void SetException(const COleDateTime& day, const CDovoAppointmentPropertyList& values, BOOL bDeleted);
  void RemoveExceptions() { m_exceptions.clear(); }
  BOOL ExceptionExists(const COleDateTime& day) const { return GetException(day) != nullptr; }
  XDovoRecurrenceException* GetException(const COleDateTime& day) const;
  int GetExceptionCount() const { return static_cast<int>(m_exceptions.size()); }

 private:
  // Days compare by status and, when valid, by value.
  using DayKey = std::pair<int, DATE>;
  static DayKey KeyOf(const COleDateTime& day);

  void AppendExceptions(CArray<CDovoAppointment*, CDovoAppointment*>& result, const COleDateTime& from,
                        const COleDateTime& to, CArray<DATE, DATE>& produced) const;
  void AppendRuleDays(CArray<CDovoAppointment*, CDovoAppointment*>& result, const COleDateTime& from,
                      const COleDateTime& to, const CArray<DATE, DATE>& produced) const;
  COleDateTime FirstRuleDay(const COleDateTime& from, const COleDateTime& to) const;

  CDovoAppointment* m_master = nullptr;
  std::unique_ptr<CDovoRecurrenceBaseRule> m_rule;
  std::map<DayKey, std::unique_ptr<XDovoRecurrenceException>> m_exceptions;
};
