#pragma once
#include <list>
#include <map>
#include <utility>

#include "ui/planner/model/CDovoAppointmentBaseStorage.h"

// Appointments filed under the day they start, those that run past their
// day also in a sorted list, and recurring masters apart by recurrence ID.
class CDovoAppointmentStorage : public CDovoAppointmentBaseStorage {
  DECLARE_DYNCREATE(CDovoAppointmentStorage)

 public:
  CDovoAppointmentStorage() = default;
  ~CDovoAppointmentStorage() override;
  CDovoAppointmentStorage(const CDovoAppointmentStorage&) = delete;
  CDovoAppointmentStorage& operator=(const CDovoAppointmentStorage&) = delete;

  BOOL AddAppointment(CDovoAppointment* appointment) override;
  BOOL UpdateAppointment(CDovoAppointment* appointment, const COleDateTime& oldStart, BOOL force) override;
  BOOL RemoveAppointment(CDovoAppointment* appointment) override;
  BOOL RemoveAllAppointments() override;
  void QueryRange(CArray<CDovoAppointment*, CDovoAppointment*>& result, const COleDateTime& from,
                  const COleDateTime& to) override;
  void CollectAll(CArray<CDovoAppointment*, CDovoAppointment*>& result) override;
  BOOL IsEmpty() const override { return m_days.empty(); }
  CDovoAppointment* FindRecurringMaster(DWORD recurrenceID) const override;

  // A master is filed under its recurrence ID, a fresh one when it has none
  // or another series holds it; an occurrence becomes an exception of its
  // master. FALSE when an occurrence has no master here.
  virtual BOOL AddRecurring(CDovoAppointment* appointment);
  virtual BOOL UpdateRecurring(CDovoAppointment* appointment, const COleDateTime& oldStart);
  // FALSE, deleting nothing, for an occurrence without master or a master
  // not filed here.
  virtual BOOL RemoveRecurring(CDovoAppointment* appointment);
  virtual BOOL RemoveAllRecurring();

 private:
  // Year and day of the year of a date.
  using DayKey = std::pair<int, int>;
  static DayKey KeyOf(const COleDateTime& date);

  void Drop(CDovoAppointment* appointment) const;
  DWORD FreshRecurrenceID();
  void AppendDay(CArray<CDovoAppointment*, CDovoAppointment*>& result, const COleDateTime& day) const;
  void AppendRunningInto(CArray<CDovoAppointment*, CDovoAppointment*>& result, const COleDateTime& from) const;

  // While set, the storage owns what it files and deletes what it drops.
  BOOL m_autoDelete = TRUE;
  // Ordered by start time of day; the same times keep the order of adding.
  std::map<DayKey, std::list<CDovoAppointment*>> m_days;
  CArray<CDovoAppointment*, CDovoAppointment*> m_multiDay;
  // The highest ID given out or seen; lowered only when the count wraps.
  DWORD m_lastRecurrenceID = 0;
  std::map<DWORD, CDovoAppointment*> m_masters;
};
