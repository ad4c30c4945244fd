/*
 * Maps numeric ids to property objects and deletes them when they are removed, replaced on loading
 * or the list is destroyed. An entry may hold a null pointer, since operator[] creates one for an
 * absent id, and the methods here allow for that. Copying and loading keep each new object in a
 * unique_ptr until its map entry exists, so an exception on the way does not leak it.
 */
#include "ui/planner/model/CDovoAppointmentPropertyList.h"

#include <algorithm>
#include <memory>
#include <vector>

IMPLEMENT_SERIAL(CDovoAppointmentPropertyList, CObject, VERSIONABLE_SCHEMA | 1)

CDovoAppointmentPropertyList::CDovoAppointmentPropertyList() : m_properties(10) {}

CDovoAppointmentPropertyList::~CDovoAppointmentPropertyList() { RemoveAll(); }

BOOL CDovoAppointmentPropertyList::Add(DWORD id, CDovoAppointmentBaseProperty* prop) {
  // An entry that holds null also counts as taken.
  if (PropertyExists(id)) return FALSE;
  m_properties[id] = prop;
  return TRUE;
}

CDovoAppointmentBaseProperty* CDovoAppointmentPropertyList::GetProperty(DWORD id) const {
  // Lookup leaves prop alone when the id is absent, so it must start as null. Null therefore means
  // either no entry or an empty one; PropertyExists tells them apart.
  CDovoAppointmentBaseProperty* prop = nullptr;
  m_properties.Lookup(id, prop);
  return prop;
}

BOOL CDovoAppointmentPropertyList::PropertyExists(DWORD id) const { return m_properties.PLookup(id) != nullptr; }

// The map holds bare pointers and would not delete the objects itself, so they go first.
// GetNextProperty has already moved the position on when the property is deleted.
void CDovoAppointmentPropertyList::RemoveAll() {
  for (POSITION position = GetStartPosition(); position != nullptr;) {
    DWORD id = 0;
    CDovoAppointmentBaseProperty* prop = nullptr;
    GetNextProperty(position, id, prop);
    delete prop;
  }
  m_properties.RemoveAll();
}

void CDovoAppointmentPropertyList::CopyFrom(const CDovoAppointmentPropertyList& other) {
  // Copying from itself would delete the properties before they could be read.
  if (&other == this) return;
  RemoveAll();
  for (POSITION position = other.GetStartPosition(); position != nullptr;) {
    DWORD id = 0;
    CDovoAppointmentBaseProperty* prop = nullptr;
    other.GetNextProperty(position, id, prop);
    // Empty entries are not copied, so the copy can have fewer ids than the source.
    if (prop == nullptr) continue;
    // Created from the runtime class of the source, so the copy has the same derived class, which
    // must support dynamic creation.
    std::unique_ptr<CObject> made(prop->GetRuntimeClass()->CreateObject());
    auto* copy = static_cast<CDovoAppointmentBaseProperty*>(made.get());
    copy->CopyFrom(*prop);
    m_properties[id] = copy;
    // Given up only now, because making the map entry can throw.
    made.release();
  }
}

BOOL CDovoAppointmentPropertyList::IsEqual(const CDovoAppointmentPropertyList& other) const {
  if (GetCount() != other.GetCount()) return FALSE;
  for (POSITION position = GetStartPosition(); position != nullptr;) {
    DWORD id = 0;
    CDovoAppointmentBaseProperty* prop = nullptr;
    GetNextProperty(position, id, prop);
    if (prop == nullptr) continue;
    // Looked up by id, since two maps with the same content may be walked in different orders.
    if (!other.PropertyExists(id)) return FALSE;
    const CDovoAppointmentBaseProperty* theirs = other.GetProperty(id);
    if (theirs == nullptr || theirs->IsNotEqual(*prop)) return FALSE;
  }
  return TRUE;
}

void CDovoAppointmentPropertyList::Serialize(CArchive& ar) {
  CObject::Serialize(ar);
  if (ar.IsStoring()) {
    // By id, so that a list read back writes the same bytes.
    std::vector<DWORD> ids;
    for (POSITION position = GetStartPosition(); position != nullptr;) {
      DWORD id = 0;
      CDovoAppointmentBaseProperty* prop = nullptr;
      GetNextProperty(position, id, prop);
      ids.push_back(id);
    }
    std::sort(ids.begin(), ids.end());
    ar << static_cast<DWORD>(ids.size());
    for (DWORD id : ids) {
      ar << id;
      ar.WriteObject(GetProperty(id));
    }
    return;
  }
  // Loading replaces the content. If the archive throws midway, what was read so far stays in the
  // list and is owned by it.
  RemoveAll();
  DWORD count = 0;
  ar >> count;
  for (DWORD i = 0; i < count; ++i) {
    DWORD id = 0;
    ar >> id;
    std::unique_ptr<CObject> prop(ar.ReadOwnedObject(RUNTIME_CLASS(CDovoAppointmentBaseProperty)));
    // A repeated id keeps the later property; the earlier one is not leaked.
    CDovoAppointmentBaseProperty*& entry = m_properties[id];
    // For a new id the entry is null, and deleting null does nothing.
    delete entry;
    entry = static_cast<CDovoAppointmentBaseProperty*>(prop.release());
  }
}
