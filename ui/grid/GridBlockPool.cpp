#include "ui/grid/GridBlockPool.h"

#include <windows.h>

#include <cstdint>
#include <new>
#include <thread>

#include "ui/grid/GridSlabSource.h"

namespace {

constexpr size_t kSlabBytes = GridSlabSource::kSlabBytes;
constexpr size_t kAlignment = 16;

constexpr size_t RoundUp(size_t size) { return (size + kAlignment - 1) / kAlignment * kAlignment; }

constexpr size_t kStep = 8;
constexpr size_t kSizes = 64;

// This thread, told apart from the others by one read: the address of its
// own block of the system's thread data. The compiler sees the read through
// the segment register as indexing an empty array, and warns.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
const void* ThisThread() { return NtCurrentTeb(); }
#pragma GCC diagnostic pop

void Lock(std::atomic<bool>& locked) {
  while (locked.exchange(true, std::memory_order_acquire)) {
    while (locked.load(std::memory_order_relaxed)) std::this_thread::yield();
  }
}

}  // namespace

// Takes the pool's lock for one scope, unless this thread holds it.
class GridBlockPool::Exclusive {
 public:
  explicit Exclusive(GridBlockPool& pool)
      : m_locked(pool.m_holder.load(std::memory_order_relaxed) == ThisThread() ? nullptr : &pool.m_locked) {
    if (m_locked != nullptr) Lock(*m_locked);
  }
  ~Exclusive() {
    if (m_locked != nullptr) m_locked->store(false, std::memory_order_release);
  }
  Exclusive(const Exclusive&) = delete;
  Exclusive& operator=(const Exclusive&) = delete;

 private:
  std::atomic<bool>* const m_locked;
};

// A slab's blocks follow it, each behind the word that names its slab; a
// free block holds the next free one. Blocks are cut in order, the first
// time they are needed.
struct GridBlockPool::Slab {
  Slab* next;
  Slab* previous;
  void* freeBlocks;
  size_t used;
  size_t cut;
};

namespace {

// Room for the slab's own fields, ahead of its blocks.
constexpr size_t kSlabHeader = RoundUp(5 * sizeof(void*));

}  // namespace

GridBlockPool::GridBlockPool(size_t blockSize)
    : m_blockSize(blockSize), m_blocksPerSlab((kSlabBytes - kSlabHeader) / (RoundUp(blockSize + sizeof(Slab*)))) {}

GridBlockPool::~GridBlockPool() { GridSlabSource::Give(m_pSpare); }

// Sizes go by eight bytes: a block then takes what the heap would give
// it, its slab's word filling the heap's own. An object aligned to sixteen
// bytes is a multiple of sixteen long, and its block lies on sixteen.
GridBlockPool* GridBlockPool::ForSize(size_t size) {
  if (size == 0 || size > kSizes * kStep) return nullptr;
  return Shared()[(size - 1) / kStep];
}

GridBlockPool* const* GridBlockPool::Shared() {
  struct Pools {
    Pools() {
      for (size_t i = 0; i < kSizes; ++i) pools[i] = new GridBlockPool((i + 1) * kStep);
    }
    // Never freed: blocks may still be released while the program ends.
    GridBlockPool* pools[kSizes];
  };
  static const Pools shared;
  return shared.pools;
}

// Every pool in the same order, so that two threads holding them wait for
// each other instead of each holding half.
GridBlockPool::Holding::Holding() {
  GridBlockPool* const* pools = Shared();
  m_bTaken = pools[0]->m_holder.load(std::memory_order_relaxed) != ThisThread();
  if (!m_bTaken) return;
  for (size_t i = 0; i < kSizes; ++i) {
    Lock(pools[i]->m_locked);
    pools[i]->m_holder.store(ThisThread(), std::memory_order_relaxed);
  }
}

GridBlockPool::Holding::~Holding() {
  if (!m_bTaken) return;
  GridBlockPool* const* pools = Shared();
  for (size_t i = 0; i < kSizes; ++i) {
    pools[i]->m_holder.store(nullptr, std::memory_order_relaxed);
    pools[i]->m_locked.store(false, std::memory_order_release);
  }
}

GridBlockPool::Slab* GridBlockPool::NewSlab() {
  static_assert(sizeof(Slab) <= kSlabHeader, "the slab's fields pass its header");
  auto* slab = static_cast<Slab*>(GridSlabSource::Take());
  *slab = Slab{nullptr, nullptr, nullptr, 0, 0};
  return slab;
}

void GridBlockPool::Link(Slab* slab) {
  slab->previous = nullptr;
  slab->next = m_pOpen;
  if (m_pOpen != nullptr) m_pOpen->previous = slab;
  m_pOpen = slab;
}

void GridBlockPool::Unlink(Slab* slab) {
  if (slab->previous != nullptr) slab->previous->next = slab->next;
  if (slab->next != nullptr) slab->next->previous = slab->previous;
  if (m_pOpen == slab) m_pOpen = slab->next;
  slab->next = slab->previous = nullptr;
}

void* GridBlockPool::Allocate() {
  Exclusive lock(*this);
  if (m_pOpen == nullptr) {
    Slab* slab = m_pSpare != nullptr ? m_pSpare : NewSlab();
    m_pSpare = nullptr;
    Link(slab);
  }
  Slab* slab = m_pOpen;
  char* block = nullptr;
  if (slab->freeBlocks != nullptr) {
    block = static_cast<char*>(slab->freeBlocks);
    slab->freeBlocks = *reinterpret_cast<void**>(block);
  } else {
    const size_t stride = RoundUp(m_blockSize + sizeof(Slab*));
    char* const first = reinterpret_cast<char*>(slab) + kSlabHeader + stride - m_blockSize;
    block = first + slab->cut * stride;
    ++slab->cut;
  }
  *reinterpret_cast<Slab**>(block - sizeof(Slab*)) = slab;
  if (++slab->used == m_blocksPerSlab) Unlink(slab);
  return block;
}

void GridBlockPool::Release(void* block) {
  if (block == nullptr) return;
  Exclusive lock(*this);
  char* const bytes = static_cast<char*>(block);
  Slab* const slab = *reinterpret_cast<Slab**>(bytes - sizeof(Slab*));
  if (slab->used == m_blocksPerSlab) Link(slab);
  *reinterpret_cast<void**>(bytes) = slab->freeBlocks;
  slab->freeBlocks = bytes;
  if (--slab->used != 0) return;
  Unlink(slab);
  if (m_pSpare == nullptr) {
    m_pSpare = slab;
  } else {
    GridSlabSource::Give(slab);
  }
}
