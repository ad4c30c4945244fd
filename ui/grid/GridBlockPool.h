#pragma once
#include <atomic>
#include <cstddef>

// Blocks of one size, cut from slabs of a quarter of a megabyte. A list of a
// million rows holds ten million cells: the heap's bookkeeping of each would
// cost more than many a cell, and freeing them one by one through the heap
// is most of what destroying the list takes. A slab goes back to the slab
// source once none of its blocks is used, bar one kept for the next block
// asked for. Safe to use from any thread.
class GridBlockPool {
 public:
  explicit GridBlockPool(size_t blockSize);
  ~GridBlockPool();
  GridBlockPool(const GridBlockPool&) = delete;
  GridBlockPool& operator=(const GridBlockPool&) = delete;

  // The shared pool whose blocks fit size, one for each 8 bytes up to 512;
  // null for anything larger.
  static GridBlockPool* ForSize(size_t size);

  // While one lives, the thread that made it uses every shared pool without
  // taking its lock, and other threads wait for it. Destroying a million
  // rows releases ten million blocks, and each lock taken costs more than
  // the release itself: it waits for every write before it to land. Made
  // again on the thread that holds them, it changes nothing.
  class Holding {
   public:
    Holding();
    ~Holding();
    Holding(const Holding&) = delete;
    Holding& operator=(const Holding&) = delete;

   private:
    bool m_bTaken;
  };

  size_t BlockSize() const { return m_blockSize; }
  // Throws std::bad_alloc when no slab can be had.
  void* Allocate();
  // Blocks lie on 8 bytes, and on 16 when the size is a multiple of 16.
  // A block Allocate gave out.
  void Release(void* block);

 private:
  struct Slab;
  class Exclusive;
  static GridBlockPool* const* Shared();
  Slab* NewSlab();
  void Link(Slab* slab);
  void Unlink(Slab* slab);

  const size_t m_blockSize;
  const size_t m_blocksPerSlab;
  // Held for a few instructions at a time, by the user-interface thread
  // nearly always: a spin costs less than the system's locks.
  std::atomic<bool> m_locked{false};
  // The thread that holds every shared pool, by its own block of the
  // system's thread data; null for none.
  std::atomic<const void*> m_holder{nullptr};
  // Slabs with a free block, the one blocks come from first.
  Slab* m_pOpen = nullptr;
  // The one slab kept without a used block.
  Slab* m_pSpare = nullptr;
};
