#include "ui/grid/GridSlabSource.h"

#include <afxmt.h>
#include <windows.h>

#include <map>
#include <new>
#include <vector>

namespace {

constexpr size_t kSlabsPerRegion = 64;
constexpr size_t kRegionBytes = kSlabsPerRegion * GridSlabSource::kSlabBytes;
// How long no region may come before the ones given go back.
constexpr DWORD kQuietMilliseconds = 100;

struct Region {
  char* base;
  // Slabs handed out and not given back.
  size_t used = 0;
  // Slabs cut from the region so far, in order.
  size_t cut = 0;
  // Slabs given back, each holding the next.
  void* freeSlabs = nullptr;
};

// Gives regions back to the system on a thread of its own, or here and now
// when no thread can be had.
class Releaser {
 public:
  Releaser() {
    if (HANDLE thread = ::CreateThread(nullptr, 0, &Releaser::Serve, this, 0, nullptr)) {
      ::CloseHandle(thread);
      m_served = true;
    }
  }

  // Never throws: it runs while cells are destroyed. Without room to queue
  // the region, it goes back here and now.
  void Release(char* base) noexcept {
    bool queued = false;
    if (m_served) {
      ::AcquireSRWLockExclusive(&m_lock);
      try {
        m_bases.push_back(base);
        queued = true;
      } catch (const std::bad_alloc&) {
      }
      ::ReleaseSRWLockExclusive(&m_lock);
    }
    if (queued) {
      ::WakeConditionVariable(&m_given);
    } else {
      ::VirtualFree(base, 0, MEM_RELEASE);
    }
  }

 private:
  static DWORD WINAPI Serve(void* parameter) {
    auto* const releaser = static_cast<Releaser*>(parameter);
    std::vector<char*> taken;
    for (;;) {
      ::AcquireSRWLockExclusive(&releaser->m_lock);
      while (releaser->m_bases.empty()) {
        ::SleepConditionVariableSRW(&releaser->m_given, &releaser->m_lock, INFINITE, 0);
      }
      // Not while regions keep coming: giving pages back interrupts every
      // thread of the program, the one still destroying its rows first.
      for (size_t given = 0; given != releaser->m_bases.size();) {
        given = releaser->m_bases.size();
        ::SleepConditionVariableSRW(&releaser->m_given, &releaser->m_lock, kQuietMilliseconds, 0);
      }
      taken.swap(releaser->m_bases);
      ::ReleaseSRWLockExclusive(&releaser->m_lock);
      for (char* base : taken) ::VirtualFree(base, 0, MEM_RELEASE);
      taken.clear();
    }
  }

  SRWLOCK m_lock = SRWLOCK_INIT;
  CONDITION_VARIABLE m_given = CONDITION_VARIABLE_INIT;
  std::vector<char*> m_bases;
  bool m_served = false;
};

// Every region, by its base, and the ones with a slab to give.
struct Regions {
  CCriticalSection lock;
  std::map<char*, Region> byBase;
  std::vector<Region*> open;
  size_t slabsTaken = 0;
  Releaser releaser;
};

// Made on first use and never destroyed: slabs may be given back while the
// program ends, and the releasing thread may still be waiting then.
Regions& Shared() {
  static Regions* const regions = new Regions;
  return *regions;
}

}  // namespace

void* GridSlabSource::Take() {
  Regions& regions = Shared();
  CSingleLock lock(&regions.lock, TRUE);
  if (regions.open.empty()) {
    auto* base = static_cast<char*>(::VirtualAlloc(nullptr, kRegionBytes, MEM_RESERVE, PAGE_NOACCESS));
    if (base == nullptr) throw std::bad_alloc();
    // Without room to list it, the region goes back at once; with room
    // made first, listing it as open cannot fail once it is known.
    try {
      regions.open.reserve(regions.open.size() + 1);
      regions.open.push_back(&regions.byBase.emplace(base, Region{base}).first->second);
    } catch (const std::bad_alloc&) {
      ::VirtualFree(base, 0, MEM_RELEASE);
      throw;
    }
  }
  Region& region = *regions.open.back();
  void* slab = nullptr;
  if (region.freeSlabs != nullptr) {
    slab = region.freeSlabs;
    region.freeSlabs = *static_cast<void**>(slab);
  } else {
    slab = ::VirtualAlloc(region.base + region.cut * kSlabBytes, kSlabBytes, MEM_COMMIT, PAGE_READWRITE);
    if (slab == nullptr) throw std::bad_alloc();
    ++region.cut;
  }
  if (++region.used == kSlabsPerRegion) regions.open.pop_back();
  ++regions.slabsTaken;
  return slab;
}

void GridSlabSource::Give(void* slab) {
  if (slab == nullptr) return;
  Regions& regions = Shared();
  CSingleLock lock(&regions.lock, TRUE);
  auto found = regions.byBase.upper_bound(static_cast<char*>(slab));
  --found;
  Region& region = found->second;
  if (region.used == kSlabsPerRegion) regions.open.push_back(&region);
  *static_cast<void**>(slab) = region.freeSlabs;
  region.freeSlabs = slab;
  --regions.slabsTaken;
  if (--region.used != 0) return;
  for (auto open = regions.open.begin(); open != regions.open.end(); ++open) {
    if (*open == &region) {
      regions.open.erase(open);
      break;
    }
  }
  char* const base = region.base;
  regions.byBase.erase(found);
  regions.releaser.Release(base);
}

size_t GridSlabSource::BytesTaken() {
  Regions& regions = Shared();
  CSingleLock lock(&regions.lock, TRUE);
  return regions.slabsTaken * kSlabBytes;
}
