/*
 * Turns a recurring master and its rule into appointments for a date range, and keeps the days
 * that were deleted or edited in a map. Query lists the edited days first, then walks the rule's
 * days and passes over those with an exception, so a moved or deleted occurrence does not reappear
 * at its regular place. Both passes build through CreateOccurrence, which gives nothing until
 * SetAppointment has set a master. Serialize archives the rule and the exceptions, but not the
 * master.
 */
#include "ui/planner/model/CDovoRecurrence.h"

#include "ui/planner/model/CDovoAppointment.h"
#include "ui/planner/model/CDovoAppointmentProperty.h"
#include "ui/planner/model/CDovoRecurrenceBaseRule.h"

IMPLEMENT_SERIAL(CDovoRecurrence, CObject, VERSIONABLE_SCHEMA | 1)

CDovoRecurrence::CDovoRecurrence() = default;

CDovoRecurrence::~CDovoRecurrence() = default;

// Dates that are not valid get the value 0.0, so two null dates share one key whatever they hold.
// A valid day is matched exactly, time of day included.
CDovoRecurrence::DayKey CDovoRecurrence::KeyOf(const COleDateTime& day) {
  const int status = day.GetStatus();
  return {status, status == COleDateTime::valid ? static_cast<DATE>(day) : 0.0};
}

// The copy is made before reset deletes the old rule, so passing this object's own rule works. A
// null rule changes nothing, and the exceptions stay.
void CDovoRecurrence::SetRule(const CDovoRecurrenceBaseRule* rule) {
  if (rule == nullptr) return;
  m_rule.reset(rule->CreateCopy());
  RemoveExceptions();
}

CDovoRecurrence::XDovoRecurrenceException* CDovoRecurrence::GetException(const COleDateTime& day) const {
  const auto found = m_exceptions.find(KeyOf(day));
  return found == m_exceptions.end() ? nullptr : found->second.get();
}

CDovoAppointment* CDovoRecurrence::CreateOccurrence(const COleDateTime& day) const {
  if (m_master == nullptr) return nullptr;
  const XDovoRecurrenceException* exception = GetException(day);
  if (exception != nullptr && exception->deleted) return nullptr;
  CDovoAppointment* occurrence = CDovoAppointment::CreateOccurrence(m_master, day);
  if (occurrence != nullptr && exception != nullptr) occurrence->SetProperties(exception->properties);
  return occurrence;
}

namespace {

COleDateTime DateOf(const CDovoAppointmentPropertyList& list, DWORD id) {
  const CDovoAppointmentBaseProperty* prop = list.GetProperty(id);
  if (prop == nullptr || !prop->IsKindOf(RUNTIME_CLASS(CDovoAppointmentProperty))) return COleDateTime();
  return static_cast<const CDovoAppointmentProperty*>(prop)->GetDate();
}

// A new object of the property's class holding its value; the caller owns it.
CDovoAppointmentBaseProperty* CopyOf(const CDovoAppointmentBaseProperty& prop) {
  std::unique_ptr<CObject> made(prop.GetRuntimeClass()->CreateObject());
  auto* copy = static_cast<CDovoAppointmentBaseProperty*>(made.release());
  copy->CopyFrom(prop);
  return copy;
}

// An occurrence that ends exactly where the range starts is not in it,
// unless it has no length at all.
bool EndsInRange(const CDovoAppointment& occurrence, const COleDateTime& from) {
  // With from at 10:00, an occurrence from 9:00 to 10:00 is out, while one that starts and
  // finishes at 10:00 is in.
  if (occurrence.GetFinish() == from) return occurrence.GetStart() == occurrence.GetFinish();
  return occurrence.GetFinish() > from;
}

bool IsTimeId(DWORD id) { return id == CDovoAppointment::PropertyStart || id == CDovoAppointment::PropertyFinish; }

}  // namespace

// Compares values with the master's fields as an earlier exception left them, collects the
// differences, then merges them into the day's entry.
void CDovoRecurrence::SetException(const COleDateTime& day, const CDovoAppointmentPropertyList& values, BOOL bDeleted) {
  if (m_master == nullptr) return;
  CDovoAppointmentPropertyList base;
  m_master->GetProperties(base);
  CDovoAppointmentPropertyList changes;
  XDovoRecurrenceException* existing = GetException(day);
  const COleDateTime newStart = DateOf(values, CDovoAppointment::PropertyStart);
  const COleDateTime newFinish = DateOf(values, CDovoAppointment::PropertyFinish);

  if (!bDeleted) {
    const COleDateTimeSpan timeStart = m_rule ? m_rule->GetTimeStart() : COleDateTimeSpan();
    const COleDateTimeSpan timeFinish = m_rule ? m_rule->GetTimeFinish() : COleDateTimeSpan();
    // Regular times are offsets from the day's midnight: with a start offset of 9:00, the
    // occurrence of 3 March is unmoved at 9:00 and moved at 10:00.
    BOOL timesChanged = newStart != day + timeStart || newFinish != day + timeFinish;
    if (existing != nullptr) {
      for (POSITION position = existing->properties.GetStartPosition(); position != nullptr;) {
        DWORD id = 0;
        CDovoAppointmentBaseProperty* prop = nullptr;
        existing->properties.GetNextProperty(position, id, prop);
        if (IsTimeId(id)) {
          // Times stored earlier must be overwritten even when the new ones are the regular ones,
          // or the occurrence would keep its old move.
          timesChanged = TRUE;
        } else if (prop != nullptr && base.GetProperty(id) != nullptr) {
          // Laying the earlier change over the base lets a field go back: if the master has A, the
          // exception B and the new value is A, comparing with the master alone would find no
          // change and leave B.
          base.GetProperty(id)->CopyFrom(*prop);
        }
      }
    }
    for (POSITION position = base.GetStartPosition(); position != nullptr;) {
      DWORD id = 0;
      CDovoAppointmentBaseProperty* baseValue = nullptr;
      base.GetNextProperty(position, id, baseValue);
      if (IsTimeId(id) && !timesChanged) continue;
      const CDovoAppointmentBaseProperty* newValue = values.GetProperty(id);
      if (newValue == nullptr) continue;
      if (IsTimeId(id) || baseValue == nullptr || !baseValue->IsEqual(*newValue)) changes.Add(id, CopyOf(*newValue));
    }
  }
  if (!bDeleted && changes.GetCount() == 0) return;

  std::unique_ptr<XDovoRecurrenceException>& entry = m_exceptions[KeyOf(day)];
  if (!entry) entry = std::make_unique<XDovoRecurrenceException>();
  if (bDeleted) {
    entry->deleted = TRUE;
    entry->properties.RemoveAll();
    return;
  }
  // AppendExceptions tests the range with these two, without building the appointment.
  entry->start = newStart;
  entry->finish = newFinish;
  for (POSITION position = changes.GetStartPosition(); position != nullptr;) {
    DWORD id = 0;
    CDovoAppointmentBaseProperty* change = nullptr;
    changes.GetNextProperty(position, id, change);
    if (CDovoAppointmentBaseProperty* held = entry->properties.GetProperty(id)) {
      held->CopyFrom(*change);
    } else {
      entry->properties[id] = CopyOf(*change);
    }
  }
}

void CDovoRecurrence::Query(CArray<CDovoAppointment*, CDovoAppointment*>& result, const COleDateTime& from,
                            const COleDateTime& to) const {
  // Only the pointers are dropped; appointments left in result from an earlier query are not
  // deleted here.
  result.RemoveAll();
  CArray<DATE, DATE> produced;
  AppendExceptions(result, from, to, produced);
  if (m_rule) AppendRuleDays(result, from, to, produced);
}

void CDovoRecurrence::AppendExceptions(CArray<CDovoAppointment*, CDovoAppointment*>& result, const COleDateTime& from,
                                       const COleDateTime& to, CArray<DATE, DATE>& produced) const {
  for (const auto& [key, exception] : m_exceptions) {
    if (!exception || exception->deleted) continue;
    const COleDateTime& start = exception->start;
    const COleDateTime& finish = exception->finish;
    // The changed times are tested, not the day: an occurrence of 3 March moved to 10 March is
    // found by a query for 10 March.
    const bool startsInside = start >= from && start <= to;
    const bool endsInside = finish >= from && finish <= to;
    const bool spans = start < from && finish > to;
    if (!startsInside && !endsInside && !spans) continue;
    COleDateTime day(key.second);
    // Constructing from a DATE gives a valid status, so the stored one is put back, or
    // CreateOccurrence would look up another key.
    day.SetStatus(static_cast<COleDateTime::DateTimeStatus>(key.first));
    if (CDovoAppointment* occurrence = CreateOccurrence(day)) {
      produced.Add(key.second);
      result.Add(occurrence);
    }
  }
}

COleDateTime CDovoRecurrence::FirstRuleDay(const COleDateTime& from, const COleDateTime& to) const {
  const COleDateTime start = m_rule->GetDateStart();
  if (!(start < from) || to < start) return start;
  // The earliest day whose occurrence can still reach from: occurrences
  // longer than a day start before the range and run into it.
  const COleDateTime reach = from - m_rule->GetTimeFinish();
  COleDateTime back;
  // From 10 March 0:00 with a finish offset of 2 days 2 hours, reach is 7 March 22:00 and back is
  // 7 March. That day's occurrence ends on 9 March at 2:00 and EndsInRange drops it; the one of 8
  // March is kept.
  back.SetDate(reach.GetYear(), reach.GetMonth(), reach.GetDay());
  // GetSiblingEventDay answers the zero date for a day before the start, which would list nothing,
  // hence the later of the two.
  return m_rule->GetSiblingEventDay(back > start ? back : start);
}

void CDovoRecurrence::AppendRuleDays(CArray<CDovoAppointment*, CDovoAppointment*>& result, const COleDateTime& from,
                                     const COleDateTime& to, const CArray<DATE, DATE>& produced) const {
  const auto wasProduced = [&produced](const COleDateTime& day) {
    for (INT_PTR i = 0; i < produced.GetSize(); ++i) {
      if (produced[i] == static_cast<DATE>(day)) return true;
    }
    return false;
  };
  COleDateTime day = FirstRuleDay(from, to);
  while (day != COleDateTime() && (day < to || day == to)) {
    // ExceptionExists also covers deleted days and days moved out of the range, which produced
    // does not hold.
    if (!wasProduced(day) && !ExceptionExists(day)) {
      std::unique_ptr<CDovoAppointment> occurrence(CreateOccurrence(day));
      if (occurrence && EndsInRange(*occurrence, from)) result.Add(occurrence.release());
    }
    const COleDateTime next = m_rule->GetNextEventDay(day);
    // A rule that does not move on ends the series rather than the program.
    if (!(next > day)) break;
    day = next;
  }
}

// Both branches must keep the same order: rule, count, then for each exception its day, start,
// finish, deleted flag and, unless deleted, its property list.
void CDovoRecurrence::Serialize(CArchive& ar) {
  CObject::Serialize(ar);
  if (ar.IsStoring()) {
    ar.WriteObject(m_rule.get());
    ar << static_cast<DWORD>(m_exceptions.size());
    for (const auto& [key, exception] : m_exceptions) {
      COleDateTime day(key.second);
      day.SetStatus(static_cast<COleDateTime::DateTimeStatus>(key.first));
      ar << day << exception->start << exception->finish << static_cast<DWORD>(exception->deleted);
      if (!exception->deleted) ar.WriteObject(&exception->properties);
    }
    return;
  }
  RemoveExceptions();
  std::unique_ptr<CObject> rule(ar.ReadOwnedObject(RUNTIME_CLASS(CDovoRecurrenceBaseRule)));
  if (rule) m_rule.reset(static_cast<CDovoRecurrenceBaseRule*>(rule.release()));
  DWORD count = 0;
  ar >> count;
  // Each exception is read whole before it is kept: a count beyond the
  // archive ends in an exception when the bytes run out.
  for (DWORD i = 0; i < count; ++i) {
    COleDateTime day;
    auto exception = std::make_unique<XDovoRecurrenceException>();
    DWORD deleted = 0;
    ar >> day >> exception->start >> exception->finish >> deleted;
    exception->deleted = deleted != 0;
    if (!exception->deleted) {
      std::unique_ptr<CObject> properties(ar.ReadOwnedObject(RUNTIME_CLASS(CDovoAppointmentPropertyList)));
      if (properties) {
        const auto& values = static_cast<const CDovoAppointmentPropertyList&>(*properties);
        // A value of another type than its field's would throw from every
        // later query of that day.
        if (!CDovoAppointment::HoldsFittingValues(values)) AfxThrowArchiveException(CArchiveException::badClass);
        exception->properties.CopyFrom(values);
      }
    }
    // If a day comes twice in the archive, the later one wins.
    m_exceptions[KeyOf(day)] = std::move(exception);
  }
}
