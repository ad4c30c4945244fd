/*
 * Turns a key of 1 to 128 bytes into 64 sixteen-bit round words and uses them to encrypt or
 * decrypt single 8-byte blocks with RC2. Setting a key clamps its two lengths, copies the key into
 * a zero-filled work array and expands it there; both block functions then only read the resulting
 * schedule. They hold the block as four little-endian words, and decryption runs the steps of
 * encryption backwards with the same tables. Chaining and padding are not done here but in the
 * base class, to which the constructor passes the block size, CBC as the starting mode and an IV
 * that runs on between one-shot calls.
 */
#include "mail/crypto/ZuradidRc2.h"

#include "mail/core/SecureWipe.h"

#include <cstring>

namespace {

// RFC 2268 PITABLE, a permutation of 0..255 derived from the digits of pi.
constexpr uint8_t piTable[256] = {
    0xd9, 0x78, 0xf9, 0xc4, 0x19, 0xdd, 0xb5, 0xed, 0x28, 0xe9, 0xfd, 0x79, 0x4a, 0xa0, 0xd8, 0x9d, 0xc6, 0x7e, 0x37,
    0x83, 0x2b, 0x76, 0x53, 0x8e, 0x62, 0x4c, 0x64, 0x88, 0x44, 0x8b, 0xfb, 0xa2, 0x17, 0x9a, 0x59, 0xf5, 0x87, 0xb3,
    0x4f, 0x13, 0x61, 0x45, 0x6d, 0x8d, 0x09, 0x81, 0x7d, 0x32, 0xbd, 0x8f, 0x40, 0xeb, 0x86, 0xb7, 0x7b, 0x0b, 0xf0,
    0x95, 0x21, 0x22, 0x5c, 0x6b, 0x4e, 0x82, 0x54, 0xd6, 0x65, 0x93, 0xce, 0x60, 0xb2, 0x1c, 0x73, 0x56, 0xc0, 0x14,
    0xa7, 0x8c, 0xf1, 0xdc, 0x12, 0x75, 0xca, 0x1f, 0x3b, 0xbe, 0xe4, 0xd1, 0x42, 0x3d, 0xd4, 0x30, 0xa3, 0x3c, 0xb6,
    0x26, 0x6f, 0xbf, 0x0e, 0xda, 0x46, 0x69, 0x07, 0x57, 0x27, 0xf2, 0x1d, 0x9b, 0xbc, 0x94, 0x43, 0x03, 0xf8, 0x11,
    0xc7, 0xf6, 0x90, 0xef, 0x3e, 0xe7, 0x06, 0xc3, 0xd5, 0x2f, 0xc8, 0x66, 0x1e, 0xd7, 0x08, 0xe8, 0xea, 0xde, 0x80,
    0x52, 0xee, 0xf7, 0x84, 0xaa, 0x72, 0xac, 0x35, 0x4d, 0x6a, 0x2a, 0x96, 0x1a, 0xd2, 0x71, 0x5a, 0x15, 0x49, 0x74,
    0x4b, 0x9f, 0xd0, 0x5e, 0x04, 0x18, 0xa4, 0xec, 0xc2, 0xe0, 0x41, 0x6e, 0x0f, 0x51, 0xcb, 0xcc, 0x24, 0x91, 0xaf,
    0x50, 0xa1, 0xf4, 0x70, 0x39, 0x99, 0x7c, 0x3a, 0x85, 0x23, 0xb8, 0xb4, 0x7a, 0xfc, 0x02, 0x36, 0x5b, 0x25, 0x55,
    0x97, 0x31, 0x2d, 0x5d, 0xfa, 0x98, 0xe3, 0x8a, 0x92, 0xae, 0x05, 0xdf, 0x29, 0x10, 0x67, 0x6c, 0xba, 0xc9, 0xd3,
    0x00, 0xe6, 0xcf, 0xe1, 0x9e, 0xa8, 0x2c, 0x63, 0x16, 0x01, 0x3f, 0x58, 0xe2, 0x89, 0xa9, 0x0d, 0x38, 0x34, 0x1b,
    0xab, 0x33, 0xff, 0xb0, 0xbb, 0x48, 0x0c, 0x5f, 0xb9, 0xb1, 0xcd, 0x2e, 0xc5, 0xf3, 0xdb, 0x47, 0xe5, 0xa5, 0x9c,
    0x77, 0x0a, 0xa6, 0x20, 0x68, 0xfe, 0x7f, 0xc1, 0xad,
};

// Left rotation for words 0 to 3 in a mixing step; decryption rotates right by the same counts, so
// both directions must share this table.
constexpr int mixRotations[4] = {1, 2, 3, 5};

// The value is widened to int before shifting, so the cast has to drop the bits above 16: 0x8001
// rotated by 1 gives 0x10003, cut to 0x0003.
uint16_t rotateLeft16(uint16_t value, int count) {
  return static_cast<uint16_t>((value << count) | (value >> (16 - count)));
}

uint16_t rotateRight16(uint16_t value, int count) {
  return static_cast<uint16_t>((value >> count) | (value << (16 - count)));
}

// Low byte first, whatever the machine's byte order: bytes 0x34 0x12 become 0x1234.
void loadWords(const uint8_t bytes[8], uint16_t words[4]) {
  for (int i = 0; i < 4; ++i) words[i] = static_cast<uint16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
}

void storeWords(uint8_t bytes[8], const uint16_t words[4]) {
  for (int i = 0; i < 4; ++i) {
    bytes[2 * i] = static_cast<uint8_t>(words[i]);
    bytes[2 * i + 1] = static_cast<uint8_t>(words[i] >> 8);
  }
}

}  // namespace

ZuradidRc2::ZuradidRc2()
    : BlockModeCipher(blockSize, blockSize, Mode::cbc, OneShotIv::runsOn),
      expandedKey_{},
      keyLength_(16),
      effectiveBits_(128) {
  setKeyReady(true);
}

ZuradidRc2::~ZuradidRc2() { secureWipe(expandedKey_, sizeof expandedKey_); }

bool ZuradidRc2::setKey(const DataBuffer& key, int keyLength, int effectiveBits) {
  keyLength_ = keyLength < 1 ? 1 : keyLength > 128 ? 128 : keyLength;
  effectiveBits_ = effectiveBits <= 0 || effectiveBits > 1024 ? 1024 : effectiveBits;
  uint8_t material[128] = {};
  size_t available = key.getSize() < size_t(keyLength_) ? key.getSize() : size_t(keyLength_);
  // memcpy needs valid pointers even for a length of zero, so an empty key skips it and leaves the
  // zeros in place.
  if (available != 0) std::memcpy(material, key.getData(), available);
  expandKey(material);
  secureWipe(material, sizeof material);
  return true;
}

void ZuradidRc2::expandKey(const uint8_t* key) {
  uint8_t expanded[128];
  int length = keyLength_;
  std::memcpy(expanded, key, static_cast<size_t>(length));
  // Each new byte depends on the one before it and the one a key length back, so the order must be
  // ascending. The cast wraps the sum to a valid table index.
  for (int i = length; i < 128; ++i)
    expanded[i] = piTable[static_cast<uint8_t>(expanded[i - 1] + expanded[i - length])];
  int effectiveBytes = (effectiveBits_ + 7) / 8;
  // Keeps only the effective bits of the topmost counted byte: 63 bits give 8 bytes and mask 0x7f,
  // 40 bits give 5 bytes and 0xff.
  uint8_t mask = static_cast<uint8_t>(0xff >> ((8 - effectiveBits_ % 8) % 8));
  expanded[128 - effectiveBytes] = piTable[expanded[128 - effectiveBytes] & mask];
  // Rewrites the lower part from right to left, so the schedule depends on the effective bits
  // alone. With 128 bits it starts at index 111 from bytes 112 and 127; with 1024 bits it does not
  // run.
  for (int i = 127 - effectiveBytes; i >= 0; --i) expanded[i] = piTable[expanded[i + 1] ^ expanded[i + effectiveBytes]];
  for (int i = 0; i < 64; ++i) expandedKey_[i] = static_cast<uint16_t>(expanded[2 * i] | (expanded[2 * i + 1] << 8));
  secureWipe(expanded, sizeof expanded);
}

void ZuradidRc2::encryptBlock(const uint8_t* in, uint8_t* out) const {
  uint16_t r[4];
  loadWords(in, r);
  int j = 0;
  auto mixRound = [&]() {
    for (int i = 0; i < 4; ++i) {
      // Word i-1, counted modulo 4, selects bit by bit between word i-2 where it is set and word
      // i-3 where it is clear.
      uint16_t sum = static_cast<uint16_t>(r[i] + expandedKey_[j++] + (r[(i + 3) & 3] & r[(i + 2) & 3]) +
                                           (~r[(i + 3) & 3] & r[(i + 1) & 3]));
      r[i] = rotateLeft16(sum, mixRotations[i]);
    }
  };
  auto mashRound = [&]() {
    for (int i = 0; i < 4; ++i) r[i] = static_cast<uint16_t>(r[i] + expandedKey_[r[(i + 3) & 3] & 63]);
  };
  for (int round = 0; round < 16; ++round) {
    mixRound();
    // Splits the 16 mixing rounds into runs of 5, 6 and 5; j reaches 64 after the last.
    if (round == 4 || round == 10) mashRound();
  }
  storeWords(out, r);
}

void ZuradidRc2::decryptBlock(const uint8_t* in, uint8_t* out) const {
  uint16_t r[4];
  loadWords(in, r);
  int j = 63;
  auto reverseMixRound = [&]() {
    // Word 3 was changed last, so it is undone first, while the other three still hold the values
    // that went into it.
    for (int i = 3; i >= 0; --i) {
      uint16_t sum = rotateRight16(r[i], mixRotations[i]);
      r[i] = static_cast<uint16_t>(sum - expandedKey_[j--] - (r[(i + 3) & 3] & r[(i + 2) & 3]) -
                                   (~r[(i + 3) & 3] & r[(i + 1) & 3]));
    }
  };
  auto reverseMashRound = [&]() {
    for (int i = 3; i >= 0; --i) r[i] = static_cast<uint16_t>(r[i] - expandedKey_[r[(i + 3) & 3] & 63]);
  };
  for (int round = 15; round >= 0; --round) {
    reverseMixRound();
    // Encryption mashes between rounds 4 and 5 and between 10 and 11, so the undoing follows
    // rounds 11 and 5 on the way down.
    if (round == 11 || round == 5) reverseMashRound();
  }
  storeWords(out, r);
}
