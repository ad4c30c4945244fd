/*
 * Binds the shared Blowfish network to the block-mode base class, reading words big-endian. The
 * setters only store key and length; expandKey() later turns both into subkeys, which the two
 * block methods need before they run.
 */
#include "mail/crypto/Blowfish2Cipher.h"

#include "mail/crypto/ByteOrderIo.h"
#include "mail/core/SecureWipe.h"

Blowfish2Cipher::Blowfish2Cipher()
    : BlockModeCipher(blockSize, blockSize, Mode::ecb, OneShotIv::fromStart), keyLength_(128) {}

Blowfish2Cipher::~Blowfish2Cipher() { key_.secureClear(); }

// Rounds down before applying the minimum: 450 becomes 448, 100 becomes 96, and 20 becomes 16 and
// then 32.
int Blowfish2Cipher::setKeyLength(int bits) {
  if (bits > 448) bits = 448;
  bits = bits / 8 * 8;
  keyLength_ = bits < 32 ? 32 : bits;
  return keyLength_;
}

bool Blowfish2Cipher::setKey(const DataBuffer& key) {
  key_.secureClear();
  return key_.append(key);
}

bool Blowfish2Cipher::setEcbMode() {
  setMode(Mode::ecb);
  return true;
}

bool Blowfish2Cipher::setCbcMode() {
  setMode(Mode::cbc);
  return true;
}

bool Blowfish2Cipher::setCfbMode() {
  setMode(Mode::cfb);
  return true;
}

void Blowfish2Cipher::expandKey() {
  // 56 bytes hold the longest key setKeyLength() keeps, 448 / 8.
  uint8_t material[56];
  size_t length = blowfishKeyMaterial(key_.getData(), key_.getSize(), keyLength_, material);
  core_.expandKey(material, length);
  secureWipe(material, sizeof material);
  setKeyReady(true);
}

// Both words are loaded before anything is stored, so in and out may be the same block.
void Blowfish2Cipher::encryptBlock(const uint8_t* in, uint8_t* out) const {
  uint32_t left = loadBigEndian32(in), right = loadBigEndian32(in + 4);
  core_.encryptWords(left, right);
  storeBigEndian32(out, left);
  storeBigEndian32(out + 4, right);
}

void Blowfish2Cipher::decryptBlock(const uint8_t* in, uint8_t* out) const {
  uint32_t left = loadBigEndian32(in), right = loadBigEndian32(in + 4);
  core_.decryptWords(left, right);
  storeBigEndian32(out, left);
  storeBigEndian32(out + 4, right);
}
