#pragma once

#include "mail/core/DataBuffer.h"
#include "mail/crypto/BlockModeCipher.h"

#include <cstddef>
#include <cstdint>
#include <memory>

// DES (FIPS 46-3) and triple DES in encrypt-decrypt-encrypt form with two or
// three keys, in ECB, CBC or CFB with 64-bit feedback, with the library's
// block padding and the buffer operations of BlockModeCipher. The key schedule
// is made when the key is set.
//
// The chaining value runs on from call to call: in the object's IV for the
// one-shot operations, in the caller's chain buffer for chunks.
class ZuradidDes : public BlockModeCipher {
 public:
  static constexpr size_t blockSize = 8;
  static constexpr int modeCbc = 0;
  static constexpr int modeEcb = 1;
  static constexpr int modeCfb = 2;

  ZuradidDes();
  ~ZuradidDes() override;

  // Below 112 bits single DES, up to 167 two-key, from 168 three-key triple
  // DES. Missing key bytes count as zeros; parity bits are ignored.
  void setKey(const DataBuffer& key, int keyBits);
  int getKeyBits() const { return keyBits_; }
  // 0 CBC, 1 ECB, 2 CFB; any other value works as CBC.
  void setCipherMode(int mode);
  void clearIv();

  // One block with the encryption or decryption round keys: single DES or,
  // once a triple key is set, the whole encrypt-decrypt-encrypt sequence.
  void encryptBlock(const uint8_t* in, uint8_t* out) const override;
  void decryptBlock(const uint8_t* in, uint8_t* out) const override;

 private:
  using RoundKey = uint8_t[8];

  void cryptBlock(const uint8_t in[8], uint8_t out[8], const RoundKey* keys) const;
  int roundCount() const { return keyBits_ > 64 ? 48 : 16; }

  RoundKey encryptionKeys_[48];
  RoundKey decryptionKeys_[48];
  int keyBits_;
};
