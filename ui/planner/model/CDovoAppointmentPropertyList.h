#pragma once
#include <afxtempl.h>

#include "ui/planner/model/CDovoAppointmentBaseProperty.h"

// Properties by numeric id. The list owns every property in it.
class CDovoAppointmentPropertyList : public CObject {
  DECLARE_SERIAL(CDovoAppointmentPropertyList)

 public:
  CDovoAppointmentPropertyList();
  ~CDovoAppointmentPropertyList() override;
  CDovoAppointmentPropertyList(const CDovoAppointmentPropertyList&) = delete;
  CDovoAppointmentPropertyList& operator=(const CDovoAppointmentPropertyList&) = delete;

  void Serialize(CArchive& ar) override;

  virtual BOOL IsEqual(const CDovoAppointmentPropertyList& other) const;
  virtual BOOL IsNotEqual(const CDovoAppointmentPropertyList& other) const { return !IsEqual(other); }

  // FALSE, and the caller keeps prop, when the id is taken.
  BOOL Add(DWORD id, CDovoAppointmentBaseProperty* prop);
  CDovoAppointmentBaseProperty* GetProperty(DWORD id) const;
  BOOL PropertyExists(DWORD id) const;
  int GetCount() const { return static_cast<int>(m_properties.GetCount()); }
  POSITION GetStartPosition() const { return m_properties.GetStartPosition(); }
  void GetNextProperty(POSITION& position, DWORD& id, CDovoAppointmentBaseProperty*& prop) const {
    m_properties.GetNextAssoc(position, id, prop);
  }
  // The entry of id, made empty when absent; what is stored there is owned.
  CDovoAppointmentBaseProperty*& operator[](DWORD id) { return m_properties[id]; }

  void RemoveAll();
  // Deep copy: new objects of the same classes with the same values.
  void CopyFrom(const CDovoAppointmentPropertyList& other);

 private:
  CMap<DWORD, DWORD, CDovoAppointmentBaseProperty*, CDovoAppointmentBaseProperty*> m_properties;
};
