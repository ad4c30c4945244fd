#pragma once
#include <afxwin.h>
#include <oleauto.h>

#include <cmath>
#include <cstdint>

// The order of cell values as the grid sorts them: -1, 0 or 1.
namespace GridValueOrder {

template <typename T>
int CompareValues(T left, T right) {
  if (left < right) return -1;
  return left == right ? 0 : 1;
}

// NaN follows every number and equals itself, so that the order stays a
// strict one for the sort.
template <typename T>
int CompareFloats(T left, T right) {
  const bool leftNaN = std::isnan(left);
  const bool rightNaN = std::isnan(right);
  if (leftNaN || rightNaN) return CompareValues(leftNaN, rightNaN);
  return CompareValues(left, right);
}

// Code unit by code unit; a prefix goes first.
int CompareOrdinal(const CString& left, const CString& right);
// In the user's locale; texts it cannot order go by their code units.
int CompareTexts(BSTR left, BSTR right);
// The order of two values of one type; false for a type compared by text.
bool CompareSameType(const VARIANT& left, const VARIANT& right, int& order);
// A number whose order among values of one type is the order above; false
// for texts and for types compared by text.
bool OrdinalOf(const VARIANT& value, uint64_t& ordinal);

}  // namespace GridValueOrder
