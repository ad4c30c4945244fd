#pragma once

#include <cstdint>

class DataBuffer;
namespace zuradid {
class StringBuffer;
}

// MD5 of RFC 1321. The digest is 16 bytes.
class Md5 {
 public:
  static constexpr int digestLength = 16;

  Md5();
  virtual ~Md5() = default;

  void initialize();
  void update(const void* data, uint32_t length);
  // Writes the digest. The object is not reset: initialize before reuse.
  void final(uint8_t digest[digestLength]);
  // Continues from the other digest's state, so a common prefix is hashed once.
  void copyState(const Md5& other);

  void digestBytes(const void* data, uint32_t length, uint8_t digest[digestLength]);
  void digestString(const zuradid::StringBuffer& text, uint8_t digest[digestLength]);
  void digestData(const DataBuffer& data, uint8_t digest[digestLength]);

 private:
  void transform(const uint8_t block[64]);

  uint32_t state_[4];
  uint32_t count_[2];  // bits hashed so far, low word first
  uint8_t block_[64];
};
