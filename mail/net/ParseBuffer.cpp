/*
 * Keeps received bytes in one fixed block with a NUL after the last, so the content can also be
 * read as text. If the allocation failed, capacity stays 0 and append stores nothing.
 */
#include "mail/net/ParseBuffer.h"

#include <cstring>
#include <new>

ParseBuffer::ParseBuffer() : data_(new (std::nothrow) char[initialCapacity]) {
  if (data_) {
    capacity_ = initialCapacity;
    data_[0] = 0;
  }
}

bool ParseBuffer::append(const char* bytes, int count) {
  // One byte stays for the terminating NUL.
  int room = capacity_ - 1 - length_;
  // With 31990 of 32000 bytes used, an append of 20 stores 9 and returns false.
  int taken = count < room ? count : room;
  if (taken > 0) {
    std::memcpy(data_.get() + length_, bytes, size_t(taken));
    length_ += taken;
    data_[length_] = 0;
  }
  return taken == count;
}

void ParseBuffer::discardLeading(int count) {
  if (!data_) return;
  // A count at or beyond the length simply empties the buffer.
  if (count < length_) {
    std::memmove(data_.get(), data_.get() + count, size_t(length_ - count));
    length_ -= count;
    data_[length_] = 0;
  } else {
    length_ = 0;
    data_[0] = 0;
  }
}

void ParseBuffer::clear() {
  if (length_ != 0) discardLeading(length_);
}
