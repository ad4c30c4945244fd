/*
 * Shared helpers for appointment storage tests: dates in May 2024, ready-made plain and recurring
 * appointments, and a range query reduced to a list of descriptions. A test builds appointments,
 * gives them to a storage and compares what Query returns with a Names list.
 */
#pragma once
#include <afxdisp.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/planner/model/CDovoAppointment.h"
#include "ui/planner/model/CDovoAppointmentBaseStorage.h"
#include "ui/planner/model/CDovoRecurrence.h"
#include "ui/planner/model/CDovoRecurrenceRuleDaily.h"

namespace planner_storage {

inline COleDateTime May(int day, int hour = 0, int minute = 0, int second = 0) {
  return COleDateTime(2024, 5, day, hour, minute, second);
}

// A plain appointment the caller hands to a storage.
inline CDovoAppointment* Plain(const wchar_t* description, const COleDateTime& start, const COleDateTime& finish,
                               BOOL allDay = FALSE) {
  // Allocated with new and returned raw, so the caller owns it until a storage takes it.
  auto* appointment = new CDovoAppointment;
  appointment->SetDescription(description);
  appointment->SetAllDay(allDay);
  appointment->SetInterval(start, finish);
  return appointment;
}

// A daily series from 1 May, 09:00 to 10:00, under recurrence ID id.
inline CDovoAppointment* DailySeries(const wchar_t* description, DWORD id) {
  CDovoRecurrenceRuleDaily rule;
  rule.SetDateStart(May(1));
  rule.SetTimeStart(COleDateTimeSpan(0, 9, 0, 0));
  rule.SetTimeFinish(COleDateTimeSpan(0, 10, 0, 0));
  auto recurrence = std::make_unique<CDovoRecurrence>();
  recurrence->SetRule(&rule);
  auto* master = new CDovoAppointment;
  master->SetDescription(description);
  // release gives up the unique_ptr's hold, so the recurrence is not deleted when this function
  // returns.
  master->SetRecurrence(recurrence.release());
  master->SetRecurrenceID(id);
  return master;
}

// Descriptions of what a range query answers; occurrences in it are freed.
inline std::vector<std::string> Query(CDovoAppointmentBaseStorage& storage, const COleDateTime& from,
                                      const COleDateTime& to) {
  CArray<CDovoAppointment*, CDovoAppointment*> result;
  storage.QueryRange(result, from, to);
  std::vector<std::string> descriptions;
  for (INT_PTR i = 0; i < result.GetSize(); ++i) {
    // The text is copied out first, because the next line may delete the appointment. Only
    // recurrence clones are deleted; other results still belong to the storage.
    descriptions.emplace_back(CStringA(result[i]->GetDescription()).GetString());
    if (result[i]->IsRecurrenceClone()) delete result[i];
  }
  return descriptions;
}

using Names = std::vector<std::string>;

}  // namespace planner_storage
