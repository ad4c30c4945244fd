// The browser's dispatch members that hosts call; every other member is
// not implemented.
#include "platform/browser/BrowserControl.h"
#include "platform/browser/BrowserDispatchIds.h"
#include "platform/browser/PageLoader.h"

namespace {

// A put by reference counts as a put too; any call without either bit is treated as a read, or as
// a method call for navigation.
bool isPut(WORD flags) { return (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0; }

// The single argument of a property put, converted to a Boolean.
HRESULT putBoolean(const DISPPARAMS* parameters, bool* value) {
  if (parameters->cArgs != 1) return DISP_E_BADPARAMCOUNT;
  VARIANT converted;
  VariantInit(&converted);
  // The conversion lets a host pass a number or text: a VT_I4 of 1 becomes VARIANT_TRUE. The
  // target is written only on success, so a failed put leaves the field as it was.
  HRESULT result = VariantChangeType(&converted, &parameters->rgvarg[0], 0, VT_BOOL);
  if (FAILED(result)) return DISP_E_TYPEMISMATCH;
  *value = converted.boolVal != VARIANT_FALSE;
  return S_OK;
}

HRESULT answerBoolean(bool value, VARIANT* result) {
  // A caller that does not want the value may pass no result, and the read still succeeds.
  if (result == nullptr) return S_OK;
  VariantInit(result);
  result->vt = VT_BOOL;
  result->boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

}  // namespace

HRESULT BrowserControl::GetTypeInfoCount(UINT* count) {
  // A count of 0 says there is no type information, so a host must know the DISPIDs beforehand.
  if (count == nullptr) return E_POINTER;
  *count = 0;
  return S_OK;
}

HRESULT BrowserControl::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
  if (info != nullptr) *info = nullptr;
  return E_NOTIMPL;
}

HRESULT BrowserControl::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }

HRESULT BrowserControl::Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                               EXCEPINFO*, UINT*) {
  if (parameters == nullptr) return E_POINTER;
  switch (member) {
    case browserdispatch::kVisible: {
      if (!isPut(flags)) return answerBoolean(m_visible, result);
      HRESULT put = putBoolean(parameters, &m_visible);
      // Reached only when m_visible took the new value, so the field and the window change
      // together.
      if (SUCCEEDED(put)) showWindow(m_visible);
      return put;
    }
    case browserdispatch::kHostFlag:
      return isPut(flags) ? putBoolean(parameters, &m_hostFlag) : answerBoolean(m_hostFlag, result);
    case browserdispatch::kNavigate2:
      // Address, flags, target frame, post data and headers: only the address matters here.
      if (isPut(flags)) return DISP_E_MEMBERNOTFOUND;
      if (parameters->cArgs < 1 || parameters->cArgs > 5) return DISP_E_BADPARAMCOUNT;
      // Dispatch arguments arrive last first, so the address, being the first, has the highest
      // index: with address and flags cArgs is 2 and it is rgvarg[1].
      return navigate(parameters->rgvarg[parameters->cArgs - 1]);
    case browserdispatch::kLocationUrl:
      if (isPut(flags)) return DISP_E_MEMBERNOTFOUND;
      if (result == nullptr) return S_OK;
      VariantInit(result);
      result->vt = VT_BSTR;
      result->bstrVal = SysAllocStringLen(m_address.data(), static_cast<UINT>(m_address.size()));
      // An empty address still gives an allocated string of length 0, so null here means only that
      // memory ran out. The caller frees the string.
      return result->bstrVal != nullptr ? S_OK : E_OUTOFMEMORY;
    default:
      return E_NOTIMPL;
  }
}

HRESULT BrowserControl::navigate(VARIANT& address) {
  VARIANT text;
  VariantInit(&text);
  // Converts into a variant of its own, so the host's argument is not altered; on failure the old
  // address and page remain.
  if (FAILED(VariantChangeType(&text, &address, 0, VT_BSTR))) return DISP_E_TYPEMISMATCH;
  // A null BSTR stands for an empty string, and its length reads as 0.
  m_address.assign(text.bstrVal != nullptr ? text.bstrVal : L"", SysStringLen(text.bstrVal));
  VariantClear(&text);
  m_view.show(PageLoader::load(m_address), m_window);
  return S_OK;
}
