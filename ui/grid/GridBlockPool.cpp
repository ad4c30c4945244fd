#include "ui/grid/GridBlockPool.h"

#include <cstdint>
#include <new>
#include <thread>

#include "ui/grid/GridSlabSource.h"

namespace {

constexpr size_t kSlabBytes = GridSlabSource::kSlabBytes;
constexpr size_t kAlignment = 16;

constexpr size_t RoundUp(size_t size) { return (size + kAlignment - 1) / kAlignment * kAlignment; }

// Takes the lock for one scope.
class Exclusive {
 public:
  explicit Exclusive(std::atomic<bool>& locked) : m_locked(locked) {
    while (m_locked.exchange(true, std::memory_order_acquire)) {
      while (m_locked.load(std::memory_order_relaxed)) std::this_thread::yield();
    }
  }
  ~Exclusive() { m_locked.store(false, std::memory_order_release); }
  Exclusive(const Exclusive&) = delete;
  Exclusive& operator=(const Exclusive&) = delete;

 private:
  std::atomic<bool>& m_locked;
};

}  // namespace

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
  const size_t kStep = 8;
  const size_t kSizes = 64;
  if (size == 0 || size > kSizes * kStep) return nullptr;
  struct Pools {
    Pools() {
      for (size_t i = 0; i < kSizes; ++i) pools[i] = new GridBlockPool((i + 1) * kStep);
    }
    // Never freed: blocks may still be released while the program ends.
    GridBlockPool* pools[kSizes];
  };
  static const Pools shared;
  return shared.pools[(size - 1) / kStep];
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
  Exclusive lock(m_locked);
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
  Exclusive lock(m_locked);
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
