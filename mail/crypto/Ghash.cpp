/*
 * Computes GHASH with the key and the running state each held as two big-endian 64-bit halves.
 * Every block is xored into the state, which is then multiplied by the key. GCM needs the
 * additional data first, then the ciphertext, each through updatePadded, and finish last.
 */
#include "mail/crypto/Ghash.h"

#include <cstring>
#include <initializer_list>

namespace {

uint64_t loadBigEndian64(const uint8_t* bytes) {
  uint64_t value = 0;
  for (int i = 0; i < 8; ++i) value = value << 8 | bytes[i];
  return value;
}

void storeBigEndian64(uint64_t value, uint8_t* bytes) {
  for (int i = 7; i >= 0; --i) {
    bytes[i] = uint8_t(value);
    value >>= 8;
  }
}

// x^128 + x^7 + x^2 + x + 1 in GCM's reflected bit order.
constexpr uint64_t reductionHigh = 0xe100000000000000ULL;

}  // namespace

Ghash::Ghash(const uint8_t* hashKey)
    : keyHigh_(loadBigEndian64(hashKey)), keyLow_(loadBigEndian64(hashKey + 8)), stateHigh_(0), stateLow_(0) {}

Ghash::~Ghash() {
  // Writes through volatile stop the compiler from dropping stores to memory that is about to die.
  volatile uint64_t* secrets[] = {&keyHigh_, &keyLow_, &stateHigh_, &stateLow_};
  for (volatile uint64_t* secret : secrets) *secret = 0;
}

// Each call pads its own tail: 20 bytes become two blocks, the second ending in 12 zeros. A text
// split over several calls therefore needs every piece but the last to be a multiple of 16.
void Ghash::updatePadded(const uint8_t* data, size_t length) {
  for (; length >= blockLength; data += blockLength, length -= blockLength) absorbBlock(data);
  if (length == 0) return;
  uint8_t last[blockLength] = {};
  std::memcpy(last, data, length);
  absorbBlock(last);
}

void Ghash::finish(uint64_t aadLength, uint64_t textLength, uint8_t* out) {
  uint8_t lengths[blockLength];
  storeBigEndian64(aadLength * 8, lengths);
  storeBigEndian64(textLength * 8, lengths + 8);
  absorbBlock(lengths);
  storeBigEndian64(stateHigh_, out);
  storeBigEndian64(stateLow_, out + 8);
}

void Ghash::absorbBlock(const uint8_t* block) {
  stateHigh_ ^= loadBigEndian64(block);
  stateLow_ ^= loadBigEndian64(block + 8);
  multiplyByKey();
}

// state = state * key in GF(2^128); the state's bits are read first bit first.
void Ghash::multiplyByKey() {
  uint64_t productHigh = 0, productLow = 0;
  uint64_t addendHigh = keyHigh_, addendLow = keyLow_;
  for (uint64_t word : {stateHigh_, stateLow_}) {
    for (int bit = 63; bit >= 0; --bit) {
      // All ones when the bit is set, otherwise zero.
      uint64_t take = 0 - ((word >> bit) & 1);
      productHigh ^= addendHigh & take;
      productLow ^= addendLow & take;
      // The lowest bit is the coefficient of x^127, so it must be read before the shift pushes it
      // out and the reduction folds it back.
      uint64_t reduce = 0 - (addendLow & 1);
      addendLow = addendLow >> 1 | addendHigh << 63;
      addendHigh = addendHigh >> 1 ^ (reductionHigh & reduce);
    }
  }
  stateHigh_ = productHigh;
  stateLow_ = productLow;
}
