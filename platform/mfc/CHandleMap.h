#pragma once
#include <unordered_map>

#include "platform/mfc/AfxDefs.h"

// Maps system handles to the objects that wrap them, for one thread.
// Permanent objects were attached by their owners and stay until detached;
// temporary ones are made on demand for handles nobody wrapped, do not own
// their handle, and are deleted when the thread is idle (DeleteTemp).
template <typename Object, typename Handle>
class CHandleMap {
 public:
  // Makes a temporary wrapper for a handle, and takes it apart again
  // without touching the handle.
  using CreateTemporary = Object* (*)(Handle);
  using DeleteTemporary = void (*)(Object*);

  CHandleMap(CreateTemporary create, DeleteTemporary destroy) : m_create(create), m_destroy(destroy) {}
  ~CHandleMap() { DeleteTemp(); }
  CHandleMap(const CHandleMap&) = delete;
  CHandleMap& operator=(const CHandleMap&) = delete;

  Object* FromHandle(Handle handle) {
    if (handle == nullptr) return nullptr;
    if (Object* object = LookupPermanent(handle)) return object;
    if (Object* object = LookupTemporary(handle)) return object;
    Object* object = m_create(handle);
    m_temporary[handle] = object;
    return object;
  }
  Object* LookupPermanent(Handle handle) const { return Find(m_permanent, handle); }
  Object* LookupTemporary(Handle handle) const { return Find(m_temporary, handle); }

  void SetPermanent(Handle handle, Object* object) { m_permanent[handle] = object; }
  void RemoveHandle(Handle handle) {
    m_permanent.erase(handle);
    m_temporary.erase(handle);
  }

  void DeleteTemp() {
    // Taken out first: deleting a wrapper may look the map up again.
    std::unordered_map<Handle, Object*> temporary;
    temporary.swap(m_temporary);
    for (auto& entry : temporary) m_destroy(entry.second);
  }

  size_t GetPermanentCount() const { return m_permanent.size(); }
  size_t GetTemporaryCount() const { return m_temporary.size(); }

 private:
  static Object* Find(const std::unordered_map<Handle, Object*>& map, Handle handle) {
    auto found = map.find(handle);
    return found == map.end() ? nullptr : found->second;
  }

  CreateTemporary m_create;
  DeleteTemporary m_destroy;
  std::unordered_map<Handle, Object*> m_permanent;
  std::unordered_map<Handle, Object*> m_temporary;
};

// Deletes the calling thread's handle maps, temporary objects and all; a
// thread started by CWinThread does so as it ends. From then on the thread
// has no maps, and wrappers that outlive them go quietly.
void AFXAPI AfxTermThreadHandleMaps();
// Called once by each map a thread makes, to have it deleted by
// AfxTermThreadHandleMaps.
void AFXAPI AfxRegisterThreadHandleMap(void (*pfnDelete)());

// The calling thread's map for one kind of object, or NULL once the thread
// (or, on the main thread, the program) is ending and the map is gone.
// Only a pointer is thread-local: the toolchain's thread-local destructors
// run after the thread's storage has been freed, so the map is deleted by
// AfxTermThreadHandleMaps instead.
template <typename Object, typename Handle>
CHandleMap<Object, Handle>* AfxThreadHandleMap(typename CHandleMap<Object, Handle>::CreateTemporary create,
                                               typename CHandleMap<Object, Handle>::DeleteTemporary destroy) {
  struct Slot {
    static CHandleMap<Object, Handle>*& Map() {
      thread_local CHandleMap<Object, Handle>* pMap = nullptr;
      return pMap;
    }
    static bool& Gone() {
      thread_local bool bGone = false;
      return bGone;
    }
    static void Delete() {
      // Gone before the objects go: deleting them looks the map up again.
      CHandleMap<Object, Handle>* pMap = Map();
      Gone() = true;
      Map() = nullptr;
      delete pMap;
    }
  };
  if (Slot::Gone()) return nullptr;
  CHandleMap<Object, Handle>*& pMap = Slot::Map();
  if (pMap == nullptr) {
    pMap = new CHandleMap<Object, Handle>(create, destroy);
    AfxRegisterThreadHandleMap(&Slot::Delete);
  }
  return pMap;
}
