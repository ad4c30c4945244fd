/*
 * Releases one reference; the acquire-release order lets the deleting thread see what earlier
 * holders wrote.
 */
#include "mail/net/RefCountedObject.h"

void RefCountedObject::decRefCount() {
  int32_t before = count_.fetch_sub(1, std::memory_order_acq_rel);
  if (before == 1) {
    delete this;
    return;
  }
  if (before < 1) count_.store(0, std::memory_order_relaxed);
}
