#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

class DataBuffer;

// SHA-256, SHA-384 and SHA-512 of FIPS 180 (and SHA-1 as type 0) in one state
// record whose type selects the size. After final the context is ready for the
// next message of the same type.
class Sha2Context {
 public:
  static constexpr int typeSha1 = 0;
  static constexpr int typeSha256 = 1;
  static constexpr int typeSha384 = 2;
  static constexpr int typeSha512 = 3;

  // Null when the heap is exhausted.
  static std::unique_ptr<Sha2Context> newSha256();
  static std::unique_ptr<Sha2Context> newSha384();
  static std::unique_ptr<Sha2Context> newSha512();

  // A context of no type: every operation does nothing until init.
  Sha2Context();

  // Any type outside 0 to 3 is stored and makes every operation do nothing.
  void init(int type);
  // Back to the start of a message of the stored type.
  void wipe();
  void update(const void* bytes, size_t length);
  // Writes digestLength() bytes, then starts over.
  void final(uint8_t* digest);
  // 20, 32, 48 or 64; 0 for a type outside 0 to 3.
  size_t digestLength() const;

 private:
  bool isLongType() const { return type_ == typeSha384 || type_ == typeSha512; }
  size_t blockSize() const { return isLongType() ? 128 : 64; }
  void compress();

  int type_;
  uint32_t shortState_[8];
  uint64_t longState_[8];
  // Message bits absorbed: a 128-bit count for the long types.
  uint64_t bitCountLow_;
  uint64_t bitCountHigh_;
  uint8_t block_[128];
};

// One-shot digests; the digest is appended to out, earlier content stays.
bool sha256DigestBytes(const void* bytes, size_t length, DataBuffer& out);
bool sha384DigestBytes(const void* bytes, size_t length, DataBuffer& out);
bool sha512DigestBytes(const void* bytes, size_t length, DataBuffer& out);
bool sha256Digest(const DataBuffer& in, DataBuffer& out);
bool sha384Digest(const DataBuffer& in, DataBuffer& out);
bool sha512Digest(const DataBuffer& in, DataBuffer& out);
