/*
 * Holds the keyed tables of Blowfish and runs its rounds on a pair of words. blowfishKeyMaterial()
 * cuts or zero-fills a key, expandKey() mixes it into fresh tables, and encryptWords() and
 * decryptWords() then work under that key.
 */
#include "mail/crypto/BlowfishCore.h"

#include "mail/core/SecureWipe.h"

#include <cstring>

BlowfishCore::BlowfishCore() {
  std::memcpy(p_, initialP, sizeof p_);
  std::memcpy(s_, initialS, sizeof s_);
}

BlowfishCore::~BlowfishCore() {
  secureWipe(p_, sizeof p_);
  secureWipe(s_, sizeof s_);
}

uint32_t BlowfishCore::roundFunction(uint32_t x) const {
  return ((s_[0][x >> 24] + s_[1][(x >> 16) & 0xff]) ^ s_[2][(x >> 8) & 0xff]) + s_[3][x & 0xff];
}

void BlowfishCore::encryptWords(uint32_t& left, uint32_t& right) const {
  uint32_t l = left, r = right;
  for (int round = 0; round < 16; ++round) {
    l ^= p_[round];
    r ^= roundFunction(l);
    uint32_t swap = l;
    l = r;
    r = swap;
  }
  // The loop swaps once too often, so the halves are crossed back here as the last two subkeys are
  // mixed in.
  left = r ^ p_[17];
  right = l ^ p_[16];
}

void BlowfishCore::decryptWords(uint32_t& left, uint32_t& right) const {
  uint32_t l = left, r = right;
  for (int round = 17; round > 1; --round) {
    l ^= p_[round];
    r ^= roundFunction(l);
    uint32_t swap = l;
    l = r;
    r = swap;
  }
  left = r ^ p_[0];
  right = l ^ p_[1];
}

void BlowfishCore::expandKey(const uint8_t* key, size_t keyBytes) {
  std::memcpy(p_, initialP, sizeof p_);
  std::memcpy(s_, initialS, sizeof s_);
  size_t position = 0;
  for (int i = 0; i < 18; ++i) {
    uint32_t word = 0;
    for (int k = 0; k < 4; ++k) {
      // A 5-byte key gives bytes 0, 1, 2, 3 to the first word and 4, 0, 1, 2 to the second;
      // keyBytes must not be 0.
      word = (word << 8) | key[position];
      position = (position + 1) % keyBytes;
    }
    p_[i] ^= word;
  }
  uint32_t left = 0, right = 0;
  for (int i = 0; i < 18; i += 2) {
    // Each encryption runs under the entries replaced so far, so filling p_ before s_ is part of
    // the algorithm.
    encryptWords(left, right);
    p_[i] = left;
    p_[i + 1] = right;
  }
  for (int box = 0; box < 4; ++box) {
    for (int k = 0; k < 256; k += 2) {
      encryptWords(left, right);
      s_[box][k] = left;
      s_[box][k + 1] = right;
    }
  }
}

size_t blowfishKeyMaterial(const uint8_t* key, size_t keyLength, int keyBits, uint8_t material[56]) {
  size_t needed = static_cast<size_t>(keyBits / 8);
  std::memset(material, 0, 56);
  size_t copied = keyLength < needed ? keyLength : needed;
  if (copied != 0) std::memcpy(material, key, copied);
  // A 5-byte key at 128 bits returns 16, so its 11 zeros take part in the cycle.
  return needed;
}
