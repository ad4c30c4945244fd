#pragma once

#include "mail/core/DataBuffer.h"
#include "mail/crypto/BlockModeCipher.h"
#include "mail/crypto/BlowfishCore.h"

#include <cstddef>
#include <cstdint>
#include <memory>

// The library's older Blowfish: the same key schedule and network as
// Blowfish2Cipher, but blocks read as two little-endian words, ECB only, and
// padding to a multiple of 16 bytes. Kept so that data written with it can be
// read; new data should use Blowfish2Cipher. The buffer operations are those
// of BlockModeCipher; a one-shot or first chunk builds the key schedule, and
// the chain buffer of the chunks is never used.
class BlowfishCipher : public BlockModeCipher {
 public:
  static constexpr size_t blockSize = 8;
  static constexpr size_t paddingBlockSize = 16;

  BlowfishCipher();
  ~BlowfishCipher() override;

  // Cut to a multiple of 8 within 40..448; returns the length kept.
  int setKeyLength(int bits);
  bool setKey(const DataBuffer& key);

  void expandKey();
  void encryptBlock(const uint8_t* in, uint8_t* out) const override;
  void decryptBlock(const uint8_t* in, uint8_t* out) const override;

 private:
  void scheduleKey(Direction) override { expandKey(); }

  BlowfishCore core_;
  int keyLength_;
  DataBuffer key_;
};
