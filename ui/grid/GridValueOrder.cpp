/*
 * Orders cell values in two ways that agree: by comparing two VARIANTs directly, or by turning one
 * into an unsigned 64-bit key. CompareSameType and OrdinalOf both choose by the type tag, so a
 * change to a type's order in one needs the same change in the other. Text has a comparison but no
 * key, and a type that neither handles gives false and leaves the output untouched.
 */
#include "ui/grid/GridValueOrder.h"

#include <algorithm>
#include <cstring>

namespace {

const uint64_t kSignBit = uint64_t{1} << 63;

// Flipping the sign bit moves the negatives below the rest: -1 becomes 0x7FFFFFFFFFFFFFFF and 0
// becomes 0x8000000000000000.
uint64_t SignedOrdinal(int64_t value) { return static_cast<uint64_t>(value) ^ kSignBit; }

// NaN last and equal to itself, -0 equal to 0, as CompareFloats has it.
uint64_t FloatOrdinal(double value) {
  if (std::isnan(value)) return UINT64_MAX;
  // Minus zero passes this test too and loses its sign bit, which would otherwise give it a key of
  // its own.
  if (value == 0) value = 0;
  uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  // A larger magnitude has larger bits, so negatives are inverted to run backwards with the top
  // bit clear, and the others get that bit set: -2, -1, 0, 1 come out ascending. Infinity stays
  // below the NaN key.
  return (bits & kSignBit) != 0 ? ~bits : bits | kSignBit;
}

}  // namespace

namespace GridValueOrder {

int CompareOrdinal(const CString& left, const CString& right) {
  const int length = std::min(left.GetLength(), right.GetLength());
  for (int i = 0; i < length; ++i) {
    const int order = CompareValues(static_cast<unsigned>(left[i]), static_cast<unsigned>(right[i]));
    if (order != 0) return order;
  }
  return CompareValues(left.GetLength(), right.GetLength());
}

int CompareTexts(BSTR left, BSTR right) {
  switch (::VarBstrCmp(left, right, LOCALE_USER_DEFAULT, 0)) {
    case VARCMP_LT:
      return -1;
    case VARCMP_EQ:
      return 0;
    case VARCMP_GT:
      return 1;
    default:
      // No locale order for them: the code units decide, the same both ways.
      return CompareOrdinal(CString(left), CString(right));
  }
}

// Both values must be of one type: only left's tag is looked at, and right is read as that type
// unchecked.
bool CompareSameType(const VARIANT& left, const VARIANT& right, int& order) {
  switch (V_VT(&left)) {
    case VT_I2:
      order = CompareValues(V_I2(&left), V_I2(&right));
      return true;
    case VT_UI2:
      order = CompareValues(V_UI2(&left), V_UI2(&right));
      return true;
    case VT_I4:
      order = CompareValues(V_I4(&left), V_I4(&right));
      return true;
    case VT_INT:
      order = CompareValues(V_INT(&left), V_INT(&right));
      return true;
    case VT_UI4:
      order = CompareValues(V_UI4(&left), V_UI4(&right));
      return true;
    case VT_UINT:
      order = CompareValues(V_UINT(&left), V_UINT(&right));
      return true;
    case VT_I8:
      order = CompareValues(V_I8(&left), V_I8(&right));
      return true;
    case VT_UI8:
      order = CompareValues(V_UI8(&left), V_UI8(&right));
      return true;
    case VT_UI1:
      order = CompareValues(V_UI1(&left), V_UI1(&right));
      return true;
    case VT_BOOL:
      // Any nonzero value counts as true, so 1 and -1 are equal here.
      order = CompareValues(V_BOOL(&left) != VARIANT_FALSE, V_BOOL(&right) != VARIANT_FALSE);
      return true;
    case VT_R4:
      order = CompareFloats(V_R4(&left), V_R4(&right));
      return true;
    case VT_R8:
      order = CompareFloats(V_R8(&left), V_R8(&right));
      return true;
    case VT_DATE:
      order = CompareFloats(V_DATE(&left), V_DATE(&right));
      return true;
    case VT_BSTR:
      order = CompareTexts(V_BSTR(&left), V_BSTR(&right));
      return true;
    default:
      return false;
  }
}

bool OrdinalOf(const VARIANT& value, uint64_t& ordinal) {
  switch (V_VT(&value)) {
    case VT_I2:
      ordinal = SignedOrdinal(V_I2(&value));
      return true;
    case VT_I4:
      ordinal = SignedOrdinal(V_I4(&value));
      return true;
    case VT_INT:
      ordinal = SignedOrdinal(V_INT(&value));
      return true;
    case VT_I8:
      ordinal = SignedOrdinal(V_I8(&value));
      return true;
    // Unsigned values are their own key, so keys of different types must not be mixed: 5 stays 5
    // here but is 0x8000000000000005 as VT_I4.
    case VT_UI1:
      ordinal = V_UI1(&value);
      return true;
    case VT_UI2:
      ordinal = V_UI2(&value);
      return true;
    case VT_UI4:
      ordinal = V_UI4(&value);
      return true;
    case VT_UINT:
      ordinal = V_UINT(&value);
      return true;
    case VT_UI8:
      ordinal = V_UI8(&value);
      return true;
    case VT_BOOL:
      ordinal = V_BOOL(&value) != VARIANT_FALSE ? 1 : 0;
      return true;
    case VT_R4:
      ordinal = FloatOrdinal(V_R4(&value));
      return true;
    case VT_R8:
      ordinal = FloatOrdinal(V_R8(&value));
      return true;
    case VT_DATE:
      ordinal = FloatOrdinal(V_DATE(&value));
      return true;
    default:
      return false;
  }
}

}  // namespace GridValueOrder
