#pragma once

#include "mail/core/DataBuffer.h"
#include "mail/crypto/BlockModeCipher.h"
#include "mail/crypto/BlowfishCore.h"

#include <cstddef>
#include <cstdint>
#include <memory>

// Blowfish as published: blocks read as two big-endian words, in ECB, CBC or
// 64-bit CFB, with the library's block padding to 8 bytes and the buffer
// operations of BlockModeCipher. A one-shot or first chunk builds the key
// schedule.
class Blowfish2Cipher : public BlockModeCipher {
 public:
  static constexpr size_t blockSize = 8;
  static constexpr int modeCbc = 0;
  static constexpr int modeEcb = 1;
  static constexpr int modeCfb = 2;

  Blowfish2Cipher();
  ~Blowfish2Cipher() override;

  // Cut to a multiple of 8 within 32..448; returns the length kept.
  int setKeyLength(int bits);
  // Used from the next key schedule; missing bytes count as zeros.
  bool setKey(const DataBuffer& key);
  bool setEcbMode();
  bool setCbcMode();
  bool setCfbMode();

  // Builds the key schedule from the key and its length.
  void expandKey();
  void encryptBlock(const uint8_t* in, uint8_t* out) const override;
  void decryptBlock(const uint8_t* in, uint8_t* out) const override;

 private:
  void scheduleKey(Direction) override { expandKey(); }

  BlowfishCore core_;
  DataBuffer key_;
  int keyLength_;
};
