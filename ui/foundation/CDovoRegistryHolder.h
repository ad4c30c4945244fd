#pragma once
#include "ui/foundation/CDovoRegistry.h"

// Owns the registry object of one load or save; its end closes the key.
class CDovoRegistryHolder {
 public:
  CDovoRegistryHolder() = default;
  ~CDovoRegistryHolder();
  CDovoRegistryHolder(const CDovoRegistryHolder&) = delete;
  CDovoRegistryHolder& operator=(const CDovoRegistryHolder&) = delete;

  // Creates and configures the object on the first call; later calls return
  // it unchanged, whatever their flags.
  CDovoRegistry& Create(BOOL machineWide, BOOL readOnly);

  // A class derived from CDovoRegistry to create instead; null for the plain
  // class.
  static CRuntimeClass* s_registryClass;

 private:
  CDovoRegistry* m_registry = nullptr;  // owned
};
