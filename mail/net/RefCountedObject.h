#pragma once

#include <atomic>
#include <cstdint>

// An object shared by threads that each hold a reference; the last release deletes it.
class RefCountedObject {
 public:
  RefCountedObject() = default;
  RefCountedObject(const RefCountedObject&) = delete;
  RefCountedObject& operator=(const RefCountedObject&) = delete;

  void incRefCount() { count_.fetch_add(1, std::memory_order_relaxed); }
  // Deletes the object when the count goes from 1 to 0; a count already below 1 is set to 0.
  virtual void decRefCount();

 protected:
  virtual ~RefCountedObject() = default;

 private:
  std::atomic<int32_t> count_{0};
};
