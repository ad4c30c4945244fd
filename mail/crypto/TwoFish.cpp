/*
 * Supplies the Twofish block operations to BlockModeCipher and holds the raw key beside the
 * schedule made from it. The key setters only record the key and its size; setupKey turns both
 * into the schedule that encryptBlock and decryptBlock read.
 */
#include "mail/crypto/TwoFish.h"

#include "mail/core/SecureWipe.h"

#include <cstring>

namespace {

// Used until an IV is set; any fixed value serves, the caller should set its own.
constexpr uint8_t defaultIv[16] = {0x54, 0x77, 0x6F, 0x66, 0x69, 0x73, 0x68, 0x20,
                                   0x49, 0x56, 0x20, 0x30, 0x31, 0x32, 0x33, 0x34};

}  // namespace

TwoFish::TwoFish() : BlockModeCipher(blockSize, blockSize, Mode::cbc, OneShotIv::fromStart), keyLength_(256) {
  std::memcpy(ivBytes(), defaultIv, sizeof defaultIv);
}

TwoFish::~TwoFish() {
  key_.secureClear();
  twofishWipe(schedule_);
}

// Rounds up to a size Twofish has: 129 gives 192 and 193 gives 256. An existing schedule keeps its
// size until setupKey runs.
int TwoFish::setKeyLength(int bits) {
  keyLength_ = bits > 192 ? 256 : bits <= 128 ? 128 : 192;
  return keyLength_;
}

bool TwoFish::setSecretKey(const DataBuffer& key) {
  key_.secureClear();
  return key_.append(key);
}

bool TwoFish::setEcbMode() {
  setMode(Mode::ecb);
  return true;
}

bool TwoFish::setCbcMode() {
  setMode(Mode::cbc);
  return true;
}

void TwoFish::setupKey() {
  // A shorter key is padded with zeros and bytes past 32 are dropped; at 128 bits the schedule
  // reads only the first 16.
  uint8_t material[32] = {};
  size_t used = key_.getSize() < sizeof material ? key_.getSize() : sizeof material;
  if (used != 0) std::memcpy(material, key_.getData(), used);
  twofishScheduleKey(schedule_, material, keyLength_);
  secureWipe(material, sizeof material);
  setKeyReady(true);
}

void TwoFish::encryptBlock(const uint8_t* in, uint8_t* out) const { twofishEncryptBlock(schedule_, in, out); }

void TwoFish::decryptBlock(const uint8_t* in, uint8_t* out) const { twofishDecryptBlock(schedule_, in, out); }
