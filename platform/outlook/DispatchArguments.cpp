/*
 * Reads the arguments of an automation call by position and converts them with VariantChangeType
 * to the type asked for, throwing AutomationError when one is absent or will not convert.
 */
#include "platform/outlook/DispatchArguments.h"

#include "platform/outlook/AutomationError.h"

namespace {

// An optional argument the caller left out arrives as VT_ERROR with DISP_E_PARAMNOTFOUND.
bool isMissing(const VARIANT& argument) {
  return argument.vt == VT_EMPTY || (argument.vt == VT_ERROR && argument.scode == DISP_E_PARAMNOTFOUND);
}

}  // namespace

// Named arguments other than a put's value are not used by any caller:
// positions count the positional ones, which arrive last to first.
const VARIANT& DispatchArguments::at(UINT position) const {
  if (position >= count()) throw AutomationError("Argument " + std::to_string(position + 1) + " is missing.");
  // With cArgs 3, position 0 reads rgvarg[2] and position 2 reads rgvarg[0].
  return m_params->rgvarg[m_params->cArgs - 1 - position];
}

// The count is checked first because at() throws past the end.
bool DispatchArguments::has(UINT position) const { return position < count() && !isMissing(at(position)); }

// The result belongs to the caller: text() clears it, object() passes its reference on.
VARIANT DispatchArguments::converted(UINT position, VARTYPE type) const {
  VARIANT result;
  VariantInit(&result);
  if (FAILED(VariantChangeType(&result, const_cast<VARIANT*>(&at(position)), 0, type)))
    throw AutomationError("Argument " + std::to_string(position + 1) + " has the wrong type.");
  return result;
}

std::wstring DispatchArguments::text(UINT position) const {
  VARIANT value = converted(position, VT_BSTR);
  std::wstring text =
      value.bstrVal == nullptr ? std::wstring() : std::wstring(value.bstrVal, SysStringLen(value.bstrVal));
  VariantClear(&value);
  return text;
}

long DispatchArguments::integer(UINT position) const { return converted(position, VT_I4).lVal; }

bool DispatchArguments::boolean(UINT position) const { return converted(position, VT_BOOL).boolVal != VARIANT_FALSE; }

IDispatch* DispatchArguments::object(UINT position) const {
  if (isMissing(at(position))) return nullptr;
  VARIANT value = converted(position, VT_DISPATCH);
  return value.pdispVal;
}
