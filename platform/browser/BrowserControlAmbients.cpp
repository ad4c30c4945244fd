// The control's side of its container's ambient properties.
#include <olectl.h>

#include "platform/browser/BrowserControl.h"

namespace {

// The ambient property, converted to the type asked; false when the
// container has none.
bool readAmbient(IDispatch* ambients, DISPID id, VARTYPE type, VARIANT* value) {
  DISPPARAMS none = {};
  VARIANT read;
  VariantInit(&read);
  HRESULT result =
      ambients->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, &read, nullptr, nullptr);
  if (SUCCEEDED(result)) result = VariantChangeType(value, &read, 0, type);
  VariantClear(&read);
  return SUCCEEDED(result);
}

}  // namespace

void BrowserControl::siteChanged() {
  if (m_site != nullptr) readAmbients();
}

void BrowserControl::readAmbients() {
  IDispatch* ambients = nullptr;
  if (m_site == nullptr || FAILED(m_site->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&ambients)))) return;
  VARIANT value;
  VariantInit(&value);
  // A container that does not say is taken to be running, not designing.
  m_userMode = readAmbient(ambients, DISPID_AMBIENT_USERMODE, VT_BOOL, &value) ? value.boolVal : VARIANT_TRUE;
  VariantInit(&value);
  m_localeId = readAmbient(ambients, DISPID_AMBIENT_LOCALEID, VT_I4, &value) ? static_cast<LCID>(value.lVal)
                                                                             : GetUserDefaultLCID();
  ambients->Release();
}

HRESULT BrowserControl::GetControlInfo(CONTROLINFO* info) {
  if (info == nullptr) return E_POINTER;
  info->cb = sizeof(CONTROLINFO);
  info->hAccel = nullptr;
  info->cAccel = 0;
  info->dwFlags = 0;
  return S_OK;
}

HRESULT BrowserControl::OnMnemonic(MSG*) { return E_NOTIMPL; }

HRESULT BrowserControl::OnAmbientPropertyChange(DISPID) {
  readAmbients();
  return S_OK;
}

HRESULT BrowserControl::FreezeEvents(BOOL) { return S_OK; }
