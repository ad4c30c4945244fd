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

// The calling thread's map for one kind of object, or NULL once the thread
// (or, on the main thread, the program) is ending and the map is gone:
// wrappers that outlive it, such as global fonts, still go quietly.
template <typename Object, typename Handle>
CHandleMap<Object, Handle>* AfxThreadHandleMap(typename CHandleMap<Object, Handle>::CreateTemporary create,
                                               typename CHandleMap<Object, Handle>::DeleteTemporary destroy) {
  thread_local bool gone = false;
  struct Holder {
    CHandleMap<Object, Handle> map;
    ~Holder() { gone = true; }
  };
  if (gone) return nullptr;
  thread_local Holder holder{{create, destroy}};
  return &holder.map;
}
