#pragma once
#include <windows.h>

#include <cstddef>

// The heap the server's own allocations come from on the calling thread:
// one heap a thread, made on its first allocation and handed on to a later
// thread once it ends. Under Wine the C runtime's one heap is shared by
// every thread behind one lock, and a few threads parsing messages at once
// spend most of their time waiting there; each thread's own heap is taken
// by that thread alone but for a block freed elsewhere. Every block records
// its heap, so any thread may free or grow it.
class ThreadHeap {
 public:
  static void* Allocate(size_t size);
  static void* AllocateZeroed(size_t count, size_t size);
  static void* Resize(void* block, size_t size);
  static void Free(void* block);
  // Hands the calling thread's heap on; the server's entry calls it as each
  // thread ends.
  static void OnThreadEnd();
};
