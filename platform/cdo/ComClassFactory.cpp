/*
 * Hands out instances of one class through a creator function, holding the server lock while the
 * factory lives. A class object request goes through answer, which makes a factory and queries it;
 * CreateInstance then does the same with a new instance.
 */
#include "platform/cdo/ComClassFactory.h"

#include "platform/cdo/ServerLock.h"

#include <new>

ComClassFactory::ComClassFactory(Creator create) : m_create(create) { ServerLock::acquire(); }

ComClassFactory::~ComClassFactory() { ServerLock::release(); }

HRESULT ComClassFactory::QueryInterface(REFIID iid, void** out) {
  if (out == nullptr) return E_POINTER;
  if (!IsEqualIID(iid, IID_IUnknown) && !IsEqualIID(iid, IID_IClassFactory)) {
    *out = nullptr;
    return E_NOINTERFACE;
  }
  *out = static_cast<IClassFactory*>(this);
  AddRef();
  return S_OK;
}

ULONG ComClassFactory::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&m_references)); }

ULONG ComClassFactory::Release() {
  LONG left = InterlockedDecrement(&m_references);
  if (left == 0) delete this;
  return static_cast<ULONG>(left);
}

HRESULT ComClassFactory::CreateInstance(IUnknown* outer, REFIID iid, void** out) {
  if (out == nullptr) return E_POINTER;
  *out = nullptr;
  if (outer != nullptr) return CLASS_E_NOAGGREGATION;
  IUnknown* instance = m_create();
  if (instance == nullptr) return E_OUTOFMEMORY;
  HRESULT result = instance->QueryInterface(iid, out);
  // Drops the creator's reference: after a good query the count falls from 2 to 1, the caller's
  // own; after a failed one it reaches 0 and the instance goes.
  instance->Release();
  return result;
}

HRESULT ComClassFactory::LockServer(BOOL lock) {
  if (lock)
    ServerLock::acquire();
  else
    ServerLock::release();
  return S_OK;
}

HRESULT ComClassFactory::answer(Creator create, REFIID iid, void** out) {
  auto* factory = new (std::nothrow) ComClassFactory(create);
  if (factory == nullptr) return E_OUTOFMEMORY;
  HRESULT result = factory->QueryInterface(iid, out);
  // The factory's starting reference is given up likewise.
  factory->Release();
  return result;
}
