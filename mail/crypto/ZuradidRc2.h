#pragma once

#include "mail/core/DataBuffer.h"
#include "mail/crypto/BlockModeCipher.h"

#include <cstddef>
#include <cstdint>
#include <memory>

// RC2 of RFC 2268 on 8-byte blocks in ECB or CBC mode, with the library's block
// padding and the buffer operations of BlockModeCipher. The key schedule is
// made when the key is set.
//
// The one-shot operations chain through the object's IV, so a second call
// continues the first; chunks chain through the caller's chain buffer.
class ZuradidRc2 : public BlockModeCipher {
 public:
  static constexpr size_t blockSize = 8;

  ZuradidRc2();
  ~ZuradidRc2() override;

  // Key length in bytes clamped to 1..128, effective bits of 0 or above 1024
  // taken as 1024. Key bytes the buffer does not hold count as zeros.
  bool setKey(const DataBuffer& key, int keyLength, int effectiveBits);
  int getKeyLength() const { return keyLength_; }
  int getEffectiveBits() const { return effectiveBits_; }
  void setEcbMode(bool ecb) { setMode(ecb ? Mode::ecb : Mode::cbc); }

  void encryptBlock(const uint8_t* in, uint8_t* out) const override;
  void decryptBlock(const uint8_t* in, uint8_t* out) const override;

 private:
  void expandKey(const uint8_t* key);

  uint16_t expandedKey_[64];
  int keyLength_;
  int effectiveBits_;
};
