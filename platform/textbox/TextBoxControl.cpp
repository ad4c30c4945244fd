#include "platform/textbox/TextBoxControl.h"

#include <new>

#include "platform/cdo/ServerLock.h"

TextBoxControl::TextBoxControl() { ServerLock::acquire(); }

TextBoxControl::~TextBoxControl() {
  InPlaceDeactivate();
  if (m_site != nullptr) m_site->Release();
  ServerLock::release();
}

IUnknown* TextBoxControl::create() { return static_cast<IOleObject*>(new (std::nothrow) TextBoxControl()); }

HRESULT TextBoxControl::QueryInterface(REFIID iid, void** out) {
  if (out == nullptr) return E_POINTER;
  *out = nullptr;
  if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IOleObject))
    *out = static_cast<IOleObject*>(this);
  else if (IsEqualIID(iid, IID_IOleWindow) || IsEqualIID(iid, IID_IOleInPlaceObject))
    *out = static_cast<IOleInPlaceObject*>(this);
  else
    return E_NOINTERFACE;
  AddRef();
  return S_OK;
}

ULONG TextBoxControl::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&m_references)); }

ULONG TextBoxControl::Release() {
  LONG left = InterlockedDecrement(&m_references);
  if (left == 0) delete this;
  return static_cast<ULONG>(left);
}
