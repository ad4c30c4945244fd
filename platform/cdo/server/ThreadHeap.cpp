#include "platform/cdo/server/ThreadHeap.h"

namespace {

// Ahead of every block, padded so that blocks keep the runtime's alignment.
struct alignas(16) BlockHeader {
  HANDLE heap;
};

// What a message's reading takes at most, bar large messages.
const size_t kMessageRoom = 960 << 10;
// A block this large is a message's: the thread that asks for it reads
// messages.
const size_t kMessageSize = 32 << 10;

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

// The heaps threads start with, and those a thread moves to once it reads
// a message, which keep a message's room (KeepRoom) while the thread lives.
SpareHeaps g_spares;
SpareHeaps g_messageHeaps;

// The calling thread's heaps, and the block that keeps the room of its
// message heap, kept in slots of the system's thread data: the compiler's
// own thread data allocates, and would come back here.
DWORD g_slot = ::TlsAlloc();
DWORD g_messageSlot = ::TlsAlloc();
DWORD g_keeperSlot = ::TlsAlloc();

// Keeps a message's room committed: the room is taken and given back with a
// small block taken after it, which stays. Wine's heap decommits only what
// lies free at its top, so without it every message would commit its room
// anew and decommit it again, and each decommit makes every other thread
// of the process flush its address mappings. The small block, or null when
// it does not lie above the room.
void* KeepRoom(HANDLE heap) {
  void* room = ::HeapAlloc(heap, 0, kMessageRoom);
  if (room == nullptr) return nullptr;
  void* keeper = ::HeapAlloc(heap, 0, 1);
  ::HeapFree(heap, 0, room);
  if (keeper != nullptr && keeper < room) {
    ::HeapFree(heap, 0, keeper);
    keeper = nullptr;
  }
  return keeper;
}

HANDLE MessageHeap() {
  if (g_messageSlot == TLS_OUT_OF_INDEXES || g_keeperSlot == TLS_OUT_OF_INDEXES) return nullptr;
  return ::TlsGetValue(g_messageSlot);
}

HANDLE OwnHeap() {
  if (const HANDLE heap = MessageHeap()) return heap;
  if (g_slot == TLS_OUT_OF_INDEXES) return ::GetProcessHeap();
  HANDLE heap = ::TlsGetValue(g_slot);
  if (heap == nullptr) {
    heap = g_spares.Take();
    if (heap == nullptr) return ::GetProcessHeap();
    ::TlsSetValue(g_slot, heap);
  }
  return heap;
}

// The heap a block of that size comes from: a thread moves to a message
// heap once it asks for a block of a message's size, and one that never
// does, such as a thread that only gets the server's classes, keeps no
// message's room.
HANDLE HeapFor(size_t size) {
  if (size >= kMessageSize && g_messageSlot != TLS_OUT_OF_INDEXES && g_keeperSlot != TLS_OUT_OF_INDEXES &&
      ::TlsGetValue(g_messageSlot) == nullptr) {
    if (const HANDLE heap = g_messageHeaps.Take()) {
      ::TlsSetValue(g_keeperSlot, KeepRoom(heap));
      ::TlsSetValue(g_messageSlot, heap);
    }
  }
  return OwnHeap();
}

// The room goes back to the system once its keeper goes.
void EndMessageHeap() {
  const HANDLE heap = MessageHeap();
  if (heap == nullptr) return;
  if (void* keeper = ::TlsGetValue(g_keeperSlot)) ::HeapFree(heap, 0, keeper);
  ::TlsSetValue(g_keeperSlot, nullptr);
  ::TlsSetValue(g_messageSlot, nullptr);
  g_messageHeaps.Give(heap);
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
  const HANDLE heap = HeapFor(size);
  return Place(heap, ::HeapAlloc(heap, 0, sizeof(BlockHeader) + size));
}

void* ThreadHeap::AllocateZeroed(size_t count, size_t size) {
  if (size != 0 && count > (static_cast<size_t>(-1) - sizeof(BlockHeader)) / size) return nullptr;
  const HANDLE heap = HeapFor(count * size);
  return Place(heap, ::HeapAlloc(heap, HEAP_ZERO_MEMORY, sizeof(BlockHeader) + count * size));
}

// A block grows in the heap it came from; a message-sized one moves the
// thread to its message heap all the same.
void* ThreadHeap::Resize(void* block, size_t size) {
  if (block == nullptr) return Allocate(size);
  if (size == 0) {
    Free(block);
    return nullptr;
  }
  if (TooLarge(size)) return nullptr;
  HeapFor(size);
  BlockHeader* header = HeaderOf(block);
  const HANDLE heap = header->heap;
  return Place(heap, ::HeapReAlloc(heap, 0, header, sizeof(BlockHeader) + size));
}

void ThreadHeap::OnThreadEnd() {
  EndMessageHeap();
  if (g_slot == TLS_OUT_OF_INDEXES) return;
  const HANDLE heap = ::TlsGetValue(g_slot);
  if (heap == nullptr) return;
  ::TlsSetValue(g_slot, nullptr);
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
