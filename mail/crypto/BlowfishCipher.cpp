/*
 * Runs the shared Blowfish network over little-endian words, so bytes 01 02 03 04 enter it as
 * 0x04030201. Key and length are stored first and become subkeys in expandKey(), which has to run
 * before either block method.
 */
#include "mail/crypto/BlowfishCipher.h"

#include "mail/crypto/ByteOrderIo.h"
#include "mail/core/SecureWipe.h"

BlowfishCipher::BlowfishCipher()
    : BlockModeCipher(blockSize, paddingBlockSize, Mode::ecb, OneShotIv::fromStart), keyLength_(128) {}

BlowfishCipher::~BlowfishCipher() { key_.secureClear(); }

// The floor is applied after rounding down: 47 becomes 40, 32 is raised to 40 and 500 is cut to
// 448.
int BlowfishCipher::setKeyLength(int bits) {
  if (bits > 448) bits = 448;
  bits = bits / 8 * 8;
  keyLength_ = bits < 40 ? 40 : bits;
  return keyLength_;
}

bool BlowfishCipher::setKey(const DataBuffer& key) {
  key_.secureClear();
  return key_.append(key);
}

void BlowfishCipher::expandKey() {
  uint8_t material[56];
  size_t length = blowfishKeyMaterial(key_.getData(), key_.getSize(), keyLength_, material);
  core_.expandKey(material, length);
  // The stack copy of the key is wiped once the subkeys exist.
  secureWipe(material, sizeof material);
  setKeyReady(true);
}

void BlowfishCipher::encryptBlock(const uint8_t* in, uint8_t* out) const {
  uint32_t left = loadLittleEndian32(in), right = loadLittleEndian32(in + 4);
  core_.encryptWords(left, right);
  storeLittleEndian32(out, left);
  storeLittleEndian32(out + 4, right);
}

void BlowfishCipher::decryptBlock(const uint8_t* in, uint8_t* out) const {
  uint32_t left = loadLittleEndian32(in), right = loadLittleEndian32(in + 4);
  core_.decryptWords(left, right);
  storeLittleEndian32(out, left);
  storeLittleEndian32(out + 4, right);
}
