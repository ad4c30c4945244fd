/*
 * Builds its registry object lazily: the first Create makes one from s_registryClass, or a plain
 * one, then sets its root key and flags.
 */
#include "ui/foundation/CDovoRegistryHolder.h"

CRuntimeClass* CDovoRegistryHolder::s_registryClass = nullptr;

CDovoRegistryHolder::~CDovoRegistryHolder() { delete m_registry; }

CDovoRegistry& CDovoRegistryHolder::Create(BOOL machineWide, BOOL readOnly) {
  if (m_registry != nullptr) return *m_registry;
  CObject* created = s_registryClass != nullptr ? s_registryClass->CreateObject() : nullptr;
  m_registry = created != nullptr && created->IsKindOf(RUNTIME_CLASS(CDovoRegistry))
                   ? static_cast<CDovoRegistry*>(created)
                   : nullptr;
  if (m_registry == nullptr) {
    // A created object of an unrelated class is freed before the plain one takes its place.
    delete created;
    m_registry = new CDovoRegistry;
  }
  m_registry->m_readOnly = readOnly;
  m_registry->m_key = machineWide ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
  m_registry->m_machineWide = machineWide;
  return *m_registry;
}
