/*
 * Runs a lookup on a detached thread, with busy set and a reference taken beforehand because the
 * thread may finish at once.
 */
#include "mail/net/ResolverThreadJob.h"

#include "mail/core/DetachedThread.h"

bool ResolverThreadJob::startThread() {
  busy_.store(true, std::memory_order_relaxed);
  incRefCount();
  if (startDetachedThread([this] { run(); })) return true;
  busy_.store(false, std::memory_order_relaxed);
  decRefCount();
  return false;
}

void ResolverThreadJob::run() {
  lookUp();
  // Publishes the stored answer to a waiter that reads busy with acquire order.
  busy_.store(false, std::memory_order_release);
  decRefCount();
}
