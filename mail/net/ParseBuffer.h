#pragma once

#include <memory>

// A receive buffer whose consumed bytes are dropped from the front.
class ParseBuffer {
 public:
  ParseBuffer();
  virtual ~ParseBuffer() = default;
  ParseBuffer(const ParseBuffer&) = delete;
  ParseBuffer& operator=(const ParseBuffer&) = delete;

  const char* getData() const { return data_.get(); }
  int getLength() const { return length_; }
  int getCapacity() const { return capacity_; }
  // Appends what fits; false when not all of it did.
  bool append(const char* bytes, int count);

  void discardLeading(int count);
  void clear();

 private:
  static constexpr int initialCapacity = 32000;

  std::unique_ptr<char[]> data_;
  int length_ = 0;
  int capacity_ = 0;
};
