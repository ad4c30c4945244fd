#pragma once

#include "mail/core/DataBuffer.h"

#include <cstddef>
#include <cstdint>
#include <memory>

// The RC4-compatible stream cipher. Encryption and decryption are the same
// operation; consecutive calls continue one keystream until the next key.
class ZuradidArc4 {
 public:
  ZuradidArc4();
  virtual ~ZuradidArc4();
  ZuradidArc4(const ZuradidArc4&) = delete;
  ZuradidArc4& operator=(const ZuradidArc4&) = delete;

  // Uses length key bytes, clamped to 1..256; bytes the buffer does not
  // hold count as zeros, so nothing past its end is read.
  void setKey(const DataBuffer& key, int length);
  int getKeyLength() const { return keyLength_; }
  void initState(const uint8_t* key, size_t length);

  // XORs length bytes with the keystream; in and out may be the same memory.
  void crypt(const uint8_t* in, uint8_t* out, size_t length);
  // Null only when memory runs out.
  std::unique_ptr<DataBuffer> cryptBuffer(const DataBuffer& in);

 private:
  uint8_t state_[256];
  uint8_t i_;
  uint8_t j_;
  int keyLength_;
};
