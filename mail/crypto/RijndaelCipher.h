#pragma once

#include "mail/core/DataBuffer.h"
#include "mail/crypto/BlockModeCipher.h"

#include <cstddef>
#include <cstdint>
#include <memory>

class LogBase;

// AES (FIPS-197) with a 128-, 192- or 256-bit key in ECB or CBC mode, with the
// library's block padding and the buffer operations of BlockModeCipher. A
// one-shot or first chunk sets up the round keys from the key settings; CFB is
// not offered.
class RijndaelCipher : public BlockModeCipher {
 public:
  static constexpr size_t blockSize = 16;
  static constexpr int modeEcb = 0;
  static constexpr int modeCbc = 1;
  static constexpr int directionEncrypt = 0;
  static constexpr int directionDecrypt = 1;

  RijndaelCipher();
  ~RijndaelCipher() override;

  // 128 for up to 128 bits, 192 up to 192, 256 above; returns the size chosen.
  int setKeyLength(int bits);
  // Used from the next setup on: shorter keys are extended with zero bytes,
  // bytes beyond the key size ignored.
  bool setSecretKey(const DataBuffer& key);
  bool getSecretKey(DataBuffer& out) const;
  // The key becomes 32 bytes: the MD5 of the text's bytes, then the MD5 of
  // their base64 form. The key size stays: AES-128 uses the first 16 bytes.
  bool setPasswordKey(const char* password);
  bool setEcbMode();
  bool setCbcMode();

  // Builds the round keys from the key bytes and size and makes the object
  // ready for one direction; false, and the object not ready, for a mode or
  // direction outside these.
  bool setupCipher(int mode, int direction);
  // One block; the object must be set up.
  void encryptBlock(const uint8_t* in, uint8_t* out) const override;
  void decryptBlock(const uint8_t* in, uint8_t* out) const override;

  // Whole 128-bit blocks of bitLength bits in the stored mode (always ECB
  // or CBC); a trailing partial block is neither read nor written, and in
  // and out may be the same memory. Return blocks x 128, or one of the codes
  // below, or 0 for a null input or fewer than 128 bits.
  static constexpr int resultNotReady = -5;
  static constexpr int resultWrongDirection = -6;
  int encryptBlocks(const uint8_t* in, int bitLength, uint8_t* out);
  int decryptBlocks(const uint8_t* in, int bitLength, uint8_t* out);
  // The IV becomes the chain's first 16 bytes (a shorter chain is first
  // extended with zeros) unless keepOwnIv; the chain itself is not updated.
  int encryptBlocksChained(const uint8_t* in, int bitLength, uint8_t* out, DataBuffer& chain, bool keepOwnIv);
  // Starts from chainBlock, or from the IV when useOwnIv; in CBC the
  // chainBlock receives the last ciphertext block.
  int decryptBlocksChained(const uint8_t* in, int bitLength, uint8_t* out, uint8_t* chainBlock, bool useOwnIv);

  using BlockModeCipher::decryptBuffer;
  // As decryptBuffer, logging why nothing came back.
  std::unique_ptr<DataBuffer> decryptBuffer(const DataBuffer& in, LogBase& log);
  // Replaces out's content with the plaintext; false, out empty, on refusal.
  // Nothing to decrypt leaves out as it was.
  bool decryptAll(const DataBuffer& in, DataBuffer& out);

 private:
  void scheduleKey(Direction direction) override;
  // Chunks after a set-up for the other direction are refused, as the
  // block routines refuse them.
  bool isReadyFor(Direction direction) const override;
  // The result a block routine of this direction gives for the input
  // without running it.
  int blockRunResult(const uint8_t* in, int bitLength, int direction) const;
  int runBlocks(int direction, const uint8_t* in, int bitLength, uint8_t* out, uint8_t* chainValue);
  void expandKey(const uint8_t* key, int keyWords);
  void buildDecryptionKeys();

  DataBuffer key_;
  int keySizeCode_;
  int direction_;
  int rounds_;
  uint32_t encryptionKeys_[60];
  uint32_t decryptionKeys_[60];
};
