/*
 * Serves the DLL entry points from one table of classes, searched by class id for a factory and
 * walked in order for registration; attach must have set the module before classes are registered
 * or removed.
 */
#include "platform/cdo/InprocServer.h"

#include "platform/cdo/ServerLock.h"

HRESULT InprocServer::getClassObject(REFCLSID classId, REFIID iid, void** out) const {
  if (out == nullptr) return E_POINTER;
  *out = nullptr;
  for (const ServedClass& served : m_classes) {
    if (IsEqualCLSID(classId, served.registration.classId)) return ComClassFactory::answer(served.create, iid, out);
  }
  return CLASS_E_CLASSNOTAVAILABLE;
}

HRESULT InprocServer::canUnloadNow() const { return ServerLock::idle() ? S_OK : S_FALSE; }

HRESULT InprocServer::registerClasses() const {
  for (const ServedClass& served : m_classes) {
    HRESULT result = ServerRegistration::add(m_module, served.registration);
    // Stops at the first failure; classes added before it stay registered.
    if (FAILED(result)) return result;
  }
  return S_OK;
}

HRESULT InprocServer::unregisterClasses() const {
  HRESULT outcome = S_OK;
  for (const ServedClass& served : m_classes) {
    HRESULT result = ServerRegistration::remove(m_module, served.registration);
    // Goes on past a failure so the remaining classes are still tried; the last failure is
    // returned.
    if (FAILED(result)) outcome = result;
  }
  return outcome;
}
