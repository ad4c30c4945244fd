/*
 * Converts CY and DECIMAL values to text and back by wrapping the input in a VARIANT and letting
 * OLE Automation coerce it; when a conversion fails, the caller's output keeps its old value.
 */
#include "ui/foundation/CDovoGlobalUtils.h"

#include <oleauto.h>

namespace {

// Converts `source` in place to `type`; both VARIANTs are cleared afterwards.
BOOL ChangeType(VARIANT& source, VARTYPE type, VARIANT& result) {
  ::VariantInit(&result);
  // The result is a separate, initialized VARIANT, so after a failure it holds nothing to free.
  const BOOL changed = SUCCEEDED(::VariantChangeType(&result, &source, 0, type));
  ::VariantClear(&source);
  return changed;
}

BOOL ToText(VARIANT& source, CString& text) {
  VARIANT result;
  if (!ChangeType(source, VT_BSTR, result)) return FALSE;
  text = result.bstrVal;
  ::VariantClear(&result);
  return TRUE;
}

VARIANT TextVariant(LPCTSTR text) {
  VARIANT source;
  ::VariantInit(&source);
  source.vt = VT_BSTR;
  // Null or empty text is read as zero. The string must be a BSTR because VariantClear frees it
  // later.
  source.bstrVal = ::SysAllocString(text == nullptr || *text == L'\0' ? L"0" : text);
  return source;
}

}  // namespace

BOOL CDovoGlobalUtils::CurrencyToString(CString& text, CY value) const {
  VARIANT source;
  ::VariantInit(&source);
  source.vt = VT_CY;
  source.cyVal = value;
  return ToText(source, text);
}

BOOL CDovoGlobalUtils::StringToCurrency(CY& value, LPCTSTR text) const {
  VARIANT source = TextVariant(text);
  VARIANT result;
  if (!ChangeType(source, VT_CY, result)) return FALSE;
  value = result.cyVal;
  return TRUE;
}

BOOL CDovoGlobalUtils::DecimalToString(CString& text, const DECIMAL& value) const {
  VARIANT source;
  ::VariantInit(&source);
  source.decVal = value;
  // The type must be set after the value: DECIMAL overlays the whole VARIANT, so assigning decVal
  // overwrites vt.
  source.vt = VT_DECIMAL;
  return ToText(source, text);
}

BOOL CDovoGlobalUtils::StringToDecimal(DECIMAL& value, LPCTSTR text) const {
  VARIANT source = TextVariant(text);
  VARIANT result;
  if (!ChangeType(source, VT_DECIMAL, result)) return FALSE;
  value = result.decVal;
  return TRUE;
}
