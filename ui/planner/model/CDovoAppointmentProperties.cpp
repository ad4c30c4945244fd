/*
 * Turns an appointment into a list of properties by id and back, and builds the occurrences of a
 * series on top of that. GetProperties writes the full set, while SetProperties applies whichever
 * ids the list holds and leaves the other fields alone. CreateOccurrence sends the master's values
 * through both and then moves the copy to its day. HoldsFittingValues checks a list beforehand,
 * including the value types that SetProperties does not compare.
 */
#include <memory>

#include "ui/planner/model/CDovoAppointment.h"
#include "ui/planner/model/CDovoAppointmentProperty.h"
#include "ui/planner/model/CDovoAppointmentPropertyImages.h"
#include "ui/planner/model/CDovoAppointmentPropertyList.h"

namespace {

// The value under id when the list holds one of that class.
const CDovoAppointmentProperty* ValueOf(const CDovoAppointmentPropertyList& list, DWORD id) {
  const CDovoAppointmentBaseProperty* prop = list.GetProperty(id);
  // The class is checked before the cast, so a property of another class counts as absent and the
  // field it was meant for keeps its value.
  if (prop == nullptr || !prop->IsKindOf(RUNTIME_CLASS(CDovoAppointmentProperty))) return nullptr;
  return static_cast<const CDovoAppointmentProperty*>(prop);
}

const CDovoAppointmentPropertyImages* ImagesOf(const CDovoAppointmentPropertyList& list, DWORD id) {
  const CDovoAppointmentBaseProperty* prop = list.GetProperty(id);
  if (prop == nullptr || !prop->IsKindOf(RUNTIME_CLASS(CDovoAppointmentPropertyImages))) return nullptr;
  return static_cast<const CDovoAppointmentPropertyImages*>(prop);
}

COleDateTime DayAtTimeOf(const COleDateTime& day, const COleDateTime& time) {
  COleDateTime result;
  // Takes the date from one and the clock time from the other: 10 March with 14:30 gives 10 March
  // 14:30. SetDateTime returns 0 on success; any failure or invalid input ends in a result marked
  // invalid.
  if (day.GetStatus() != COleDateTime::valid || time.GetStatus() != COleDateTime::valid ||
      result.SetDateTime(day.GetYear(), day.GetMonth(), day.GetDay(), time.GetHour(), time.GetMinute(),
                         time.GetSecond()) != 0)
    result.SetStatus(COleDateTime::invalid);
  return result;
}

// The value type of an id read as a value, VT_EMPTY for ids that are not.
VARTYPE ValueTypeOf(DWORD id) {
  switch (id) {
    case CDovoAppointment::PropertyStart:
    case CDovoAppointment::PropertyFinish:
      return VT_DATE;
    case CDovoAppointment::PropertyDescription:
      return VT_BSTR;
    case CDovoAppointment::PropertyBackgroundColor:
    case CDovoAppointment::PropertyDurationColor:
    case CDovoAppointment::PropertyForegroundColor:
      return VT_I4;
    case CDovoAppointment::PropertyAllDay:
      return VT_BOOL;
    default:
      return VT_EMPTY;
  }
}

bool Fits(DWORD id, const CDovoAppointmentBaseProperty& prop) {
  // Images come first because ValueTypeOf answers VT_EMPTY for their id, and the test below would
  // then let any class through.
  if (id == CDovoAppointment::PropertyImages) return prop.IsKindOf(RUNTIME_CLASS(CDovoAppointmentPropertyImages));
  const VARTYPE type = ValueTypeOf(id);
  // Ids without a known value type are accepted, so a derived class can add its own to the list.
  if (type == VT_EMPTY) return true;
  return prop.IsKindOf(RUNTIME_CLASS(CDovoAppointmentProperty)) &&
         static_cast<const CDovoAppointmentProperty&>(prop).GetType() == type;
}

}  // namespace

BOOL CDovoAppointment::HoldsFittingValues(const CDovoAppointmentPropertyList& list) {
  for (POSITION position = list.GetStartPosition(); position != nullptr;) {
    DWORD id = 0;
    CDovoAppointmentBaseProperty* prop = nullptr;
    list.GetNextProperty(position, id, prop);
    // An entry without a property is passed over, not counted as a misfit.
    if (prop != nullptr && !Fits(id, *prop)) return FALSE;
  }
  return TRUE;
}

void CDovoAppointment::GetProperties(CDovoAppointmentPropertyList& list) const {
  list.RemoveAll();
  list.Add(PropertyStart, new CDovoAppointmentProperty(m_start));
  list.Add(PropertyFinish, new CDovoAppointmentProperty(m_finish));
  list.Add(PropertyDescription, new CDovoAppointmentProperty(m_description));
  list.Add(PropertyBackgroundColor, new CDovoAppointmentProperty(static_cast<DWORD>(m_backgroundColor)));
  list.Add(PropertyDurationColor, new CDovoAppointmentProperty(static_cast<DWORD>(m_durationColor)));
  list.Add(PropertyForegroundColor, new CDovoAppointmentProperty(static_cast<DWORD>(m_foregroundColor)));
  list.Add(PropertyImages, new CDovoAppointmentPropertyImages(m_images));
  list.Add(PropertyAllDay, new CDovoAppointmentProperty(m_allDay));
}

void CDovoAppointment::SetProperties(const CDovoAppointmentPropertyList& list) {
  // Leaves before the end, so an empty list does not mark an occurrence as changed.
  if (list.GetCount() == 0) return;
  const CDovoAppointmentProperty* start = ValueOf(list, PropertyStart);
  const CDovoAppointmentProperty* finish = ValueOf(list, PropertyFinish);
  if (start != nullptr) m_start = start->GetDate();
  if (finish != nullptr) m_finish = finish->GetDate();
  if (const CDovoAppointmentProperty* allDay = ValueOf(list, PropertyAllDay)) SetAllDay(allDay->GetBool());
  // The texts are refreshed once, after both times and the all-day flag are in place.
  if (start != nullptr || finish != nullptr) UpdateTimeTexts();
  if (const CDovoAppointmentProperty* description = ValueOf(list, PropertyDescription))
    m_description = description->GetString();
  if (const CDovoAppointmentProperty* color = ValueOf(list, PropertyBackgroundColor))
    m_backgroundColor = color->GetDWord();
  if (const CDovoAppointmentProperty* color = ValueOf(list, PropertyDurationColor)) m_durationColor = color->GetDWord();
  if (const CDovoAppointmentProperty* color = ValueOf(list, PropertyForegroundColor))
    m_foregroundColor = color->GetDWord();
  if (const CDovoAppointmentPropertyImages* images = ImagesOf(list, PropertyImages)) images->GetImages(m_images);
  // Any non-empty list marks the occurrence as changed, even if its values equal the present ones.
  if (m_occurrence) m_changedOccurrence = TRUE;
}

CDovoAppointment* CDovoAppointment::CreateOccurrence(const CDovoAppointment* master, const COleDateTime& day) {
  // Only a real master qualifies: an occurrence cannot spawn others, and recurrence number 0 means
  // there is no series.
  if (master == nullptr || master->m_occurrence || master->m_recurrenceID == 0) return nullptr;
  // Creates an object of the master's own runtime class, so a derived appointment yields derived
  // occurrences. CreateObject gives null for a class without dynamic creation, and then there is
  // no occurrence.
  std::unique_ptr<CObject> made(master->GetRuntimeClass()->CreateObject());
  if (made == nullptr || !made->IsKindOf(RUNTIME_CLASS(CDovoAppointment))) return nullptr;
  auto* clone = static_cast<CDovoAppointment*>(made.get());

  CDovoAppointmentPropertyList properties;
  master->GetProperties(properties);
  clone->SetProperties(properties);
  clone->m_resourceID = master->m_resourceID;

  // Keeps the length rather than the finish time, so occurrences may cross midnight: a master from
  // 3 March 22:00 to 4 March 01:00 asked for 10 March gives 10 March 22:00 plus three hours,
  // ending on 11 March 01:00.
  const COleDateTimeSpan span = clone->m_finish - clone->m_start;
  const COleDateTime start = DayAtTimeOf(day, clone->m_start);
  clone->SetInterval(start, start + span);
  clone->m_recurring = TRUE;
  clone->m_recurrenceID = master->m_recurrenceID;
  clone->m_recurrenceDate = day;
  clone->m_occurrence = TRUE;
  // Set after the copying and the move, so that a fresh occurrence counts as unchanged whatever
  // those steps did to the mark.
  clone->m_changedOccurrence = FALSE;
  // The smart pointer gives up the object only here, so earlier exits free it; from now on the
  // caller owns it.
  made.release();
  return clone;
}
