/*
 * Holds the fields that recurrence rules share and the algorithms built on their virtual day
 * steps. GetSiblingEventDay starts from GetOccurrenceNear and advances with GetNextEventDay, so a
 * subclass shapes its series by overriding those two. CreateCopy and IsEqual work through the
 * property lists: a subclass field that is missing from GetProperties is neither copied nor
 * compared. The ID is not in the list and is handled apart.
 */
#include "ui/planner/model/CDovoRecurrenceBaseRule.h"

#include <memory>

#include "ui/planner/model/CDovoAppointmentProperty.h"
#include "ui/planner/model/CDovoAppointmentPropertyList.h"
#include "ui/planner/model/PlannerDates.h"

IMPLEMENT_SERIAL(CDovoRecurrenceBaseRule, CObject, VERSIONABLE_SCHEMA | 2)

namespace ruledays {

// GetDayOfWeek counts from Sunday as 1, so Monday's 2 becomes 1, and Sunday's 0 is turned into 7.
int MondayFirst(const COleDateTime& day) {
  const int number = day.GetDayOfWeek() - 1;
  return number == 0 ? 7 : number;
}

COleDateTime AddDays(const COleDateTime& day, LONG days) { return day + COleDateTimeSpan(days, 0, 0, 0); }

LONG WholeDaysBetween(const COleDateTime& a, const COleDateTime& b) {
  const double seconds = (b - a).GetTotalSeconds();
  // A DATE is a floating-point number, so a full day may come out as 86399.9999 seconds; without
  // rounding it would count as 0 days. The division cuts toward zero: minus 36 hours gives -1.
  const double rounded = seconds < 0 ? seconds - 0.5 : seconds + 0.5;
  return static_cast<LONG>(static_cast<LONGLONG>(rounded) / 86400);
}

COleDateTime MondayOnOrBefore(const COleDateTime& day) { return GetFirstDayOfWeekDate(day, 2); }

}  // namespace ruledays

namespace {

const CDovoAppointmentProperty* ValueOf(const CDovoAppointmentPropertyList& list, DWORD id) {
  const CDovoAppointmentBaseProperty* prop = list.GetProperty(id);
  if (prop == nullptr || !prop->IsKindOf(RUNTIME_CLASS(CDovoAppointmentProperty))) return nullptr;
  return static_cast<const CDovoAppointmentProperty*>(prop);
}

}  // namespace

void CDovoRecurrenceBaseRule::SetDateStart(const COleDateTime& day) {
  COleDateTime midnight;
  // A date that is not valid is stored as invalid rather than ignored. The time of day is dropped
  // because the walks compare whole days.
  if (day.GetStatus() != COleDateTime::valid || midnight.SetDate(day.GetYear(), day.GetMonth(), day.GetDay()) != 0)
    midnight.SetStatus(COleDateTime::invalid);
  m_dateStart = midnight;
}

void CDovoRecurrenceBaseRule::SerializeBase(CArchive& ar) {
  CObject::Serialize(ar);
  if (ar.IsStoring()) {
    ar << m_dateStart << m_timeStart << m_timeFinish << m_limitType << m_limitDate << m_limitCount << m_id;
    return;
  }
  ar >> m_dateStart >> m_timeStart >> m_timeFinish >> m_limitType >> m_limitDate >> m_limitCount;
  // Objects of schema 0 and 1 were written before the kind was stored.
  const UINT schema = ar.GetObjectSchema();
  // MFC resets the schema once it is asked for, so a subclass cannot ask again after
  // SerializeBase. It can tell an old object by an ID still at 0, as the daily rule does.
  if (schema != 0 && schema != 1) ar >> m_id;
}

void CDovoRecurrenceBaseRule::Serialize(CArchive& ar) { SerializeBase(ar); }

void CDovoRecurrenceBaseRule::GetProperties(CDovoAppointmentPropertyList& list) const {
  // The list is emptied first, so an override must call the base before adding its own fields.
  list.RemoveAll();
  list.Add(PropertyDateStart, new CDovoAppointmentProperty(m_dateStart));
  list.Add(PropertyTimeStart, new CDovoAppointmentProperty(m_timeStart));
  list.Add(PropertyTimeFinish, new CDovoAppointmentProperty(m_timeFinish));
  list.Add(PropertyLimitType, new CDovoAppointmentProperty(m_limitType));
  list.Add(PropertyLimitCount, new CDovoAppointmentProperty(m_limitCount));
  list.Add(PropertyLimitDate, new CDovoAppointmentProperty(m_limitDate));
}

// A field that is absent from the list, or held by another property class, keeps its value.
void CDovoRecurrenceBaseRule::SetProperties(const CDovoAppointmentPropertyList& list) {
  if (const auto* value = ValueOf(list, PropertyDateStart)) m_dateStart = value->GetDate();
  if (const auto* value = ValueOf(list, PropertyTimeStart)) m_timeStart = value->GetSpan();
  if (const auto* value = ValueOf(list, PropertyTimeFinish)) m_timeFinish = value->GetSpan();
  if (const auto* value = ValueOf(list, PropertyLimitType)) m_limitType = value->GetDWord();
  if (const auto* value = ValueOf(list, PropertyLimitCount)) m_limitCount = value->GetDWord();
  if (const auto* value = ValueOf(list, PropertyLimitDate)) m_limitDate = value->GetDate();
}

COleDateTime CDovoRecurrenceBaseRule::GetSiblingEventDay(const COleDateTime& day) const {
  if (m_dateStart > day) return COleDateTime();
  COleDateTime current = GetOccurrenceNear(day);
  // An answer outside the span from date start to day would break the walk, so it falls back to
  // the start.
  if (!(current >= m_dateStart && current <= day)) current = m_dateStart;
  // Each step must advance: a rule that stands still ends the walk.
  while (current != COleDateTime() && current < day) {
    const COleDateTime next = GetNextEventDay(current);
    if (!(next > current)) return COleDateTime();
    current = next;
  }
  return current;
}

COleDateTime CDovoRecurrenceBaseRule::GetNextEventDay(const COleDateTime&) const { return COleDateTime(); }

COleDateTime CDovoRecurrenceBaseRule::GetPrevEventDay(const COleDateTime&) const { return COleDateTime(); }

BOOL CDovoRecurrenceBaseRule::IsEqual(const CDovoRecurrenceBaseRule& other) const {
  // Rules of different kinds use the same property numbers for their own fields, so the lists
  // alone could match by chance.
  if (m_id != other.m_id) return FALSE;
  CDovoAppointmentPropertyList mine;
  CDovoAppointmentPropertyList theirs;
  GetProperties(mine);
  other.GetProperties(theirs);
  return mine.IsEqual(theirs);
}

CDovoRecurrenceBaseRule* CDovoRecurrenceBaseRule::CreateCopy() const {
  // The runtime class is the subclass's own, and SetProperties is virtual, so the subclass's
  // fields are copied too.
  std::unique_ptr<CObject> made(GetRuntimeClass()->CreateObject());
  if (made == nullptr || !made->IsKindOf(RUNTIME_CLASS(CDovoRecurrenceBaseRule))) return nullptr;
  auto* copy = static_cast<CDovoRecurrenceBaseRule*>(made.release());
  CDovoAppointmentPropertyList properties;
  GetProperties(properties);
  copy->SetProperties(properties);
  copy->m_id = m_id;
  return copy;
}
