// The test program's operator new and delete (every form), which can hold
// freed blocks back to catch writes into memory already deleted. The heap's
// own checks do not see such a write: the block is free, not corrupt. It
// replaces them for the whole program, so it is not in the harness's library:
// a test program that wants it lists FreedMemoryQuarantine.cpp among its
// sources.
//
// With QUARANTINE_FREED_MEMORY=1 in the environment when the program starts,
// every freed block is filled with a pattern and kept in a bounded queue;
// a block leaving the queue, and every block in it at the end of each case,
// must still hold the pattern, or that case fails with the block's size and
// the offset of the first changed byte. Without it, new and delete only
// allocate and free.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

constexpr unsigned char kFreedPattern = 0xDB;
constexpr std::size_t kHeldBlocks = 32768;
constexpr std::size_t kHeldBytes = std::size_t{32} << 20;
// A block this large would push the whole queue out at once: it goes back
// to the heap as soon as it is filled.
constexpr std::size_t kLargestHeld = kHeldBytes / 8;

// Stored just before every block: the start of the allocation it was cut
// from (which an alignment may move away) and the size asked for.
struct Header {
  void* start;
  std::size_t size;
};

struct HeldBlock {
  unsigned char* block;
  std::size_t size;
};

struct Damage {
  std::size_t size;
  std::size_t offset;
  std::size_t blocks;
};

// All of it constant-initialised: the first allocations come before any
// constructor of the program runs.
SRWLOCK queueLock = SRWLOCK_INIT;
HeldBlock queue[kHeldBlocks];
std::size_t queueFirst = 0;
std::size_t queueCount = 0;
std::size_t queueBytes = 0;
Damage damage = {};

enum : int { kModeUnknown, kModePlain, kModeQuarantine };
std::atomic<int> mode{kModeUnknown};

bool QuarantineOn() {
  int current = mode.load(std::memory_order_relaxed);
  if (current == kModeUnknown) {
    char value[4] = {};
    const DWORD length = ::GetEnvironmentVariableA("QUARANTINE_FREED_MEMORY", value, sizeof value);
    current = length == 1 && value[0] == '1' ? kModeQuarantine : kModePlain;
    mode.store(current, std::memory_order_relaxed);
  }
  return current == kModeQuarantine;
}

Header* HeaderOf(void* block) { return static_cast<Header*>(block) - 1; }

void* Allocate(std::size_t size, std::size_t alignment) noexcept {
  if (alignment < alignof(std::max_align_t)) alignment = alignof(std::max_align_t);
  if (size > SIZE_MAX - sizeof(Header) - alignment) return nullptr;
  auto* start = static_cast<unsigned char*>(std::malloc(size + sizeof(Header) + alignment));
  if (start == nullptr) return nullptr;
  std::uintptr_t at = reinterpret_cast<std::uintptr_t>(start) + sizeof(Header);
  at = (at + alignment - 1) & ~static_cast<std::uintptr_t>(alignment - 1);
  void* block = reinterpret_cast<void*>(at);
  *HeaderOf(block) = Header{start, size};
  return block;
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment) {
  for (;;) {
    if (void* block = Allocate(size, alignment)) return block;
    std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) throw std::bad_alloc();
    handler();
  }
}

// The offset of the first byte that lost the pattern; size when none did.
std::size_t FirstChanged(const unsigned char* block, std::size_t size) {
  std::uint64_t filled;
  std::memset(&filled, kFreedPattern, sizeof filled);
  std::size_t offset = 0;
  for (; offset + sizeof filled <= size; offset += sizeof filled) {
    std::uint64_t word;
    std::memcpy(&word, block + offset, sizeof word);
    if (word != filled) break;
  }
  for (; offset < size; ++offset) {
    if (block[offset] != kFreedPattern) return offset;
  }
  return size;
}

// Called with the lock held: no allocation may happen here.
void Inspect(const HeldBlock& held) {
  const std::size_t offset = FirstChanged(held.block, held.size);
  if (offset == held.size) return;
  if (damage.blocks++ == 0) {
    damage.size = held.size;
    damage.offset = offset;
  }
}

void Evict() {
  const HeldBlock oldest = queue[queueFirst];
  queueFirst = (queueFirst + 1) % kHeldBlocks;
  --queueCount;
  queueBytes -= oldest.size;
  Inspect(oldest);
  std::free(HeaderOf(oldest.block)->start);
}

void Release(void* block) noexcept {
  if (block == nullptr) return;
  Header* header = HeaderOf(block);
  if (!QuarantineOn()) {
    std::free(header->start);
    return;
  }
  const std::size_t size = header->size;
  std::memset(block, kFreedPattern, size);
  if (size > kLargestHeld) {
    std::free(header->start);
    return;
  }
  ::AcquireSRWLockExclusive(&queueLock);
  while (queueCount == kHeldBlocks || queueBytes + size > kHeldBytes) Evict();
  queue[(queueFirst + queueCount) % kHeldBlocks] = HeldBlock{static_cast<unsigned char*>(block), size};
  ++queueCount;
  queueBytes += size;
  ::ReleaseSRWLockExclusive(&queueLock);
}

// Every block still held is looked at; a damaged one gets its pattern back,
// so that the next case is not blamed for it again.
Damage TakeDamage() {
  ::AcquireSRWLockExclusive(&queueLock);
  for (std::size_t index = 0; index < queueCount; ++index) {
    const HeldBlock& held = queue[(queueFirst + index) % kHeldBlocks];
    const std::size_t blocksBefore = damage.blocks;
    Inspect(held);
    if (damage.blocks != blocksBefore) std::memset(held.block, kFreedPattern, held.size);
  }
  const Damage found = damage;
  damage = Damage{};
  ::ReleaseSRWLockExclusive(&queueLock);
  return found;
}

class QuarantineListener : public testing::EmptyTestEventListener {
 public:
  // Still inside the case: a failure added here is the case's own.
  void OnTestEnd(const testing::TestInfo&) override {
    const Damage found = TakeDamage();
    if (found.blocks == 0) return;
    ADD_FAILURE() << "a deleted block of " << found.size << " bytes was written at offset " << found.offset
                  << " after it was deleted (" << found.blocks << " damaged block(s) in all)";
  }
};

[[maybe_unused]] const bool listening = [] {
  if (QuarantineOn()) testing::UnitTest::GetInstance()->listeners().Append(new QuarantineListener);
  return true;
}();

}  // namespace

void* operator new(std::size_t size) { return AllocateOrThrow(size, 0); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size, 0); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size, 0); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size, 0); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return Allocate(size, static_cast<std::size_t>(alignment));
}

void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Release(block); }
void operator delete(void* block, std::size_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t) noexcept { Release(block); }
void operator delete(void* block, std::align_val_t) noexcept { Release(block); }
void operator delete[](void* block, std::align_val_t) noexcept { Release(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { Release(block); }
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept { Release(block); }
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept { Release(block); }
