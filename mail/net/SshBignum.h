#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class DataBuffer;

// A non-negative big integer as the SSH layer keeps it: 32-bit words, least significant first, never
// fewer than one word and without leading zero words.
class SshBignum {
 public:
  SshBignum() : words_(1, 0) {}

  static SshBignum fromBigEndian(const uint8_t* bytes, size_t count);
  int bitCount() const;
  // Byte n, 0 being the least significant; 0 beyond the value.
  uint8_t byteAt(int n) const;
  // -1, 0 or 1.
  int compare(const SshBignum& other) const;
  bool isZero() const { return words_.size() == 1 && words_[0] == 0; }
  // The SSH mpint body (RFC 4251 section 5): minimal big-endian bytes with a zero byte in front when
  // the top bit would read as a sign; zero has no bytes.
  void appendMpIntBytes(DataBuffer& out) const;

 private:
  void dropLeadingZeroWords();

  std::vector<uint32_t> words_;
};
