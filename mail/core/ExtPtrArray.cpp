/*
 * Holds object pointers in a calloc block that is allocated by the constructor with sizes or,
 * after the default constructor, by the first call that needs room. Adding goes through
 * incrementSize, which changes the block and count together or leaves both as they were; taking
 * out shifts the rest down and hands the pointer back. Only removeAllObjects deletes elements, and
 * the destructor calls it just for an owning array.
 */
#include "mail/core/ExtPtrArray.h"

#include <cstdlib>
#include <cstring>

#include "mail/core/LogBase.h"
#include "mail/core/StringBuffer.h"

namespace {

ZuradidObject** allocateSlots(int64_t count) {
  return static_cast<ZuradidObject**>(std::calloc(size_t(count), sizeof(ZuradidObject*)));
}

}  // namespace

ExtPtrArray::ExtPtrArray(int capacity, int growBy) : growBy_(growBy > 0 ? growBy : initialSlots) {
  int slots = capacity > 0 ? capacity : initialSlots;
  slots_ = allocateSlots(slots);
  capacity_ = slots_ != nullptr ? slots : 0;
}

ExtPtrArray::~ExtPtrArray() {
  if (ownsObjects_) removeAllObjects();
  std::free(slots_);
}

bool ExtPtrArray::ensureAllocated() {
  if (slots_ != nullptr) return true;
  slots_ = allocateSlots(initialSlots);
  capacity_ = slots_ != nullptr ? initialSlots : 0;
  return slots_ != nullptr;
}

ZuradidObject* ExtPtrArray::elementAt(int index) const {
  if (slots_ == nullptr || index < 0 || index >= count_) return nullptr;
  return slots_[index];
}

ZuradidObject* ExtPtrArray::lastElement() const { return elementAt(count_ - 1); }

bool ExtPtrArray::incrementSize() {
  if (!ensureAllocated()) return false;
  int64_t needed = int64_t(count_) + 1;
  if (capacity_ >= needed) {
    count_ = int(needed);
    return true;
  }
  int64_t newCapacity = int64_t(capacity_) + growBy_;
  // With a step of 1 and 5 full slots, needed and newCapacity are both 6, so the block becomes 7
  // and one slot stays spare.
  if (newCapacity <= needed) newCapacity = needed + 1;
  if (newCapacity > INT32_MAX) return false;
  ZuradidObject** newSlots = allocateSlots(newCapacity);
  if (newSlots == nullptr) return false;
  std::memcpy(newSlots, slots_, size_t(count_) * sizeof(ZuradidObject*));
  std::free(slots_);
  slots_ = newSlots;
  capacity_ = int(newCapacity);
  count_ = int(needed);
  // The step follows the capacity, so an array built by appends doubles until the step is large.
  if (growBy_ < largestGrowBy) growBy_ = capacity_ < largestGrowBy ? capacity_ : largestGrowBy;
  return true;
}

bool ExtPtrArray::appendPtr(ZuradidObject* object) {
  if (!incrementSize()) return false;
  slots_[count_ - 1] = object;
  return true;
}

bool ExtPtrArray::insertAt(int index, ZuradidObject* object) {
  // The index is clamped against the old count, before incrementSize raises it: index 9 in an
  // array of 3 becomes 3, an append.
  if (index < 0) index = 0;
  if (index > count_) index = count_;
  if (!incrementSize()) return false;
  std::memmove(slots_ + index + 1, slots_ + index, size_t(count_ - 1 - index) * sizeof(ZuradidObject*));
  slots_[index] = object;
  return true;
}

bool ExtPtrArray::setAt(int index, ZuradidObject* object) {
  if (index < 0) return false;
  int oldCount = count_;
  while (count_ <= index) {
    if (!incrementSize()) {
      // Slots added before the failure are given up again; only the count goes back, a larger
      // block stays.
      count_ = oldCount;
      return false;
    }
    // A slot past the count may still hold a pointer that was popped or dropped.
    slots_[count_ - 1] = nullptr;
  }
  slots_[index] = object;
  return true;
}

ZuradidObject* ExtPtrArray::removeAt(int index) {
  if (slots_ == nullptr || index < 0 || index >= count_) return nullptr;
  ZuradidObject* removed = slots_[index];
  std::memmove(slots_ + index, slots_ + index + 1, size_t(count_ - 1 - index) * sizeof(ZuradidObject*));
  --count_;
  slots_[count_] = nullptr;
  return removed;
}

void ExtPtrArray::logStrings(LogBase& log, const char* name) const {
  for (int i = 0; i < count_; ++i) {
    if (slots_[i] != nullptr) log.logData(name, static_cast<const StringBuffer*>(slots_[i])->getString());
  }
}

// On an empty array the index is -1, which removeAt answers with null.
ZuradidObject* ExtPtrArray::pop() { return removeAt(count_ - 1); }

void ExtPtrArray::removeAllObjects() {
  for (int i = 0; i < count_; ++i) {
    // An object may be stored once only, or it would be deleted twice; null slots are harmless to
    // delete.
    delete slots_[i];
    slots_[i] = nullptr;
  }
  count_ = 0;
}
