/*
 * Removes, compares, searches and rewrites content where it lies. Removal shortens length_ and
 * keeps the block, so the capacity stays available for later appends. Only xorBuffers may need a
 * larger block, and it asks for one before it writes anything.
 */
#include "mail/core/DataBuffer.h"

#include <algorithm>
#include <cstring>

void DataBuffer::removeChunk(int32_t offset, int32_t count) {
  if (offset < 0 || count <= 0 || static_cast<uint32_t>(offset) >= length_) return;
  uint32_t start = static_cast<uint32_t>(offset);
  uint32_t removed = static_cast<uint32_t>(count);
  // Comparing with the remaining length avoids a sum that could overflow; a chunk reaching the end
  // just cuts the tail.
  if (removed >= length_ - start) {
    length_ = start;
    return;
  }
  // The ranges may overlap, hence memmove. Removing 2 bytes at offset 1 from ABCDEF moves DEF down
  // and leaves ADEF.
  std::memmove(data_ + start, data_ + start + removed, length_ - start - removed);
  length_ -= removed;
}

void DataBuffer::removeFromStart(uint32_t count) {
  checkAlive();
  if (count == 0) return;
  if (count >= length_) {
    length_ = 0;
    return;
  }
  std::memmove(data_, data_ + count, length_ - count);
  length_ -= count;
}

bool DataBuffer::equals(const DataBuffer& other) const { return equalsBytes(other.data_, other.length_); }

bool DataBuffer::equalsBytes(const void* bytes, uint32_t count) const {
  if (count != length_) return false;
  // Two empty contents are equal even when a pointer is null, so this comes before the null test
  // and memcmp.
  if (count == 0) return true;
  return bytes != nullptr && std::memcmp(data_, bytes, count) == 0;
}

bool DataBuffer::containsChar(uint8_t byte) const {
  checkAlive();
  return length_ > 0 && std::memchr(data_, byte, length_) != nullptr;
}

bool DataBuffer::containsString(const char* text, uint32_t searchLength) const {
  if (text == nullptr || data_ == nullptr) return false;
  uint32_t end = (searchLength == 0 || searchLength >= length_) ? length_ : searchLength;
  const size_t length = std::strlen(text);
  // For an empty text length - 1 would wrap to the largest value and the search would find
  // nothing.
  if (length == 0) return true;
  // Only where a byte search finds the first byte is the rest compared.
  const uint8_t* const last = data_ + end - std::min<size_t>(end, length - 1);
  // last is the first position where the text no longer fits before end, so memcmp stays inside
  // the content. With 6 bytes and a text of 3, matches may start at 0 to 3; a text longer than end
  // gives no start at all.
  for (const uint8_t* at = data_; at < last; ++at) {
    at = static_cast<const uint8_t*>(std::memchr(at, text[0], static_cast<size_t>(last - at)));
    if (at == nullptr) return false;
    if (std::memcmp(at, text, length) == 0) return true;
  }
  return false;
}

bool DataBuffer::is7bit() const {
  checkAlive();
  for (uint32_t i = 0; i < length_; ++i) {
    if (data_[i] & 0x80) return false;
  }
  return true;
}

void DataBuffer::replaceChar(uint8_t from, uint8_t to) {
  checkAlive();
  std::replace(data_, data_ + length_, from, to);
}

void DataBuffer::reverseBytes() {
  if (length_ >= 2) std::reverse(data_, data_ + length_);
}

void DataBuffer::byteSwap4321() {
  uint32_t at = 0;
  for (; at + 4 <= length_; at += 4) std::reverse(data_ + at, data_ + at + 4);
  // A tail of two or three bytes is reversed by one swap and a single byte stays: 1 2 3 4 5 6 7
  // becomes 4 3 2 1 7 6 5.
  if (length_ - at >= 2) std::swap(data_[at], data_[length_ - 1]);
}

bool DataBuffer::xorBuffers(const DataBuffer& a, const DataBuffer& b) {
  if (a.length_ != b.length_) return false;
  uint32_t count = a.length_;
  // Index by index, so a or b may be this buffer itself; growing keeps the
  // content, and so the content of an aliased input.
  if (capacity_ < count && !reallocate(count)) return false;
  for (uint32_t i = 0; i < count; ++i) data_[i] = static_cast<uint8_t>(a.data_[i] ^ b.data_[i]);
  length_ = count;
  return true;
}
