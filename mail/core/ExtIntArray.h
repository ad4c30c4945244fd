#pragma once

#include <cstdint>

// Growable array of 32-bit integers.
class ExtIntArray {
 public:
  ExtIntArray();
  // A capacity not above 0 becomes 2, a growth step not above 0 the default 200.
  ExtIntArray(int capacity, int growBy);
  virtual ~ExtIntArray();
  ExtIntArray(const ExtIntArray&) = delete;
  ExtIntArray& operator=(const ExtIntArray&) = delete;

  int getSize() const { return count_; }
  int getCapacity() const { return capacity_; }
  int getGrowBy() const { return growBy_; }
  int32_t elementAt(int index) const;

  // False, with the array as it was, when it cannot grow.
  bool incrementSize();
  bool append(int32_t value);
  void removeAt(int index);

 private:
  static constexpr int defaultGrowBy = 200;
  static constexpr int largestGrowBy = 500000;

  int growBy_;
  int capacity_;
  int count_ = 0;
  int32_t* slots_;
};
