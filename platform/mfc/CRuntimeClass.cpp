/*
 * Keeps a linked list of serializable classes and uses it to turn names into class information and
 * new objects. AFX_CLASSINIT adds classes during static initialization, and FromName searches them
 * under the same lock. Store writes a class as schema, name length and name without terminator;
 * Load reads these in the same order and looks the name up. An archive can thus only name classes
 * that the program has registered.
 */
#include "platform/mfc/CRuntimeClass.h"

#include <cstring>
#include <mutex>

#include "platform/mfc/CArchive.h"
#include "platform/mfc/CArchiveException.h"
#include "platform/mfc/CMemoryException.h"
#include "platform/mfc/CObject.h"

namespace {

// Class names in archives are short; a longer one is not ours.
constexpr UINT kMaxClassNameLength = 64;

struct ClassRegistry {
  std::mutex lock;
  CRuntimeClass* first = nullptr;
};

// Built on first use, because AFX_CLASSINIT objects in different source files run in no fixed
// order and may come before any global defined here.
ClassRegistry& Registry() {
  static ClassRegistry registry;
  return registry;
}

}  // namespace

// Puts the class at the head of the list. Register each class once: adding the head again would
// link it to itself, and a search could then run forever.
AFX_CLASSINIT::AFX_CLASSINIT(CRuntimeClass* pNewClass) {
  ClassRegistry& registry = Registry();
  std::lock_guard<std::mutex> guard(registry.lock);
  pNewClass->m_pNextClass = registry.first;
  registry.first = pNewClass;
}

CObject* CRuntimeClass::CreateObject() {
  if (m_pfnCreateObject == nullptr) return nullptr;
  return (*m_pfnCreateObject)();
}

// Walks up the base classes starting at this one, so a class counts as derived from itself; a null
// pBaseClass gives FALSE.
BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const {
  for (const CRuntimeClass* pClass = this; pClass != nullptr; pClass = pClass->m_pBaseClass) {
    if (pClass == pBaseClass) return TRUE;
  }
  return FALSE;
}

BOOL CRuntimeClass::IsSerializable() const { return m_wSchema != 0xFFFF && m_pfnCreateObject != nullptr; }

CRuntimeClass* PASCAL CRuntimeClass::FromName(LPCSTR lpszClassName) {
  if (lpszClassName == nullptr) return nullptr;
  ClassRegistry& registry = Registry();
  std::lock_guard<std::mutex> guard(registry.lock);
  for (CRuntimeClass* pClass = registry.first; pClass != nullptr; pClass = pClass->m_pNextClass) {
    if (std::strcmp(pClass->m_lpszClassName, lpszClassName) == 0) return pClass;
  }
  return nullptr;
}

CRuntimeClass* PASCAL CRuntimeClass::FromName(LPCWSTR lpszClassName) {
  if (lpszClassName == nullptr) return nullptr;
  // Class names are ASCII identifiers; anything else matches no class.
  char name[kMaxClassNameLength + 1];
  UINT length = 0;
  for (; lpszClassName[length] != 0; ++length) {
    // Checked before the write, so 64 characters fit and the last element stays free for the
    // terminator.
    if (length == kMaxClassNameLength || lpszClassName[length] > 0x7F) return nullptr;
    name[length] = static_cast<char>(lpszClassName[length]);
  }
  name[length] = 0;
  return FromName(name);
}

CObject* PASCAL CRuntimeClass::CreateObject(LPCSTR lpszClassName) {
  CRuntimeClass* pClass = FromName(lpszClassName);
  return pClass == nullptr ? nullptr : pClass->CreateObject();
}

CObject* PASCAL CRuntimeClass::CreateObject(LPCWSTR lpszClassName) {
  CRuntimeClass* pClass = FromName(lpszClassName);
  return pClass == nullptr ? nullptr : pClass->CreateObject();
}

void CRuntimeClass::Store(CArchive& ar) const {
  const WORD length = static_cast<WORD>(std::strlen(m_lpszClassName));
  // Only the low 16 bits are stored, so VERSIONABLE_SCHEMA is dropped: 0x80000002 is written as 2.
  ar << static_cast<WORD>(m_wSchema);
  ar << length;
  ar.Write(m_lpszClassName, length);
}

CRuntimeClass* PASCAL CRuntimeClass::Load(CArchive& ar, UINT* pwSchemaNum) {
  WORD schema = 0;
  WORD length = 0;
  ar >> schema;
  ar >> length;
  char name[kMaxClassNameLength + 1];
  // Must precede the read, since the length comes from the archive and name holds 64 characters
  // and a terminator.
  if (length > kMaxClassNameLength) return nullptr;
  if (ar.Read(name, length) != length) AfxThrowArchiveException(CArchiveException::endOfFile);
  name[length] = 0;
  *pwSchemaNum = schema;
  // The schema has been handed back by now, even if the class turns out to be unknown; comparing
  // it with the class's own is left to the caller.
  CRuntimeClass* pClass = FromName(name);
  if (pClass == nullptr || !pClass->IsSerializable()) return nullptr;
  return pClass;
}
