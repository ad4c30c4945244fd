#include "testing/win32/allocation/FailingAllocation.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> failAtLeast{0};
std::atomic<bool> failed{false};

}  // namespace

void failing_allocation::FailNextOfAtLeast(std::size_t size) {
  failed = false;
  failAtLeast = size;
}

bool failing_allocation::Failed() { return failed; }

// Memory from malloc, as the library's own operator new gives it: the
// program's operator delete frees it.
void* operator new(std::size_t size) {
  std::size_t threshold = failAtLeast.load();
  if (threshold != 0 && size >= threshold && failAtLeast.compare_exchange_strong(threshold, 0)) {
    failed = true;
    throw std::bad_alloc();
  }
  if (void* memory = std::malloc(size != 0 ? size : 1)) return memory;
  throw std::bad_alloc();
}
