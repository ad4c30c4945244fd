/*
 * Generates the RC4 keystream and XORs it over data. setKey or initState must come first; after
 * that crypt and cryptBuffer advance the same state_, i_ and j_, so a message may be split over
 * calls if their order is kept.
 */
#include "mail/crypto/ZuradidArc4.h"

#include "mail/crypto/CipherBuffer.h"
#include "mail/core/SecureWipe.h"

#include <cstring>

ZuradidArc4::ZuradidArc4() : state_{}, i_(0), j_(0), keyLength_(16) {}

ZuradidArc4::~ZuradidArc4() { secureWipe(state_, sizeof state_); }

void ZuradidArc4::setKey(const DataBuffer& key, int length) {
  // A length of 0 becomes 1 and 300 becomes 256, the size of material.
  keyLength_ = length < 1 ? 1 : length > 256 ? 256 : length;
  uint8_t material[256] = {};
  size_t available = key.getSize() < size_t(keyLength_) ? key.getSize() : size_t(keyLength_);
  if (available != 0) std::memcpy(material, key.getData(), available);
  initState(material, static_cast<size_t>(keyLength_));
  secureWipe(material, sizeof material);
}

void ZuradidArc4::initState(const uint8_t* key, size_t length) {
  i_ = 0;
  j_ = 0;
  for (int k = 0; k < 256; ++k) state_[k] = static_cast<uint8_t>(k);
  // Without key bytes state_ stays the identity permutation.
  if (key == nullptr || length == 0) return;
  uint8_t accumulator = 0;
  size_t position = 0;
  for (int k = 0; k < 256; ++k) {
    accumulator = static_cast<uint8_t>(accumulator + key[position] + state_[k]);
    uint8_t swap = state_[k];
    state_[k] = state_[accumulator];
    state_[accumulator] = swap;
    // A short key repeats: with 5 bytes, step 5 uses key[0] again.
    if (++position == length) position = 0;
  }
}

void ZuradidArc4::crypt(const uint8_t* in, uint8_t* out, size_t length) {
  uint8_t i = i_, j = j_;
  for (size_t n = 0; n < length; ++n) {
    i = static_cast<uint8_t>(i + 1);
    j = static_cast<uint8_t>(j + state_[i]);
    uint8_t swap = state_[i];
    state_[i] = state_[j];
    state_[j] = swap;
    // The cast wraps the sum modulo 256, which keeps the index inside state_.
    out[n] = in[n] ^ state_[static_cast<uint8_t>(state_[i] + state_[j])];
  }
  i_ = i;
  j_ = j;
}

std::unique_ptr<DataBuffer> ZuradidArc4::cryptBuffer(const DataBuffer& in) {
  std::unique_ptr<DataBuffer> result = copyForCipher(in);
  if (result && result->getSize() != 0) crypt(result->getData(), result->getData(), result->getSize());
  return result;
}
