#pragma once

#include "mail/core/DataBuffer.h"
#include "mail/crypto/BlockModeCipher.h"
#include "mail/crypto/TwofishKeySchedule.h"

#include <cstddef>
#include <cstdint>
#include <memory>

// Twofish with a 128-, 192- or 256-bit key in ECB or CBC mode, with the
// library's block padding and the buffer operations of BlockModeCipher. A
// one-shot or first chunk builds the key schedule; the IV is never changed.
class TwoFish : public BlockModeCipher {
 public:
  static constexpr size_t blockSize = 16;
  static constexpr int modeEcb = 1;
  static constexpr int modeCbc = 2;

  TwoFish();
  ~TwoFish() override;

  // 128 for up to 128 bits, 192 up to 192, 256 above; returns the size chosen.
  int setKeyLength(int bits);
  // Used from the next key setup; missing bytes count as zeros.
  bool setSecretKey(const DataBuffer& key);
  bool setEcbMode();
  bool setCbcMode();

  // Builds the key schedule, which serves both directions.
  void setupKey();
  void encryptBlock(const uint8_t* in, uint8_t* out) const override;
  void decryptBlock(const uint8_t* in, uint8_t* out) const override;

 private:
  void scheduleKey(Direction) override { setupKey(); }

  TwofishKeySchedule schedule_;
  DataBuffer key_;
  int keyLength_;
};
