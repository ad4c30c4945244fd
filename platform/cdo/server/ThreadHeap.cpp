#include "platform/cdo/server/ThreadHeap.h"

namespace {

// Ahead of every block, padded so that blocks keep the runtime's alignment.
struct alignas(16) BlockHeader {
  HANDLE heap;
};

// Heaps whose threads have ended, for the next thread to take. It takes no
// allocation of its own, being what allocations come from, and never goes:
// blocks of its heaps may be freed while the server unloads.
class SpareHeaps {
 public:
  HANDLE Take() {
    ::AcquireSRWLockExclusive(&m_lock);
    const HANDLE heap = m_count > 0 ? m_heaps[--m_count] : nullptr;
    ::ReleaseSRWLockExclusive(&m_lock);
    return heap != nullptr ? heap : ::HeapCreate(0, 0, 0);
  }
  // Past the list's room a heap is kept by nobody; its blocks stay valid.
  void Give(HANDLE heap) {
    ::AcquireSRWLockExclusive(&m_lock);
    if (m_count < kRoom) m_heaps[m_count++] = heap;
    ::ReleaseSRWLockExclusive(&m_lock);
  }

 private:
  static constexpr size_t kRoom = 64;
  SRWLOCK m_lock = SRWLOCK_INIT;
  HANDLE m_heaps[kRoom] = {};
  size_t m_count = 0;
};

SpareHeaps g_spares;

// The calling thread's heap, and the block that keeps its room (below),
// kept in slots of the system's thread data: the compiler's own thread
// data allocates, and would come back here.
DWORD g_slot = ::TlsAlloc();
DWORD g_keeperSlot = ::TlsAlloc();

// What a message's reading takes at most, bar large messages.
const size_t kKeptRoom = 960 << 10;

// Keeps the room a message's reading takes committed while the thread
// holds the heap: the room is taken and given back with a small block taken
// after it, which stays. Wine's heap decommits only what lies free at its
// top, so without it every message would commit its room anew and
// decommit it again, and each decommit makes every other thread of the
// process flush its address mappings. The small block, or null when it
// does not lie above the room.
void* KeepRoom(HANDLE heap) {
  void* room = ::HeapAlloc(heap, 0, kKeptRoom);
  if (room == nullptr) return nullptr;
  void* keeper = ::HeapAlloc(heap, 0, 1);
  ::HeapFree(heap, 0, room);
  if (keeper != nullptr && keeper < room) {
    ::HeapFree(heap, 0, keeper);
    keeper = nullptr;
  }
  return keeper;
}

HANDLE OwnHeap() {
  if (g_slot == TLS_OUT_OF_INDEXES) return ::GetProcessHeap();
  HANDLE heap = ::TlsGetValue(g_slot);
  if (heap == nullptr) {
    heap = g_spares.Take();
    if (heap == nullptr) return ::GetProcessHeap();
    ::TlsSetValue(g_slot, heap);
    if (g_keeperSlot != TLS_OUT_OF_INDEXES) ::TlsSetValue(g_keeperSlot, KeepRoom(heap));
  }
  return heap;
}

void* Place(HANDLE heap, void* raw) {
  if (raw == nullptr) return nullptr;
  auto* header = static_cast<BlockHeader*>(raw);
  header->heap = heap;
  return header + 1;
}

BlockHeader* HeaderOf(void* block) { return static_cast<BlockHeader*>(block) - 1; }

bool TooLarge(size_t size) { return size > static_cast<size_t>(-1) - sizeof(BlockHeader); }

}  // namespace

void* ThreadHeap::Allocate(size_t size) {
  if (TooLarge(size)) return nullptr;
  const HANDLE heap = OwnHeap();
  return Place(heap, ::HeapAlloc(heap, 0, sizeof(BlockHeader) + size));
}

void* ThreadHeap::AllocateZeroed(size_t count, size_t size) {
  if (size != 0 && count > (static_cast<size_t>(-1) - sizeof(BlockHeader)) / size) return nullptr;
  const HANDLE heap = OwnHeap();
  return Place(heap, ::HeapAlloc(heap, HEAP_ZERO_MEMORY, sizeof(BlockHeader) + count * size));
}

void* ThreadHeap::Resize(void* block, size_t size) {
  if (block == nullptr) return Allocate(size);
  if (size == 0) {
    Free(block);
    return nullptr;
  }
  if (TooLarge(size)) return nullptr;
  BlockHeader* header = HeaderOf(block);
  const HANDLE heap = header->heap;
  return Place(heap, ::HeapReAlloc(heap, 0, header, sizeof(BlockHeader) + size));
}

void ThreadHeap::OnThreadEnd() {
  if (g_slot == TLS_OUT_OF_INDEXES) return;
  const HANDLE heap = ::TlsGetValue(g_slot);
  if (heap == nullptr) return;
  ::TlsSetValue(g_slot, nullptr);
  // The room goes back to the system once its keeper goes.
  if (g_keeperSlot != TLS_OUT_OF_INDEXES) {
    if (void* keeper = ::TlsGetValue(g_keeperSlot)) ::HeapFree(heap, 0, keeper);
    ::TlsSetValue(g_keeperSlot, nullptr);
  }
  g_spares.Give(heap);
}

void ThreadHeap::Free(void* block) {
  if (block == nullptr) return;
  BlockHeader* header = HeaderOf(block);
  ::HeapFree(header->heap, 0, header);
}

// The linker sends the server's calls of the runtime's allocation functions
// here (-Wl,--wrap), its operator new's among them.
extern "C" {
void* __wrap_malloc(size_t size) { return ThreadHeap::Allocate(size); }
void* __wrap_calloc(size_t count, size_t size) { return ThreadHeap::AllocateZeroed(count, size); }
void* __wrap_realloc(void* block, size_t size) { return ThreadHeap::Resize(block, size); }
void __wrap_free(void* block) { ThreadHeap::Free(block); }
}
