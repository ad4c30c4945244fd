/*
 * Creates COM objects from class factories kept per thread. The constructor makes a cache the
 * thread's current one and remembers the one before; the static CreateInstance goes to the current
 * cache, or to CoCreateInstance when there is none. Factory looks a class up in the list and
 * fetches it on a miss.
 */
#include "app/sources/ClassObjectCache.h"

namespace {

thread_local ClassObjectCache* t_cache = nullptr;

}  // namespace

ClassObjectCache::ClassObjectCache() : m_outer(t_cache) { t_cache = this; }

ClassObjectCache::~ClassObjectCache() {
  for (const Entry& entry : m_entries) entry.factory->Release();
  // Nested caches must end in reverse order, or t_cache would point to one already gone.
  t_cache = m_outer;
}

HRESULT ClassObjectCache::CreateInstance(const CLSID& classId, const IID& interfaceId, void** object) {
  if (t_cache != nullptr) return t_cache->Create(classId, interfaceId, object);
  return ::CoCreateInstance(classId, nullptr, CLSCTX_ALL, interfaceId, object);
}

HRESULT ClassObjectCache::Prepare(const CLSID& classId) {
  IClassFactory* factory = nullptr;
  // The pointer is not released here: the entry owns the reference until the destructor.
  return Factory(classId, &factory);
}

HRESULT ClassObjectCache::Create(const CLSID& classId, const IID& interfaceId, void** object) {
  *object = nullptr;
  IClassFactory* factory = nullptr;
  const HRESULT got = Factory(classId, &factory);
  if (FAILED(got)) return got;
  return factory->CreateInstance(nullptr, interfaceId, object);
}

// The cache keeps the reference.
HRESULT ClassObjectCache::Factory(const CLSID& classId, IClassFactory** factory) {
  for (const Entry& entry : m_entries) {
    if (::IsEqualCLSID(entry.classId, classId)) {
      *factory = entry.factory;
      return S_OK;
    }
  }
  // A class that cannot be had now is asked for again next time.
  const HRESULT got =
      ::CoGetClassObject(classId, CLSCTX_ALL, nullptr, IID_IClassFactory, reinterpret_cast<void**>(factory));
  if (FAILED(got)) return got;
  m_entries.push_back({classId, *factory});
  return S_OK;
}
