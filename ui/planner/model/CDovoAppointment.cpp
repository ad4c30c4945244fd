/*
 * Holds an appointment's times, texts and recurrence role, and reads and writes them through an
 * archive. Two flags tell the roles apart: m_recurring alone marks a master, which owns its
 * recurrence, and m_occurrence with it marks an occurrence, which is stored without one.
 * SetInterval applies the all-day rule and refreshes the cached time texts; code that writes
 * m_start or m_finish directly must call UpdateTimeTexts itself. A master's times come from its
 * rule, so setting or loading a recurrence replaces them.
 */
#include "ui/planner/model/CDovoAppointment.h"

#include "ui/planner/model/CDovoRecurrence.h"
#include "ui/planner/model/CDovoRecurrenceBaseRule.h"
#include "ui/planner/model/PlannerTimeText.h"

IMPLEMENT_SERIAL(CDovoAppointment, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

// The longest description a tooltip shows.
constexpr int kToolTipDescriptionLength = 256;

COleDateTime Midnight(const COleDateTime& date) {
  COleDateTime midnight;
  // An invalid date in, or a failed conversion, gives an invalid date out.
  if (date.GetStatus() != COleDateTime::valid ||
      midnight.SetDateTime(date.GetYear(), date.GetMonth(), date.GetDay(), 0, 0, 0) != 0)
    midnight.SetStatus(COleDateTime::invalid);
  return midnight;
}

// Two invalid dates count as different: nothing is known to be kept.
bool Differs(const COleDateTime& a, const COleDateTime& b) {
  if (a.GetStatus() != b.GetStatus()) return true;
  if (a.GetStatus() != COleDateTime::valid) return true;
  return static_cast<DATE>(a) != static_cast<DATE>(b);
}

}  // namespace

// The 10 is the list's allocation block size, not a number of images.
CDovoAppointment::CDovoAppointment() : m_images(10) { Initialize(); }

// During destruction the virtual call reaches this class's DestroyEditWindow, not an override in a
// derived class.
CDovoAppointment::~CDovoAppointment() { DestroyEditWindow(); }

void CDovoAppointment::SetRecurrence(CDovoRecurrence* recurrence) {
  // Destroys the recurrence a master holds and clears its id, so the argument must be a different
  // object.
  RemoveRecurrence();
  if (recurrence == nullptr) return;
  m_recurring = TRUE;
  m_recurrence.reset(recurrence);
  m_recurrence->SetAppointment(this);
  ApplyRecurrenceRule();
}

void CDovoAppointment::ApplyRecurrenceRule() {
  if (!m_recurring || m_occurrence || !m_recurrence) return;
  CDovoRecurrenceBaseRule* rule = m_recurrence->GetRule();
  if (rule == nullptr) return;
  // The start is corrected before the dates are read, so the interval is built from the corrected
  // day.
  rule->CorrectStart();
  // Must come before SetInterval, which would cut the rule's times to midnight while the all-day
  // flag is set.
  SetAllDay(FALSE);
  SetInterval(rule->GetDateStart() + rule->GetTimeStart(), rule->GetDateStart() + rule->GetTimeFinish());
}

void CDovoAppointment::RemoveRecurrence() {
  // Reads m_occurrence before it is cleared below.
  if (!m_occurrence) m_recurrence.reset();
  m_recurring = FALSE;
  m_recurrenceID = 0;
  m_occurrence = FALSE;
  m_recurrenceDate = COleDateTime();
  m_changedOccurrence = FALSE;
}

// Leaves times, description and colours alone; Serialize reads those from the archive right after
// calling this.
void CDovoAppointment::Initialize() {
  m_selected = FALSE;
  m_allDay = FALSE;
  m_images.RemoveAll();
  m_recurring = FALSE;
  m_recurrenceID = 0;
  m_recurrenceDate = COleDateTime();
  m_occurrence = FALSE;
  m_changedOccurrence = FALSE;
  m_recurrence.reset();
  m_resourceID = 0;
}

void CDovoAppointment::SetInterval(const COleDateTime& start, const COleDateTime& finish) {
  if (!Differs(start, m_start) && !Differs(finish, m_finish)) return;
  m_start = start;
  m_finish = finish;
  // An all-day finish names the last day itself: 3rd 9:00 to 4th 17:00 becomes 3rd 0:00 to 4th
  // 0:00, which GetDuration counts as 1 + 1 = 2 days.
  if (m_allDay) {
    m_start = Midnight(m_start);
    m_finish = Midnight(m_finish);
  }
  UpdateTimeTexts();
}

void CDovoAppointment::SetAllDay(BOOL allDay) {
  if (allDay == m_allDay) return;
  m_allDay = allDay;
  // The times of day are lost here; switching all-day off again leaves both ends at midnight.
  if (m_allDay) SetInterval(Midnight(m_start), Midnight(m_finish));
}

// Measures elapsed time, not calendar days: 22:00 to 2:00 is not multi-day, and neither is an
// all-day appointment of a single day, whose ends are equal.
BOOL CDovoAppointment::IsMultiDay() const { return (m_finish - m_start).GetTotalDays() >= 1.0; }

COleDateTimeSpan CDovoAppointment::GetDuration() const {
  const COleDateTimeSpan span = m_finish - m_start;
  COleDateTimeSpan duration(span.GetTotalDays() + (m_allDay ? 1.0 : 0.0));
  // A span built from a number starts out valid, so an invalid difference has to be carried over
  // by hand.
  if (span.GetStatus() != COleDateTimeSpan::valid) duration.SetStatus(COleDateTimeSpan::invalid);
  return duration;
}

void CDovoAppointment::SetDescription(const CString& description) {
  if (description != m_description) m_description = description;
}

void CDovoAppointment::SetImages(const CList<int, int>& images) {
  // Without this check, passing the appointment's own list would empty it before the copy.
  if (&images == &m_images) return;
  m_images.RemoveAll();
  for (POSITION position = images.GetHeadPosition(); position != nullptr;) m_images.AddTail(images.GetNext(position));
}

void CDovoAppointment::UpdateTimeTexts() {
  m_startText = FormatLocaleTime(m_start, TIME_NOSECONDS, FALSE);
  m_startText.MakeLower();
  m_finishText = FormatLocaleTime(m_finish, TIME_NOSECONDS, FALSE);
  m_finishText.MakeLower();
}

CString CDovoAppointment::GetToolTipText() const {
  CString text;
  if (!m_allDay) {
    text = m_startText;
    if (m_start != m_finish) text += L"-" + m_finishText;
  }
  if (!m_description.IsEmpty()) {
    if (!text.IsEmpty()) text += L"\r\n";
    text += m_description.Left(kToolTipDescriptionLength);
  }
  return text;
}

CString CDovoAppointment::GetAccessibleValue() const {
  CString text = FormatDateRangeText(m_start, m_finish) + L".";
  if (!m_description.IsEmpty()) text += L" Subject " + m_description + L".";
  if (m_occurrence) {
    text += L" Recurring appointment.";
    if (m_changedOccurrence) text += L" Exception to recurring event.";
  }
  return text;
}

void CDovoAppointment::Serialize(CArchive& ar) {
  CObject::Serialize(ar);
  if (ar.IsStoring()) {
    // The order and widths here are the stored format; the reading half below must match them step
    // for step.
    ar << m_start << m_finish << m_description << static_cast<DWORD>(m_allDay) << m_backgroundColor << m_durationColor
       << m_foregroundColor << static_cast<DWORD>(m_recurring);
    if (m_recurring) {
      ar << m_recurrenceID << m_recurrenceDate << static_cast<DWORD>(m_occurrence);
      // An occurrence stores its changed flag where a master stores its recurrence object; a plain
      // appointment stores neither.
      if (m_occurrence)
        ar << static_cast<DWORD>(m_changedOccurrence);
      else
        ar.WriteObject(m_recurrence.get());
    }
    ar << static_cast<DWORD>(m_resourceID);
    m_images.Serialize(ar);
    return;
  }
  Initialize();
  DWORD allDay = 0;
  DWORD recurring = 0;
  ar >> m_start >> m_finish >> m_description >> allDay;
  // Initialize cleared the flag, so a stored TRUE takes effect here and cuts the times just read
  // to midnight.
  SetAllDay(allDay != 0);
  ar >> m_backgroundColor >> m_durationColor >> m_foregroundColor >> recurring;
  if (recurring != 0) ReadRecurrence(ar);
  // Every schema of this object writes the resource, whatever the workspace's version.
  DWORD resourceID = 0;
  ar >> resourceID;
  m_resourceID = resourceID;
  // The times were read straight into the members, and SetInterval may not have run since.
  UpdateTimeTexts();
  m_images.Serialize(ar);
}

void CDovoAppointment::ReadRecurrence(CArchive& ar) {
  DWORD occurrence = 0;
  ar >> m_recurrenceID >> m_recurrenceDate >> occurrence;
  m_recurring = TRUE;
  m_occurrence = occurrence != 0;
  if (m_occurrence) {
    DWORD changed = 0;
    ar >> changed;
    m_changedOccurrence = changed != 0;
    return;
  }
  // Kept aside because SetRecurrence resets the id to 0. If no recurrence object was read, the id
  // stays 0 and the appointment becomes a plain one.
  const DWORD recurrenceID = m_recurrenceID;
  std::unique_ptr<CObject> recurrence(ar.ReadOwnedObject(RUNTIME_CLASS(CDovoRecurrence)));
  SetRecurrence(static_cast<CDovoRecurrence*>(recurrence.release()));
  if (m_recurrence) m_recurrenceID = recurrenceID;
}
