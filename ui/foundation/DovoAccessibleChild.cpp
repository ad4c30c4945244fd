/*
 * Sorts the child argument of accessibility calls and writes their number and text answers.
 */
#include "ui/foundation/DovoAccessibleChild.h"

DovoAccessibleChild DovoAccessibleChildOf(const VARIANT& child) {
  if (child.vt == VT_I4 && child.lVal == CHILDID_SELF) return DovoAccessibleChild::kSelf;
  if (child.vt == VT_I4 && child.lVal > 0) return DovoAccessibleChild::kElement;
  return DovoAccessibleChild::kOther;
}

// A negative VT_I4 id is kOther but not foreign, and neither is another type whose slot holds 0.
bool DovoIsForeignAccessibleChild(const VARIANT& child) { return child.vt != VT_I4 && child.lVal != 0; }

HRESULT DovoSetAccessibleNumber(VARIANT* result, long value) {
  ::VariantInit(result);
  result->vt = VT_I4;
  result->lVal = value;
  return S_OK;
}

// The caller owns the new string and frees it with SysFreeString.
HRESULT DovoSetAccessibleText(const CString& text, BSTR* result) {
  *result = text.AllocSysString();
  return S_OK;
}

HRESULT DovoSetAccessibleTextIfAny(const CString& text, BSTR* result) {
  return text.IsEmpty() ? S_FALSE : DovoSetAccessibleText(text, result);
}
