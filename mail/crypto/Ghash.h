#pragma once

#include <cstddef>
#include <cstdint>

// The GHASH function of GCM (NIST SP 800-38D) under a 16-byte hash key.
// The field multiplication goes bit by bit under masks, so its time does not
// depend on the key or the data.
class Ghash {
 public:
  static constexpr size_t blockLength = 16;

  explicit Ghash(const uint8_t* hashKey);
  ~Ghash();

  // Hashes the bytes as whole blocks, the last one padded with zeros.
  void updatePadded(const uint8_t* data, size_t length);
  // Hashes the block of the two bit lengths and writes the 16-byte result.
  void finish(uint64_t aadLength, uint64_t textLength, uint8_t* out);

 private:
  void absorbBlock(const uint8_t* block);
  void multiplyByKey();

  uint64_t keyHigh_;
  uint64_t keyLow_;
  uint64_t stateHigh_;
  uint64_t stateLow_;
};
