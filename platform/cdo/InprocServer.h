#pragma once

#include "platform/cdo/ComClassFactory.h"
#include "platform/cdo/ServerRegistration.h"

#include <windows.h>

#include <vector>

// What an in-process server's exported entry points do for its table of
// classes: hand out class objects, say whether it may be unloaded, and
// register or unregister its classes.
class InprocServer {
 public:
  struct ServedClass {
    ServerRegistration::ServerClass registration;
    ComClassFactory::Creator create;
  };

  explicit InprocServer(std::vector<ServedClass> classes) : m_classes(std::move(classes)) {}

  // From DllMain: the module whose path registration records.
  void attach(HMODULE module) { m_module = module; }
  HRESULT getClassObject(REFCLSID classId, REFIID iid, void** out) const;
  HRESULT canUnloadNow() const;
  HRESULT registerClasses() const;
  HRESULT unregisterClasses() const;

 private:
  std::vector<ServedClass> m_classes;
  HMODULE m_module = nullptr;
};
