#pragma once
#include <afxdisp.h>
#include <afxtempl.h>

class CDovoAppointment;

// Where a planner files, re-files, removes and looks up its appointments.
class CDovoAppointmentBaseStorage : public CObject {
  DECLARE_DYNAMIC(CDovoAppointmentBaseStorage)

 public:
  // Files the appointment, which the storage owns from now on.
  virtual BOOL AddAppointment(CDovoAppointment* appointment) = 0;
  // Re-files an appointment whose times changed; a zero oldStart means it is
  // filed under its current start. force files it even when not found.
  virtual BOOL UpdateAppointment(CDovoAppointment* appointment, const COleDateTime& oldStart, BOOL force) = 0;
  virtual BOOL RemoveAppointment(CDovoAppointment* appointment) = 0;
  virtual BOOL RemoveAllAppointments() = 0;
  // Empties result and fills it with what the days from `from` to `to` show,
  // in the planner's order; occurrences in it are the caller's.
  virtual void QueryRange(CArray<CDovoAppointment*, CDovoAppointment*>& result, const COleDateTime& from,
                          const COleDateTime& to) = 0;
  // Appends every appointment and every master, unsorted.
  virtual void CollectAll(CArray<CDovoAppointment*, CDovoAppointment*>& result) = 0;
  virtual BOOL IsEmpty() const = 0;
  virtual CDovoAppointment* FindRecurringMaster(DWORD recurrenceID) const = 0;
};
