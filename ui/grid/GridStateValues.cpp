/*
 * Turns lists of integers and of integer pairs into bytes and back. Encoding appends to one
 * growing buffer, count first. Decoding runs a cursor over the caller's bytes and checks the count
 * against what is left before it reserves room, so the entry reads that follow cannot fail. A
 * failed decode leaves the output empty, and bytes past the last entry are ignored.
 */
#include "ui/grid/GridStateValues.h"

namespace gridstate {

namespace {

const std::uint32_t kLongCountMark = 0xFFFF;

void PutWord(Bytes& bytes, std::uint32_t value) {
  bytes.push_back(static_cast<std::uint8_t>(value));
  bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutLong(Bytes& bytes, std::uint32_t value) {
  PutWord(bytes, value & 0xFFFF);
  PutWord(bytes, value >> 16);
}

// 0xFFFF itself takes the long form, since as a plain word it would read as the mark: 65534 is
// written FE FF, 70000 is FF FF 70 11 01 00.
void PutCount(Bytes& bytes, std::size_t count) {
  if (count < kLongCountMark) {
    PutWord(bytes, static_cast<std::uint32_t>(count));
    return;
  }
  PutWord(bytes, kLongCountMark);
  PutLong(bytes, static_cast<std::uint32_t>(count));
}

// Reads from a cursor that never passes the end.
class Reader {
 public:
  // Null data counts as no bytes, so the first read fails instead of touching it.
  Reader(const std::uint8_t* data, std::size_t size) : m_data(data), m_left(data != nullptr ? size : 0) {}

  bool Word(std::uint32_t& value) { return Take(2, value); }
  bool Long(std::uint32_t& value) { return Take(4, value); }
  // The count, refused when fewer than count entries of entrySize bytes
  // follow: a huge count never reaches an allocation.
  bool Count(std::size_t entrySize, std::size_t& count) {
    std::uint32_t value = 0;
    if (!Word(value)) return false;
    if (value == kLongCountMark && !Long(value)) return false;
    // Dividing what is left avoids the overflow that count times entrySize could have: with 20
    // bytes left and entries of 8, a count of 2 passes and 3 is refused.
    if (value > m_left / entrySize) return false;
    count = value;
    return true;
  }

 private:
  bool Take(std::size_t bytes, std::uint32_t& value) {
    if (m_left < bytes) return false;
    value = 0;
    for (std::size_t index = 0; index < bytes; ++index)
      value |= static_cast<std::uint32_t>(m_data[index]) << (8 * index);
    m_data += bytes;
    m_left -= bytes;
    return true;
  }

  const std::uint8_t* m_data;
  std::size_t m_left;
};

}  // namespace

Bytes EncodeIntegers(const std::vector<int>& values) {
  Bytes bytes;
  PutCount(bytes, values.size());
  for (const int value : values) PutLong(bytes, static_cast<std::uint32_t>(value));
  return bytes;
}

Bytes EncodePairs(const std::vector<std::pair<int, int>>& pairs) {
  Bytes bytes;
  PutCount(bytes, pairs.size());
  for (const auto& pair : pairs) {
    PutLong(bytes, static_cast<std::uint32_t>(pair.first));
    PutLong(bytes, static_cast<std::uint32_t>(pair.second));
  }
  return bytes;
}

bool DecodeIntegers(const std::uint8_t* data, std::size_t size, std::vector<int>& values) {
  values.clear();
  Reader reader(data, size);
  std::size_t count = 0;
  if (!reader.Count(4, count)) return false;
  values.reserve(count);
  for (std::size_t index = 0; index < count; ++index) {
    std::uint32_t value = 0;
    // Count has made sure of these four bytes, so the result needs no check.
    reader.Long(value);
    values.push_back(static_cast<int>(value));
  }
  return true;
}

bool DecodePairs(const std::uint8_t* data, std::size_t size, std::vector<std::pair<int, int>>& pairs) {
  pairs.clear();
  Reader reader(data, size);
  std::size_t count = 0;
  if (!reader.Count(8, count)) return false;
  pairs.reserve(count);
  for (std::size_t index = 0; index < count; ++index) {
    std::uint32_t key = 0;
    std::uint32_t value = 0;
    reader.Long(key);
    reader.Long(value);
    pairs.emplace_back(static_cast<int>(key), static_cast<int>(value));
  }
  return true;
}

}  // namespace gridstate
