/*
 * Supplies the neutral base behaviour of a property: it is not valid, copies nothing and equals
 * only itself, so a class that carries a value has to override these.
 */
#include "ui/planner/model/CDovoAppointmentBaseProperty.h"

IMPLEMENT_SERIAL(CDovoAppointmentBaseProperty, CObject, VERSIONABLE_SCHEMA | 1)

void CDovoAppointmentBaseProperty::Serialize(CArchive& ar) { CObject::Serialize(ar); }

BOOL CDovoAppointmentBaseProperty::IsValid() const { return FALSE; }

CDovoAppointmentBaseProperty& CDovoAppointmentBaseProperty::CopyFrom(const CDovoAppointmentBaseProperty&) {
  return *this;
}

BOOL CDovoAppointmentBaseProperty::IsEqual(const CDovoAppointmentBaseProperty& other) const { return this == &other; }
