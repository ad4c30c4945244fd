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

  // Told of every thread of the process that ends; none by default.
  using ThreadEnd = void (*)();

  explicit InprocServer(std::vector<ServedClass> classes, ThreadEnd threadEnd = nullptr)
      : m_classes(std::move(classes)), m_threadEnd(threadEnd) {}

  // From DllMain: the module whose path registration records, and each
  // thread's end.
  void attach(HMODULE module) { m_module = module; }
  void threadEnded() const {
    if (m_threadEnd != nullptr) m_threadEnd();
  }
  HRESULT getClassObject(REFCLSID classId, REFIID iid, void** out) const;
  HRESULT canUnloadNow() const;
  HRESULT registerClasses() const;
  HRESULT unregisterClasses() const;

 private:
  std::vector<ServedClass> m_classes;
  ThreadEnd m_threadEnd;
  HMODULE m_module = nullptr;
};
