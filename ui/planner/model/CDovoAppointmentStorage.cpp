/*
 * Files plain appointments in m_days under their start day and repeats those ending on another day
 * in m_multiDay, while recurring masters sit in m_masters by ID. Add, update and remove try the
 * recurring side first and fall back to the day lists when it returns FALSE. QueryRange gathers
 * from all three containers and sorts the result. An appointment is found by its current start, so
 * after its start changes, UpdateAppointment needs the old one to find it. Drop deletes only while
 * m_autoDelete is set.
 */
#include "ui/planner/model/CDovoAppointmentStorage.h"

#include <cmath>

#include "ui/planner/model/AppointmentOrder.h"
#include "ui/planner/model/CDovoAppointment.h"
#include "ui/planner/model/CDovoAppointmentPropertyList.h"
#include "ui/planner/model/CDovoRecurrence.h"

IMPLEMENT_DYNCREATE(CDovoAppointmentStorage, CDovoAppointmentBaseStorage)

namespace {

// Half a second as a fraction of a day: a day has 86400 seconds, hence 172800 halves.
constexpr double kHalfSecond = 1.0 / 172800.0;

// Hours and minutes only: dates and seconds play no part.
bool SameTimes(const CDovoAppointment& a, const CDovoAppointment& b) {
  return a.GetStart().GetHour() == b.GetStart().GetHour() && a.GetStart().GetMinute() == b.GetStart().GetMinute() &&
         a.GetFinish().GetHour() == b.GetFinish().GetHour() && a.GetFinish().GetMinute() == b.GetFinish().GetMinute();
}

bool StartsLater(const CDovoAppointment& a, const CDovoAppointment& than) {
  const int hour = a.GetStart().GetHour();
  const int thanHour = than.GetStart().GetHour();
  return hour > thanHour || (hour == thanHour && a.GetStart().GetMinute() > than.GetStart().GetMinute());
}

// The days a range covers; a reversed range covers none.
int DaysToScan(const COleDateTime& from, const COleDateTime& to) {
  if (to < from) return 0;
  const double days = (to - from).GetTotalDays();
  // The half second absorbs rounding, so a span of two days computed as 1.9999999 still counts as
  // 2. Midnight on 1 May to midnight on 3 May gives 2 + 1 = 3 days, while 00:00:00 to 23:59:59 of
  // one day stays below 1 and gives 1.
  return static_cast<int>(std::trunc(days + kHalfSecond)) + 1;
}

COleDateTime Midnight(const COleDateTime& date) {
  return COleDateTime(date.GetYear(), date.GetMonth(), date.GetDay(), 0, 0, 0);
}

}  // namespace

// A virtual call from a destructor reaches this class's own RemoveAllRecurring, not an override in
// a derived class.
CDovoAppointmentStorage::~CDovoAppointmentStorage() { RemoveAllAppointments(); }

CDovoAppointmentStorage::DayKey CDovoAppointmentStorage::KeyOf(const COleDateTime& date) {
  // Pairs compare by year first, so the map runs in date order: {2024, 366} comes before {2025,
  // 1}.
  return {date.GetYear(), date.GetDayOfYear()};
}

void CDovoAppointmentStorage::Drop(CDovoAppointment* appointment) const {
  if (m_autoDelete) delete appointment;
}

BOOL CDovoAppointmentStorage::AddAppointment(CDovoAppointment* appointment) {
  if (appointment == nullptr) return FALSE;
  // TRUE for an occurrence means it was turned into an exception of its master and deleted, so the
  // caller must not use the pointer again.
  if (appointment->IsRecurrence() && AddRecurring(appointment)) return TRUE;

  std::list<CDovoAppointment*>& day = m_days[KeyOf(appointment->GetStart())];
  auto place = day.end();
  // Searched from the back to find the last entry with the same start and finish times; base()
  // points just behind it. With A 9:00-10:00 and B 9:00-11:00 filed, a new 9:00-10:00 goes between
  // A and B.
  for (auto it = day.rbegin(); it != day.rend(); ++it) {
    if (SameTimes(**it, *appointment)) {
      place = it.base();
      break;
    }
  }
  // Also reached when the match was the last entry. The list is ordered by start, so nothing later
  // is found and the place stays at the end.
  if (place == day.end()) {
    for (place = day.begin(); place != day.end(); ++place)
      if (StartsLater(**place, *appointment)) break;
  }
  day.insert(place, appointment);

  // The finish counts by its date alone, so an appointment ending at the next midnight is listed
  // here too. AppendRunningInto depends on the sort order.
  if (KeyOf(appointment->GetStart()) != KeyOf(appointment->GetFinish())) {
    m_multiDay.Add(appointment);
    SortAppointments(m_multiDay, static_cast<int>(m_multiDay.GetSize()));
  }
  return TRUE;
}

BOOL CDovoAppointmentStorage::UpdateAppointment(CDovoAppointment* appointment, const COleDateTime& oldStart,
                                                BOOL force) {
  if (appointment == nullptr) return FALSE;
  // A master ends here. An occurrence whose master cannot be found goes on and is treated as a
  // plain appointment.
  if (appointment->IsRecurrence() && UpdateRecurring(appointment, oldStart)) return TRUE;

  const BOOL autoDelete = m_autoDelete;
  // RemoveAppointment would otherwise delete the very appointment that is to be filed again.
  m_autoDelete = FALSE;
  const COleDateTime start = appointment->GetStart();
  const COleDateTime finish = appointment->GetFinish();
  // A valid oldStart of 0.0 stands for no earlier start; the appointment is then looked for under
  // its current one.
  const bool filedElsewhere = oldStart.GetStatus() != COleDateTime::valid || static_cast<DATE>(oldStart) != 0.0;
  // RemoveAppointment finds the day list from the start, so the old one is put back for the search
  // and the new interval restored before filing.
  if (filedElsewhere) appointment->SetInterval(oldStart, oldStart);
  const BOOL removed = RemoveAppointment(appointment);
  appointment->SetInterval(start, finish);
  // An appointment that was not filed is added only when force is set.
  if (removed || force) AddAppointment(appointment);
  m_autoDelete = autoDelete;
  return removed || force;
}

BOOL CDovoAppointmentStorage::RemoveAppointment(CDovoAppointment* appointment) {
  if (appointment == nullptr) return FALSE;
  if (appointment->IsRecurrence() && RemoveRecurring(appointment)) return TRUE;

  const auto day = m_days.find(KeyOf(appointment->GetStart()));
  if (day == m_days.end()) return FALSE;
  std::list<CDovoAppointment*>& list = day->second;
  auto it = list.begin();
  while (it != list.end() && *it != appointment) ++it;
  if (it == list.end()) return FALSE;
  list.erase(it);
  // No empty day list may remain, because IsEmpty tests only whether the map has entries.
  if (list.empty()) m_days.erase(day);

  // Searched whatever the current finish says: it may have changed since filing, and
  // UpdateAppointment sets it to the old start during removal.
  for (INT_PTR i = 0; i < m_multiDay.GetSize(); ++i) {
    if (m_multiDay[i] == appointment) {
      m_multiDay.RemoveAt(i);
      break;
    }
  }
  // Comes last, since the pointer may be dead afterwards.
  Drop(appointment);
  return TRUE;
}

BOOL CDovoAppointmentStorage::RemoveAllAppointments() {
  RemoveAllRecurring();
  for (auto& day : m_days)
    for (CDovoAppointment* appointment : day.second) Drop(appointment);
  m_days.clear();
  // These pointers repeat ones from the day lists, so they are cleared without a second Drop.
  m_multiDay.RemoveAll();
  return TRUE;
}

void CDovoAppointmentStorage::QueryRange(CArray<CDovoAppointment*, CDovoAppointment*>& result, const COleDateTime& from,
                                         const COleDateTime& to) {
  result.RemoveAll();
  for (const auto& master : m_masters) {
    CArray<CDovoAppointment*, CDovoAppointment*> occurrences;
    // Masters do not appear in the result themselves; their recurrence supplies the occurrences.
    if (CDovoRecurrence* recurrence = master.second->GetRecurrence()) recurrence->Query(occurrences, from, to);
    result.Append(occurrences);
  }
  const int days = DaysToScan(from, to);
  for (int i = 0; i < days; ++i) AppendDay(result, from + COleDateTimeSpan(i, 0, 0, 0));
  AppendRunningInto(result, from);
  // The sources were appended one after another, so only this sort brings them into a common
  // order.
  if (result.GetSize() > 0) SortAppointments(result, static_cast<int>(result.GetSize()));
}

void CDovoAppointmentStorage::AppendDay(CArray<CDovoAppointment*, CDovoAppointment*>& result,
                                        const COleDateTime& day) const {
  // Takes the whole day list; the time of day in the argument has no effect. The lookup uses find,
  // so a query creates no empty days.
  const auto found = m_days.find(KeyOf(day));
  if (found == m_days.end()) return;
  for (CDovoAppointment* appointment : found->second) result.Add(appointment);
}

// Those that began before the range and still run; the later ones are met
// by the day scan.
void CDovoAppointmentStorage::AppendRunningInto(CArray<CDovoAppointment*, CDovoAppointment*>& result,
                                                const COleDateTime& from) const {
  const COleDateTime firstMidnight = Midnight(from);
  const INT_PTR count = m_multiDay.GetSize();
  for (INT_PTR i = 0; i < count; ++i) {
    CDovoAppointment* appointment = m_multiDay[i];
    if (!(appointment->GetStart() < from)) {
      // The list runs by resource first: only this resource's later ones
      // are left to the day scan.
      const UINT resourceID = appointment->GetResourceID();
      while (i + 1 < count && m_multiDay[i + 1]->GetResourceID() == resourceID) ++i;
      continue;
    }
    if (appointment->GetFinish() < from) continue;
    // Matters when the range starts at midnight: 4 May 22:00 to 5 May 00:00 takes up nothing of 5
    // May and is left out, but an all-day appointment ending there is kept.
    if (appointment->GetFinish() == firstMidnight && !appointment->IsAllDay()) continue;
    result.Add(appointment);
  }
}

// Appends without clearing result, unlike QueryRange, and returns the masters themselves rather
// than occurrences.
void CDovoAppointmentStorage::CollectAll(CArray<CDovoAppointment*, CDovoAppointment*>& result) {
  for (const auto& day : m_days)
    for (CDovoAppointment* appointment : day.second) result.Add(appointment);
  for (const auto& master : m_masters) result.Add(master.second);
}

CDovoAppointment* CDovoAppointmentStorage::FindRecurringMaster(DWORD recurrenceID) const {
  const auto found = m_masters.find(recurrenceID);
  return found == m_masters.end() ? nullptr : found->second;
}

BOOL CDovoAppointmentStorage::AddRecurring(CDovoAppointment* appointment) {
  if (appointment->IsRecurrenceClone()) {
    CDovoAppointment* master = FindRecurringMaster(appointment->GetRecurrenceID());
    if (master == nullptr || master->GetRecurrence() == nullptr) {
      // Filed as a plain appointment, it must not pass for a series' day.
      appointment->RemoveRecurrence();
      return FALSE;
    }
    CDovoAppointmentPropertyList values;
    appointment->GetProperties(values);
    master->GetRecurrence()->SetException(appointment->GetRecurrenceDate(), values, FALSE);
    // The exception takes the occurrence's place, so the object is deleted even when m_autoDelete
    // is off.
    delete appointment;
    return TRUE;
  }
  DWORD id = appointment->GetRecurrenceID();
  const CDovoAppointment* holder = FindRecurringMaster(id);
  // Adding the same master again keeps its ID; only a missing ID or one held by a different master
  // is replaced.
  if (id == 0 || (holder != nullptr && holder != appointment)) {
    id = FreshRecurrenceID();
    appointment->SetRecurrenceID(id);
  } else if (id > m_lastRecurrenceID) {
    // Keeps fresh IDs above those already seen: after filing ID 7 with the count at 3, the next
    // fresh ID is 8.
    m_lastRecurrenceID = id;
  }
  m_masters[id] = appointment;
  return TRUE;
}

// Past the highest ID the count starts again from 1: 0 means no series, and
// an ID in use would file the new series over another.
DWORD CDovoAppointmentStorage::FreshRecurrenceID() {
  do {
    ++m_lastRecurrenceID;
  } while (m_lastRecurrenceID == 0 || m_masters.count(m_lastRecurrenceID) != 0);
  return m_lastRecurrenceID;
}

BOOL CDovoAppointmentStorage::UpdateRecurring(CDovoAppointment* appointment, const COleDateTime&) {
  // A master is filed by ID and not by day, so a changed start moves nothing.
  if (!appointment->IsRecurrenceClone()) return TRUE;
  CDovoAppointment* master = FindRecurringMaster(appointment->GetRecurrenceID());
  if (master == nullptr || master->GetRecurrence() == nullptr) return FALSE;
  CDovoAppointmentPropertyList values;
  appointment->GetProperties(values);
  // Rewrites the exception for this date; unlike in AddRecurring, the occurrence object is left to
  // the caller.
  master->GetRecurrence()->SetException(appointment->GetRecurrenceDate(), values, FALSE);
  return TRUE;
}

BOOL CDovoAppointmentStorage::RemoveRecurring(CDovoAppointment* appointment) {
  CDovoAppointment* master = FindRecurringMaster(appointment->GetRecurrenceID());
  if (appointment->IsRecurrenceClone()) {
    if (master == nullptr || master->GetRecurrence() == nullptr) return FALSE;
    CDovoAppointmentPropertyList values;
    appointment->GetProperties(values);
    // The last argument is TRUE here and FALSE when an occurrence is added or changed. The master
    // stays filed; only this date is affected.
    master->GetRecurrence()->SetException(appointment->GetRecurrenceDate(), values, TRUE);
    delete appointment;
    return TRUE;
  }
  // Compares pointers, so a master that merely shares the ID of a filed one cannot remove it.
  if (master != appointment) return FALSE;
  // Erased before Drop, because the ID is read from the appointment.
  m_masters.erase(appointment->GetRecurrenceID());
  Drop(appointment);
  return TRUE;
}

BOOL CDovoAppointmentStorage::RemoveAllRecurring() {
  for (const auto& master : m_masters) Drop(master.second);
  m_masters.clear();
  return TRUE;
}
