#pragma once
#include <afxwin.h>

// One value that an appointment or a recurrence rule hands over by id.
class CDovoAppointmentBaseProperty : public CObject {
  DECLARE_SERIAL(CDovoAppointmentBaseProperty)

 public:
  CDovoAppointmentBaseProperty() = default;
  ~CDovoAppointmentBaseProperty() override = default;
  CDovoAppointmentBaseProperty(const CDovoAppointmentBaseProperty&) = delete;
  CDovoAppointmentBaseProperty& operator=(const CDovoAppointmentBaseProperty&) = delete;

  void Serialize(CArchive& ar) override;

  virtual BOOL IsValid() const;
  // Takes the other's value when it is of the same class.
  virtual CDovoAppointmentBaseProperty& CopyFrom(const CDovoAppointmentBaseProperty& other);
  virtual BOOL IsEqual(const CDovoAppointmentBaseProperty& other) const;
  BOOL IsNotEqual(const CDovoAppointmentBaseProperty& other) const { return !IsEqual(other); }
};
