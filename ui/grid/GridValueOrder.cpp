#include "ui/grid/GridValueOrder.h"

#include <algorithm>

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

}  // namespace GridValueOrder
