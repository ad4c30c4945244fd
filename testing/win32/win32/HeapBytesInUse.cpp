/*
 * Walks the process heaps, each under its lock, and adds up the data sizes of their busy blocks.
 */
#include "testing/win32/win32/HeapBytesInUse.h"

#include <windows.h>

namespace wintest {

unsigned long long heapBytesInUse() {
  HANDLE heaps[64];
  const DWORD count = ::GetProcessHeaps(64, heaps);
  unsigned long long used = 0;
  for (DWORD i = 0; i < count && i < 64; ++i) {
    // A heap that cannot be locked adds nothing.
    if (!::HeapLock(heaps[i])) continue;
    PROCESS_HEAP_ENTRY entry = {};
    while (::HeapWalk(heaps[i], &entry)) {
      if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) used += entry.cbData;
    }
    ::HeapUnlock(heaps[i]);
  }
  return used;
}

}  // namespace wintest
