/*
 * Gives each ZuradidObject, copies included, the next number from one atomic counter that starts
 * at 100.
 */
#include "mail/core/ZuradidObject.h"

#include <atomic>

namespace {

std::atomic<uint64_t> nextSerial{100};

// Relaxed order is enough, since only the uniqueness of the number matters.
uint64_t takeSerial() { return nextSerial.fetch_add(1, std::memory_order_relaxed); }

}  // namespace

ZuradidObject::ZuradidObject() : serial_(takeSerial()) {}

ZuradidObject::ZuradidObject(const ZuradidObject&) : serial_(takeSerial()) {}
