#pragma once

#include <cstddef>
#include <cstdint>

class DataBuffer;

// SHA-1 of FIPS 180, fed in pieces. A running object can be copied, so that
// the digest of a prefix is taken without disturbing the stream.
class Sha1 {
 public:
  static constexpr size_t digestLength = 20;

  // Not ready until init.
  Sha1();
  virtual ~Sha1();

  void init();
  void update(const void* bytes, size_t length);
  // Writes the digest; the object must be initialised again before reuse.
  void final(uint8_t* digest);
  bool finalToBuffer(DataBuffer& out);
  void copy(const Sha1& other);

  // One-shot digests: 20 bytes are appended to out.
  bool digestData(const DataBuffer& in, DataBuffer& out);
  bool digestBytes(const void* bytes, size_t length, DataBuffer& out);

 private:
  void compress();

  uint64_t bitCount_;
  uint32_t state_[5];
  uint32_t blockLength_;
  uint8_t block_[64];
};

// The SHA-1 compression of one 64-byte block into five chaining words.
void sha1CompressBlock(uint32_t state[5], const uint8_t block[64]);
