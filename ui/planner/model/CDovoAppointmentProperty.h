#pragma once
#include <afxdisp.h>

#include "ui/planner/model/CDovoAppointmentBaseProperty.h"

// One value held as a VARIANT whose type the constructor fixes. Getters
// convert to what they answer; a conversion that fails throws _com_error.
class CDovoAppointmentProperty : public CDovoAppointmentBaseProperty {
  DECLARE_SERIAL(CDovoAppointmentProperty)

 public:
  CDovoAppointmentProperty();
  explicit CDovoAppointmentProperty(const COleDateTime& value);
  explicit CDovoAppointmentProperty(const COleDateTimeSpan& value);
  explicit CDovoAppointmentProperty(BOOL value);
  explicit CDovoAppointmentProperty(const CString& value);
  explicit CDovoAppointmentProperty(LPCWSTR value);
  explicit CDovoAppointmentProperty(DWORD value);
  explicit CDovoAppointmentProperty(long value);
  ~CDovoAppointmentProperty() override;

  void Serialize(CArchive& ar) override;

  BOOL IsValid() const override;
  CDovoAppointmentBaseProperty& CopyFrom(const CDovoAppointmentBaseProperty& other) override;
  BOOL IsEqual(const CDovoAppointmentBaseProperty& other) const override;

  COleDateTime GetDate() const;
  COleDateTimeSpan GetSpan() const;
  BOOL GetBool() const;
  CString GetString() const;
  DWORD GetDWord() const;
  VARTYPE GetType() const { return m_value.vt; }

 private:
  static const CDovoAppointmentProperty* AsValueProperty(const CDovoAppointmentBaseProperty& other);
  // A copy of the value as type; throws _com_error when it does not convert.
  COleVariant Converted(VARTYPE type) const;

  VARIANT m_value;
};
