/*
 * Encrypts and authenticates messages with AES-GCM, using the block cipher only in its encrypting
 * direction. A key must be set first; that also derives the hash key which every tag calculation
 * uses. Sealing encrypts a copy of the text and then computes the tag over the ciphertext, while
 * opening computes and compares the tag before it decrypts.
 */
#include "mail/crypto/AesGcm.h"

#include "mail/core/DataBuffer.h"
#include "mail/crypto/ConstantTime.h"
#include "mail/crypto/Ghash.h"

#include <cstdint>
#include <cstring>

namespace {

// Lays out the 12-byte nonce followed by the counter in big-endian order, as GCM requires.
void counterBlock(const uint8_t* nonce, uint32_t counter, uint8_t* block) {
  std::memcpy(block, nonce, AesGcm::nonceLength);
  block[12] = uint8_t(counter >> 24);
  block[13] = uint8_t(counter >> 16);
  block[14] = uint8_t(counter >> 8);
  block[15] = uint8_t(counter);
}

// DataBuffer sizes are 32-bit.
bool fitsBuffer(size_t length) { return length <= UINT32_MAX - AesGcm::tagLength; }

}  // namespace

AesGcm::AesGcm() : hashKey_(), hasKey_(false) {}

AesGcm::~AesGcm() {
  // Writing through a volatile pointer keeps the compiler from dropping the wipe of memory that is
  // about to go away.
  volatile uint8_t* key = hashKey_;
  for (size_t i = 0; i < sizeof hashKey_; ++i) key[i] = 0;
}

bool AesGcm::setKey(const uint8_t* key, size_t length) {
  // Cleared first, so a failed key change leaves the object without a key instead of with a
  // half-replaced one.
  hasKey_ = false;
  if (length != 16 && length != 24 && length != 32) return false;
  DataBuffer keyBuffer;
  bool ready = keyBuffer.appendBytes(key, uint32_t(length)) && cipher_.setKeyLength(int(length * 8)) > 0 &&
               cipher_.setSecretKey(keyBuffer) &&
               cipher_.setupCipher(RijndaelCipher::modeEcb, RijndaelCipher::directionEncrypt);
  keyBuffer.secureClear();
  if (!ready) return false;
  const uint8_t zeroBlock[16] = {};
  // GCM defines its hash key as the encryption of an all-zero block.
  cipher_.encryptBlock(zeroBlock, hashKey_);
  hasKey_ = true;
  return true;
}

void AesGcm::applyKeyStream(const uint8_t* nonce, uint8_t* bytes, size_t length) const {
  uint8_t counter[16], stream[16];
  // Starts at 2 because counter 1 masks the tag. For 20 bytes, block 2 covers 16 of them and block
  // 3 the last 4, the rest of its stream going unused.
  for (uint32_t block = 2; length > 0; ++block) {
    counterBlock(nonce, block, counter);
    cipher_.encryptBlock(counter, stream);
    size_t count = length < 16 ? length : 16;
    for (size_t i = 0; i < count; ++i) bytes[i] ^= stream[i];
    bytes += count;
    length -= count;
  }
  std::memset(stream, 0, sizeof stream);
}

void AesGcm::computeTag(const uint8_t* nonce, const uint8_t* aad, size_t aadLength, const uint8_t* cipherText,
                        size_t length, uint8_t* tag) const {
  Ghash hash(hashKey_);
  hash.updatePadded(aad, aadLength);
  hash.updatePadded(cipherText, length);
  hash.finish(aadLength, length, tag);
  uint8_t counter[16], mask[16];
  counterBlock(nonce, 1, counter);
  cipher_.encryptBlock(counter, mask);
  // Without the mask the tag would expose the bare hash value, from which the hash key could be
  // worked out.
  for (size_t i = 0; i < tagLength; ++i) tag[i] ^= mask[i];
}

// The caller must never repeat a nonce under the same key: equal key streams reveal the XOR of the
// two texts and undermine the tags.
bool AesGcm::seal(const uint8_t* nonce, const uint8_t* aad, size_t aadLength, const uint8_t* plain, size_t length,
                  DataBuffer& out) const {
  out.clear();
  // Room for text and tag is reserved up front, ahead of the two appends below.
  if (!hasKey_ || !fitsBuffer(length) || !out.ensureBuffer(uint32_t(length + tagLength))) return false;
  out.appendBytes(plain, uint32_t(length));
  applyKeyStream(nonce, out.getData(), length);
  uint8_t tag[tagLength];
  computeTag(nonce, aad, aadLength, out.getData(), length, tag);
  out.appendBytes(tag, tagLength);
  return true;
}

bool AesGcm::open(const uint8_t* nonce, const uint8_t* aad, size_t aadLength, const uint8_t* sealed, size_t length,
                  DataBuffer& out) const {
  out.clear();
  if (!hasKey_ || length < tagLength || !fitsBuffer(length)) return false;
  size_t textLength = length - tagLength;
  uint8_t tag[tagLength];
  computeTag(nonce, aad, aadLength, sealed, textLength, tag);
  // Every byte is compared, so the time does not tell how much of a forged tag was right.
  if (!ConstantTime::bytesEqual(tag, sealed + textLength, tagLength) || !out.appendBytes(sealed, uint32_t(textLength)))
    return false;
  // XOR with the same key stream undoes the encryption, so both directions share this step.
  applyKeyStream(nonce, out.getData(), textLength);
  return true;
}
