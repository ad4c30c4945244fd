#pragma once

#include <cstddef>
#include <cstdint>

class DataBuffer;

// MD2 of RFC 1319, with the checksum step in its corrected form. Legacy: kept
// for checking old signatures.
class Md2 {
 public:
  static constexpr size_t digestLength = 16;

  // Not ready until init.
  Md2();
  virtual ~Md2();

  void init();
  void update(const void* bytes, size_t length);
  // Appends the digest; the object must be initialised again before reuse.
  bool final(DataBuffer& out);

  // One-shot digests: 16 bytes are appended to out.
  bool digestData(const DataBuffer& in, DataBuffer& out);
  bool digestBytes(const void* bytes, size_t length, DataBuffer& out);

 private:
  void transform(const uint8_t block[16]);
  void updateChecksum(const uint8_t block[16]);

  uint8_t checksum_[16];
  uint8_t state_[48];
  uint8_t block_[16];
  uint32_t blockLength_;
};
