/*
 * Keeps 32-bit integers in one malloc block: append asks incrementSize for a slot and then writes
 * the last one. A slot gained through incrementSize alone is not initialised.
 */
#include "mail/core/ExtIntArray.h"

#include <cstdlib>
#include <cstring>

namespace {

int32_t* allocateSlots(int64_t count) { return static_cast<int32_t*>(std::malloc(size_t(count) * sizeof(int32_t))); }

}  // namespace

ExtIntArray::ExtIntArray() : ExtIntArray(80, defaultGrowBy) {}

ExtIntArray::ExtIntArray(int capacity, int growBy) : growBy_(growBy > 0 ? growBy : defaultGrowBy) {
  int slots = capacity > 0 ? capacity : 2;
  slots_ = allocateSlots(slots);
  // A capacity of 0 after a failed allocation makes the first append try again with growBy_ slots.
  capacity_ = slots_ != nullptr ? slots : 0;
}

ExtIntArray::~ExtIntArray() { std::free(slots_); }

int32_t ExtIntArray::elementAt(int index) const {
  if (index < 0 || index >= count_) return 0;
  return slots_[index];
}

bool ExtIntArray::incrementSize() {
  int64_t needed = int64_t(count_) + 1;
  if (capacity_ >= needed) {
    count_ = int(needed);
    return true;
  }
  int64_t newCapacity = int64_t(capacity_) + growBy_;
  if (newCapacity > INT32_MAX) return false;
  int32_t* newSlots = allocateSlots(newCapacity);
  if (newSlots == nullptr) return false;
  if (count_ > 0) std::memcpy(newSlots, slots_, size_t(count_) * sizeof(int32_t));
  std::free(slots_);
  slots_ = newSlots;
  capacity_ = int(newCapacity);
  count_ = int(needed);
  // The step follows the capacity up to its limit: from 80 slots and a step of 200 the array grows
  // to 280, then 560, then 1120.
  if (growBy_ < largestGrowBy) growBy_ = capacity_ < largestGrowBy ? capacity_ : largestGrowBy;
  return true;
}

bool ExtIntArray::append(int32_t value) {
  if (!incrementSize()) return false;
  slots_[count_ - 1] = value;
  return true;
}

void ExtIntArray::removeAt(int index) {
  if (index < 0 || index >= count_) return;
  std::memmove(slots_ + index, slots_ + index + 1, size_t(count_ - 1 - index) * sizeof(int32_t));
  --count_;
}
