/*
 * Keeps a control's reference count, interface lookup and teardown, with the server lock held from
 * construction to destruction.
 */
#include "platform/cdo/InPlaceControl.h"

#include "platform/cdo/ServerLock.h"

InPlaceControl::InPlaceControl(const CLSID& classId) : m_classId(classId) { ServerLock::acquire(); }

InPlaceControl::~InPlaceControl() {
  // Deactivation runs while m_site is still held; the lock goes last.
  InPlaceDeactivate();
  if (m_site != nullptr) m_site->Release();
  ServerLock::release();
}

HRESULT InPlaceControl::QueryInterface(REFIID iid, void** out) {
  if (out == nullptr) return E_POINTER;
  *out = nullptr;
  // IUnknown always comes from the IOleObject base, so that callers comparing identities see one
  // pointer.
  if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IOleObject))
    *out = static_cast<IOleObject*>(this);
  else if (IsEqualIID(iid, IID_IOleWindow) || IsEqualIID(iid, IID_IOleInPlaceObject))
    *out = static_cast<IOleInPlaceObject*>(this);
  else
    return E_NOINTERFACE;
  AddRef();
  return S_OK;
}

ULONG InPlaceControl::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&m_references)); }

ULONG InPlaceControl::Release() {
  LONG left = InterlockedDecrement(&m_references);
  if (left == 0) delete this;
  return static_cast<ULONG>(left);
}
