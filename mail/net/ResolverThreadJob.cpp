#include "mail/net/ResolverThreadJob.h"

#include <system_error>
#include <thread>

bool ResolverThreadJob::startThread() {
  busy_.store(true, std::memory_order_relaxed);
  incRefCount();
  try {
    std::thread([this] { run(); }).detach();
  } catch (const std::system_error&) {
    busy_.store(false, std::memory_order_relaxed);
    decRefCount();
    return false;
  }
  return true;
}

void ResolverThreadJob::run() {
  lookUp();
  busy_.store(false, std::memory_order_release);
  decRefCount();
}
