// Every block the module allocates carries a mark; a block it deletes keeps
// its memory with the mark turned, so that a second delete of it is seen
// instead of reaching the heap. Only for a module loaded once by a test.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "ui/foundation/tests/probe/DeleteWatch.h"

namespace {

constexpr std::uint64_t kLive = 0x4556494C4B434F4Cull;
constexpr std::uint64_t kDeleted = 0x444554454C45444ull;
// Keeps what follows the mark as aligned as the heap's own blocks.
constexpr std::size_t kMarkSize = 16;

DeleteWatchCounts* watchCounts = nullptr;

std::uint64_t& MarkOf(void* block) {
  return *reinterpret_cast<std::uint64_t*>(static_cast<unsigned char*>(block) - kMarkSize);
}

void* Allocate(std::size_t size) {
  void* raw = std::malloc(size + kMarkSize);
  if (raw == nullptr) return nullptr;
  void* block = static_cast<unsigned char*>(raw) + kMarkSize;
  MarkOf(block) = kLive;
  return block;
}

void Release(void* block) {
  if (block == nullptr) return;
  std::uint64_t& mark = MarkOf(block);
  if (watchCounts != nullptr) ++(mark == kLive ? watchCounts->deletes : watchCounts->repeatedDeletes);
  mark = kDeleted;
}

void* AllocateOrThrow(std::size_t size) {
  void* block = Allocate(size);
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

}  // namespace

void WatchDeletes(DeleteWatchCounts* counts) { watchCounts = counts; }

void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, std::size_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t) noexcept { Release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Release(block); }
