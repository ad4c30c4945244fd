#pragma once

#include <cstdint>

#include "mail/core/ZuradidObject.h"

class LogBase;

// Growable array of object pointers; null elements are allowed. Removing an element never deletes it; an
// owning array deletes its elements when it is destroyed or emptied by removeAllObjects.
class ExtPtrArray {
 public:
  ExtPtrArray() = default;
  // Values not above 0 become 5.
  ExtPtrArray(int capacity, int growBy);
  virtual ~ExtPtrArray();
  ExtPtrArray(const ExtPtrArray&) = delete;
  ExtPtrArray& operator=(const ExtPtrArray&) = delete;

  // Set by the owner right after construction for arrays that own their elements.
  void setOwnsObjects(bool ownsObjects) { ownsObjects_ = ownsObjects; }

  bool ensureAllocated();
  int getSize() const { return count_; }
  int getCapacity() const { return capacity_; }
  int getGrowBy() const { return growBy_; }
  ZuradidObject* elementAt(int index) const;
  ZuradidObject* lastElement() const;

  // Each of these returns false, with the array as it was and the object still the caller's, when the
  // array cannot grow.
  bool incrementSize();
  bool appendPtr(ZuradidObject* object);
  bool insertAt(int index, ZuradidObject* object);
  // Past the end the array grows with null slots; what was at the index is overwritten, not deleted.
  bool setAt(int index, ZuradidObject* object);

  // One name/value entry per non-null element, in order; every element must be a StringBuffer.
  void logStrings(LogBase& log, const char* name) const;

  ZuradidObject* removeAt(int index);
  ZuradidObject* pop();
  void removeAllNoDelete() { count_ = 0; }
  void removeAllObjects();

 private:
  static constexpr int initialSlots = 5;
  static constexpr int largestGrowBy = 100000;

  int growBy_ = initialSlots;
  int capacity_ = 0;
  int count_ = 0;
  ZuradidObject** slots_ = nullptr;
  bool ownsObjects_ = false;
};
