/*
 * Wraps one VARIANT so that an appointment value can be stored, compared, archived and read back
 * in another type. The constructors settle the type, and the getters go through Converted, which
 * works on a copy and leaves the held value alone. Copying and comparing first ask AsValueProperty
 * whether the other object is of this class. The object owns the string a VT_BSTR value points to,
 * so m_value must hold a proper VARIANT from construction until the destructor clears it.
 */
#include "ui/planner/model/CDovoAppointmentProperty.h"

#include <comdef.h>

#include <cstring>

// Loading needs the default constructor: the archive creates an empty object first and then fills
// it through Serialize.
IMPLEMENT_SERIAL(CDovoAppointmentProperty, CDovoAppointmentBaseProperty, VERSIONABLE_SCHEMA | 1)

namespace {

void ThrowIfFailed(HRESULT result) {
  if (FAILED(result)) throw _com_error(result);
}

// SysAllocString gives null both for null text and when memory runs out, so only a null result for
// real text is an error.
BSTR AllocatedText(LPCWSTR text) {
  BSTR copy = ::SysAllocString(text);
  if (copy == nullptr && text != nullptr) throw _com_error(E_OUTOFMEMORY);
  return copy;
}

// Compares by stored length, so characters after an embedded null count too. A null BSTR has
// length 0 and therefore equals an empty one, and memcmp never receives a null pointer.
BOOL SameText(BSTR a, BSTR b) {
  const UINT length = ::SysStringByteLen(a);
  return length == ::SysStringByteLen(b) && (length == 0 || std::memcmp(a, b, length) == 0);
}

// Scalar types beyond those the constructors make, which only an archive brings.
BOOL SameScalar(const VARIANT& a, const VARIANT& b) {
  // The caller has already found both types equal, so the type of a speaks for b as well.
  switch (a.vt) {
    case VT_UI1:
    // Signed and unsigned types of one width share the same bytes of the union, so one member
    // serves both.
    case VT_I1:
      return a.bVal == b.bVal;
    case VT_I2:
    case VT_UI2:
      return a.uiVal == b.uiVal;
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_ERROR:
      return a.ulVal == b.ulVal;
    case VT_I8:
    case VT_UI8:
      return a.ullVal == b.ullVal;
    case VT_R4:
      return a.fltVal == b.fltVal;
    case VT_CY:
      return a.cyVal.int64 == b.cyVal.int64;
    default:
      throw _com_error(E_INVALIDARG);
  }
}

// VT_EMPTY has to be among these, or a default-constructed property could be written but not read
// back.
bool IsKeptType(VARTYPE type) {
  switch (type) {
    case VT_EMPTY:
    case VT_NULL:
    case VT_DATE:
    case VT_R8:
    case VT_BOOL:
    case VT_BSTR:
    case VT_I4:
      return true;
    default:
      return false;
  }
}

}  // namespace

const CDovoAppointmentProperty* CDovoAppointmentProperty::AsValueProperty(const CDovoAppointmentBaseProperty& other) {
  if (!other.IsKindOf(RUNTIME_CLASS(CDovoAppointmentProperty))) return nullptr;
  return static_cast<const CDovoAppointmentProperty*>(&other);
}

// VariantInit makes the value VT_EMPTY. The other constructors delegate here first, so the
// destructor has something valid to clear even if their own body throws.
CDovoAppointmentProperty::CDovoAppointmentProperty() { ::VariantInit(&m_value); }

CDovoAppointmentProperty::CDovoAppointmentProperty(const COleDateTime& value) : CDovoAppointmentProperty() {
  m_value.vt = VT_DATE;
  m_value.date = static_cast<DATE>(value);
}

// A span is kept as a number of days: 36 hours become 1.5.
CDovoAppointmentProperty::CDovoAppointmentProperty(const COleDateTimeSpan& value) : CDovoAppointmentProperty() {
  m_value.vt = VT_R8;
  m_value.dblVal = value.GetTotalDays();
}

CDovoAppointmentProperty::CDovoAppointmentProperty(BOOL value) : CDovoAppointmentProperty() {
  m_value.vt = VT_BOOL;
  // IsEqual compares boolVal directly, so any nonzero BOOL is brought to the one value
  // VARIANT_TRUE; 1 and 5 then compare equal.
  m_value.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}

// The text goes on as a plain pointer, so it ends at its first embedded null.
CDovoAppointmentProperty::CDovoAppointmentProperty(const CString& value)
    : CDovoAppointmentProperty(value.GetString()) {}

CDovoAppointmentProperty::CDovoAppointmentProperty(LPCWSTR value) : CDovoAppointmentProperty() {
  // The type is set only after the allocation succeeds. If it throws, the value is still VT_EMPTY
  // and the destructor frees nothing.
  m_value.bstrVal = AllocatedText(value);
  m_value.vt = VT_BSTR;
}

CDovoAppointmentProperty::CDovoAppointmentProperty(DWORD value) : CDovoAppointmentProperty() {
  m_value.vt = VT_I4;
  // Values above 0x7FFFFFFF are held as negative numbers; GetDWord casts them back, so 0xFFFFFFFF
  // is stored as -1 and returned as 0xFFFFFFFF.
  m_value.lVal = static_cast<LONG>(value);
}

CDovoAppointmentProperty::CDovoAppointmentProperty(long value) : CDovoAppointmentProperty() {
  m_value.vt = VT_I4;
  m_value.lVal = value;
}

CDovoAppointmentProperty::~CDovoAppointmentProperty() { ::VariantClear(&m_value); }

void CDovoAppointmentProperty::Serialize(CArchive& ar) {
  CDovoAppointmentBaseProperty::Serialize(ar);
  if (ar.IsStoring()) {
    ar << COleVariant(m_value);
    return;
  }
  // Read into a temporary and checked before m_value is cleared, so a refused type leaves the old
  // value in place.
  COleVariant value;
  ar >> value;
  // Only the types a property is made with: a pointer or array type from
  // outside would be trusted by every later copy and comparison.
  if (!IsKeptType(value.vt)) AfxThrowNotSupportedException();
  ::VariantClear(&m_value);
  ThrowIfFailed(::VariantCopy(&m_value, &value));
}

// VT_NULL and a null string count as valid; only a property never given a value does not.
BOOL CDovoAppointmentProperty::IsValid() const { return m_value.vt != VT_EMPTY; }

CDovoAppointmentBaseProperty& CDovoAppointmentProperty::CopyFrom(const CDovoAppointmentBaseProperty& other) {
  const CDovoAppointmentProperty* property = AsValueProperty(other);
  // An object of another class is ignored without an error. Copying from itself must be skipped,
  // because the clear would destroy the source.
  if (property != nullptr && property != this) {
    ::VariantClear(&m_value);
    ThrowIfFailed(::VariantCopy(&m_value, const_cast<VARIANT*>(&property->m_value)));
  }
  return *this;
}

BOOL CDovoAppointmentProperty::IsEqual(const CDovoAppointmentBaseProperty& other) const {
  if (this == &other) return TRUE;
  const CDovoAppointmentProperty* property = AsValueProperty(other);
  // Types must match before values are compared: a date of 1.0 and a span of 1.0 day are
  // different. Doubles are compared exactly, without tolerance.
  if (property == nullptr || property->m_value.vt != m_value.vt) return FALSE;
  const VARIANT& theirs = property->m_value;
  switch (m_value.vt) {
    case VT_EMPTY:
    case VT_NULL:
      return TRUE;
    case VT_DATE:
      return m_value.date == theirs.date;
    case VT_R8:
      return m_value.dblVal == theirs.dblVal;
    case VT_BOOL:
      return m_value.boolVal == theirs.boolVal;
    case VT_I4:
      return m_value.lVal == theirs.lVal;
    case VT_BSTR:
      return SameText(m_value.bstrVal, theirs.bstrVal);
    default:
      return SameScalar(m_value, theirs);
  }
}

COleVariant CDovoAppointmentProperty::Converted(VARTYPE type) const {
  COleVariant value;
  // An empty value converts to 0 or empty text, while VT_NULL fails and throws.
  ThrowIfFailed(::VariantChangeType(&value, const_cast<VARIANT*>(&m_value), 0, type));
  return value;
}

// A DATE is a count of days in a double, so asking for VT_R8 yields it unchanged: 2.25 is 1
// January 1900, 06:00.
COleDateTime CDovoAppointmentProperty::GetDate() const { return COleDateTime(Converted(VT_R8).dblVal); }

COleDateTimeSpan CDovoAppointmentProperty::GetSpan() const { return COleDateTimeSpan(Converted(VT_R8).dblVal); }

BOOL CDovoAppointmentProperty::GetBool() const { return Converted(VT_BOOL).boolVal != VARIANT_FALSE; }

CString CDovoAppointmentProperty::GetString() const {
  const COleVariant value = Converted(VT_BSTR);
  // Passing the length keeps embedded nulls; a null BSTR becomes an empty string.
  return value.bstrVal != nullptr ? CString(value.bstrVal, ::SysStringLen(value.bstrVal)) : CString();
}

// Converts to signed VT_I4 on purpose: a large DWORD is held as a negative number, which a
// conversion to an unsigned type would reject.
DWORD CDovoAppointmentProperty::GetDWord() const { return static_cast<DWORD>(Converted(VT_I4).lVal); }
