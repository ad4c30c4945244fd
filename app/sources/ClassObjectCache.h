#pragma once
#include <objbase.h>

#include <vector>

// The class objects of the classes a thread creates again and again, each
// got once and kept while the cache lives: creating an object by its class
// id alone looks the class up in the registry every time, several look-ups
// for each object. While a cache lives on a thread, objects made there with
// CreateInstance come from its class objects; it must end before the
// thread's COM apartment does.
class ClassObjectCache {
 public:
  ClassObjectCache();
  ~ClassObjectCache();
  ClassObjectCache(const ClassObjectCache&) = delete;
  ClassObjectCache& operator=(const ClassObjectCache&) = delete;

  // An object of the class through this thread's cache, or created by its
  // class id alone when the thread holds none.
  static HRESULT CreateInstance(const CLSID& classId, const IID& interfaceId, void** object);
  // Gets the class object now, so that objects made later come from it
  // whatever the registry holds by then.
  HRESULT Prepare(const CLSID& classId);

 private:
  struct Entry {
    CLSID classId;
    IClassFactory* factory;
  };

  HRESULT Create(const CLSID& classId, const IID& interfaceId, void** object);
  HRESULT Factory(const CLSID& classId, IClassFactory** factory);

  std::vector<Entry> m_entries;
  ClassObjectCache* m_outer;
};
