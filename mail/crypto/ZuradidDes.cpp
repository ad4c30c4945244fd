/*
 * Runs DES and triple DES on 8-byte blocks with lookup tables computed at compile time. setKey
 * turns the key bytes into round keys and lays them out in two lists, one per direction, in the
 * order of use; cryptBlock walks whichever list encryptBlock or decryptBlock passes and does not
 * know the direction. Blocks are handled as 64-bit words whose most significant bit is bit 1 of
 * the tables. Chaining and the IV belong to BlockModeCipher.
 */
#include "mail/crypto/ZuradidDes.h"

#include "mail/core/SecureWipe.h"

#include <array>
#include <cstring>

namespace {

// FIPS 46-3 tables; bit positions count from 1 at the most significant bit.
constexpr uint8_t initialPermutation[64] = {
    58, 50, 42, 34, 26, 18, 10, 2,  60, 52, 44, 36, 28, 20, 12, 4,  62, 54, 46, 38, 30, 22,
    14, 6,  64, 56, 48, 40, 32, 24, 16, 8,  57, 49, 41, 33, 25, 17, 9,  1,  59, 51, 43, 35,
    27, 19, 11, 3,  61, 53, 45, 37, 29, 21, 13, 5,  63, 55, 47, 39, 31, 23, 15, 7,
};

constexpr uint8_t permutationP[32] = {
    16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23, 26, 5,  18, 31, 10,
    2,  8, 24, 14, 32, 27, 3,  9,  19, 13, 30, 6,  22, 11, 4,  25,
};

// Positions 8, 16 and so on up to 64 do not appear: the parity bit of each key byte is ignored,
// which leaves 56 bits. The first 28 entries form the left half.
constexpr uint8_t permutedChoice1[56] = {
    57, 49, 41, 33, 25, 17, 9,  1, 58, 50, 42, 34, 26, 18, 10, 2, 59, 51, 43, 35, 27, 19, 11, 3, 60, 52, 44, 36,
    63, 55, 47, 39, 31, 23, 15, 7, 62, 54, 46, 38, 30, 22, 14, 6, 61, 53, 45, 37, 29, 21, 13, 5, 28, 20, 12, 4,
};

constexpr uint8_t permutedChoice2[48] = {
    14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10, 23, 19, 12, 4,  26, 8,  16, 7,  27, 20, 13, 2,
    41, 52, 31, 37, 47, 55, 30, 40, 51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32,
};

// The shifts add up to 28, so both key halves are back where they began after the last round.
constexpr uint8_t keyRotations[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};

constexpr uint8_t substitutionBoxes[8][4][16] = {
    {{14, 4, 13, 1, 2, 15, 11, 8, 3, 10, 6, 12, 5, 9, 0, 7},
     {0, 15, 7, 4, 14, 2, 13, 1, 10, 6, 12, 11, 9, 5, 3, 8},
     {4, 1, 14, 8, 13, 6, 2, 11, 15, 12, 9, 7, 3, 10, 5, 0},
     {15, 12, 8, 2, 4, 9, 1, 7, 5, 11, 3, 14, 10, 0, 6, 13}},
    {{15, 1, 8, 14, 6, 11, 3, 4, 9, 7, 2, 13, 12, 0, 5, 10},
     {3, 13, 4, 7, 15, 2, 8, 14, 12, 0, 1, 10, 6, 9, 11, 5},
     {0, 14, 7, 11, 10, 4, 13, 1, 5, 8, 12, 6, 9, 3, 2, 15},
     {13, 8, 10, 1, 3, 15, 4, 2, 11, 6, 7, 12, 0, 5, 14, 9}},
    {{10, 0, 9, 14, 6, 3, 15, 5, 1, 13, 12, 7, 11, 4, 2, 8},
     {13, 7, 0, 9, 3, 4, 6, 10, 2, 8, 5, 14, 12, 11, 15, 1},
     {13, 6, 4, 9, 8, 15, 3, 0, 11, 1, 2, 12, 5, 10, 14, 7},
     {1, 10, 13, 0, 6, 9, 8, 7, 4, 15, 14, 3, 11, 5, 2, 12}},
    {{7, 13, 14, 3, 0, 6, 9, 10, 1, 2, 8, 5, 11, 12, 4, 15},
     {13, 8, 11, 5, 6, 15, 0, 3, 4, 7, 2, 12, 1, 10, 14, 9},
     {10, 6, 9, 0, 12, 11, 7, 13, 15, 1, 3, 14, 5, 2, 8, 4},
     {3, 15, 0, 6, 10, 1, 13, 8, 9, 4, 5, 11, 12, 7, 2, 14}},
    {{2, 12, 4, 1, 7, 10, 11, 6, 8, 5, 3, 15, 13, 0, 14, 9},
     {14, 11, 2, 12, 4, 7, 13, 1, 5, 0, 15, 10, 3, 9, 8, 6},
     {4, 2, 1, 11, 10, 13, 7, 8, 15, 9, 12, 5, 6, 3, 0, 14},
     {11, 8, 12, 7, 1, 14, 2, 13, 6, 15, 0, 9, 10, 4, 5, 3}},
    {{12, 1, 10, 15, 9, 2, 6, 8, 0, 13, 3, 4, 14, 7, 5, 11},
     {10, 15, 4, 2, 7, 12, 9, 5, 6, 1, 13, 14, 0, 11, 3, 8},
     {9, 14, 15, 5, 2, 8, 12, 3, 7, 0, 4, 10, 1, 13, 11, 6},
     {4, 3, 2, 12, 9, 5, 15, 10, 11, 14, 1, 7, 6, 0, 8, 13}},
    {{4, 11, 2, 14, 15, 0, 8, 13, 3, 12, 9, 7, 5, 10, 6, 1},
     {13, 0, 11, 7, 4, 9, 1, 10, 14, 3, 5, 12, 2, 15, 8, 6},
     {1, 4, 11, 13, 12, 3, 7, 14, 10, 15, 6, 8, 0, 5, 9, 2},
     {6, 11, 13, 8, 1, 4, 10, 7, 9, 5, 0, 15, 14, 2, 3, 12}},
    {{13, 2, 8, 4, 6, 15, 11, 1, 10, 9, 3, 14, 5, 0, 12, 7},
     {1, 15, 13, 8, 10, 3, 7, 4, 12, 5, 6, 11, 0, 14, 9, 2},
     {7, 11, 4, 1, 9, 12, 14, 2, 0, 6, 10, 13, 15, 3, 5, 8},
     {2, 1, 14, 7, 4, 10, 8, 13, 15, 12, 9, 0, 3, 5, 6, 11}},
};

// A 64-bit permutation as eight byte-indexed tables, so that a block takes
// eight lookups instead of sixty-four bit moves.
using PermutationTables = std::array<std::array<uint64_t, 256>, 8>;

constexpr PermutationTables makePermutationTables(const uint8_t (&sourceOf)[64]) {
  PermutationTables tables{};
  for (int target = 0; target < 64; ++target) {
    // Target 0 takes input bit 58: source is 57, which is bit 6 of byte 7. Each value of that byte
    // with bit 6 set therefore gets output bit 63.
    int source = sourceOf[target] - 1;
    int sourceByte = source / 8;
    int sourceBit = 7 - source % 8;
    for (int value = 0; value < 256; ++value) {
      if ((value >> sourceBit) & 1) tables[sourceByte][value] |= uint64_t(1) << (63 - target);
    }
  }
  return tables;
}

struct InversePermutation {
  uint8_t sourceOf[64];
};

constexpr InversePermutation invert(const uint8_t (&sourceOf)[64]) {
  InversePermutation inverse{};
  // Swaps the roles of source and target: initialPermutation[0] is 58, so sourceOf[57] becomes 1.
  // This needs each position from 1 to 64 exactly once in the input.
  for (int target = 0; target < 64; ++target) inverse.sourceOf[sourceOf[target] - 1] = static_cast<uint8_t>(target + 1);
  return inverse;
}

constexpr InversePermutation finalPermutation = invert(initialPermutation);
constexpr PermutationTables initialTables = makePermutationTables(initialPermutation);
constexpr PermutationTables finalTables = makePermutationTables(finalPermutation.sourceOf);

// Each S-box merged with the permutation P: one lookup per six key-mixed bits.
using SubstitutionTables = std::array<std::array<uint32_t, 64>, 8>;

constexpr SubstitutionTables makeSubstitutionTables() {
  SubstitutionTables tables{};
  for (int box = 0; box < 8; ++box) {
    for (int value = 0; value < 64; ++value) {
      // The outer two of the six bits choose the row and the middle four the column. For value 33
      // (100001) that is row 3, column 0, so the first box gives 15, which P spreads out to
      // 0x00808202.
      int row = ((value >> 4) & 2) | (value & 1);
      int column = (value >> 1) & 15;
      // Box 0 fills the top four bits and box 7 the lowest four, the order in which P expects
      // them.
      uint32_t unpermuted = uint32_t(substitutionBoxes[box][row][column]) << (28 - 4 * box);
      uint32_t permuted = 0;
      for (int target = 0; target < 32; ++target) {
        if ((unpermuted >> (32 - permutationP[target])) & 1) permuted |= uint32_t(1) << (31 - target);
      }
      tables[box][value] = permuted;
    }
  }
  return tables;
}

constexpr SubstitutionTables substitutionTables = makeSubstitutionTables();

uint64_t permute(const PermutationTables& tables, uint64_t block) {
  uint64_t out = 0;
  // No two input bits share an output bit, so the eight partial results can simply be ORed.
  for (int byte = 0; byte < 8; ++byte) out |= tables[byte][(block >> (56 - 8 * byte)) & 0xff];
  return out;
}

uint64_t loadBlock(const uint8_t bytes[8]) {
  uint64_t value = 0;
  for (int i = 0; i < 8; ++i) value = (value << 8) | bytes[i];
  return value;
}

void storeBlock(uint8_t bytes[8], uint64_t value) {
  for (int i = 7; i >= 0; --i) {
    bytes[i] = static_cast<uint8_t>(value);
    value >>= 8;
  }
}

// The value must fit in 28 bits. What is pushed past the top returns at the bottom: 0x08000000
// rotated by 1 gives 1.
uint32_t rotateLeft28(uint32_t value, int count) { return ((value << count) | (value >> (28 - count))) & 0x0FFFFFFF; }

// The sixteen round keys of one 8-byte key, each as eight 6-bit groups.
void makeSubkeys(const uint8_t key[8], uint8_t subkeys[16][8]) {
  uint64_t keyBits = loadBlock(key);
  uint64_t selected = 0;
  // Position p, counted from 1 at the top, sits at shift 64 - p; the first entry, 57, is read at
  // shift 7.
  for (int i = 0; i < 56; ++i) selected = (selected << 1) | ((keyBits >> (64 - permutedChoice1[i])) & 1);
  uint32_t left = uint32_t(selected >> 28);
  uint32_t right = uint32_t(selected & 0x0FFFFFFF);
  for (int round = 0; round < 16; ++round) {
    // The halves carry over from round to round, so the rotations accumulate and the rounds must
    // be made in order.
    left = rotateLeft28(left, keyRotations[round]);
    right = rotateLeft28(right, keyRotations[round]);
    uint64_t joined = (uint64_t(left) << 28) | right;
    for (int group = 0; group < 8; ++group) {
      // Here the word has 56 bits, so position p is at shift 56 - p. The first bit selected ends
      // up highest, matching the six-bit index of substitutionTables.
      uint8_t bits = 0;
      for (int i = 0; i < 6; ++i)
        bits = static_cast<uint8_t>((bits << 1) | ((joined >> (56 - permutedChoice2[6 * group + i])) & 1));
      subkeys[round][group] = bits;
    }
  }
}

uint32_t roundFunction(uint32_t right, const uint8_t roundKey[8]) {
  // The expansion E takes six bits around each group of four, wrapping at the ends.
  uint32_t result = 0;
  for (int group = 0; group < 8; ++group) {
    // Rotating right brings the group's six bits to the bottom. Group 0 rotates by 27, which
    // leaves bit 32 followed by bits 1 to 5; group 7 computes -1, which the mask turns into 31,
    // giving bits 28 to 32 and then bit 1.
    unsigned rotation = static_cast<unsigned>(27 - 4 * group) & 31;
    uint32_t rotated = rotation == 0 ? right : (right >> rotation) | (right << (32 - rotation));
    // The tables already include P, and the boxes fill separate output bits, so XOR only gathers
    // them.
    result ^= substitutionTables[group][(rotated & 0x3f) ^ roundKey[group]];
  }
  return result;
}

}  // namespace

ZuradidDes::ZuradidDes()
    : BlockModeCipher(blockSize, blockSize, Mode::ecb, OneShotIv::runsOn),
      encryptionKeys_{},
      decryptionKeys_{},
      keyBits_(168) {
  // setKey builds both lists at once and never touches this flag, so it is raised here.
  setKeyReady(true);
}

ZuradidDes::~ZuradidDes() {
  secureWipe(encryptionKeys_, sizeof encryptionKeys_);
  secureWipe(decryptionKeys_, sizeof decryptionKeys_);
}

void ZuradidDes::setKey(const DataBuffer& key, int keyBits) {
  // Sizes round down to a whole number of keys, with one as the minimum: 64 counts as one key (56
  // bits), 128 as two (112) and 192 as three (168).
  int keyCount = keyBits < 112 ? 1 : keyBits < 168 ? 2 : 3;
  keyBits_ = keyCount == 1 ? 56 : keyCount == 2 ? 112 : 168;

  uint8_t material[24] = {};
  // Missing key bytes stay zero, and bytes beyond the chosen number of keys are ignored.
  size_t used = key.getSize() < 8u * keyCount ? key.getSize() : 8u * keyCount;
  if (used != 0) std::memcpy(material, key.getData(), used);
  // Two-key triple DES is the three-key form with the third key equal to the first.
  if (keyCount == 2) std::memcpy(material + 16, material, 8);

  uint8_t subkeys[3][16][8];
  for (int k = 0; k < (keyCount == 1 ? 1 : 3); ++k) makeSubkeys(material + 8 * k, subkeys[k]);
  if (keyCount == 1) {
    // Decryption is the same network with the round keys reversed. Only entries 0 to 15 are
    // written here, so roundCount() must give 16 for a single key.
    for (int round = 0; round < 16; ++round) {
      std::memcpy(encryptionKeys_[round], subkeys[0][round], 8);
      std::memcpy(decryptionKeys_[round], subkeys[0][15 - round], 8);
    }
  } else {
    // Encryption: E(K1), D(K2), E(K3); decryption: D(K3), E(K2), D(K1).
    for (int round = 0; round < 16; ++round) {
      // A middle stage with reversed keys is a decryption. Over all 48 entries, decryptionKeys_[n]
      // equals encryptionKeys_[47 - n]: entry 0 holds round key 15 of the third key, as does
      // encryption entry 47. Any change to one list must keep this mirror, or decryption no longer
      // inverts encryption.
      std::memcpy(encryptionKeys_[round], subkeys[0][round], 8);
      std::memcpy(encryptionKeys_[16 + round], subkeys[1][15 - round], 8);
      std::memcpy(encryptionKeys_[32 + round], subkeys[2][round], 8);
      std::memcpy(decryptionKeys_[round], subkeys[2][15 - round], 8);
      std::memcpy(decryptionKeys_[16 + round], subkeys[1][round], 8);
      std::memcpy(decryptionKeys_[32 + round], subkeys[0][15 - round], 8);
    }
  }
  // Both temporaries hold key material, so they are cleared once the lists are filled.
  secureWipe(material, sizeof material);
  secureWipe(subkeys, sizeof subkeys);
}

void ZuradidDes::setCipherMode(int mode) {
  // Any value other than modeEcb and modeCfb selects CBC.
  setMode(mode == modeEcb ? Mode::ecb : mode == modeCfb ? Mode::cfb : Mode::cbc);
}

void ZuradidDes::clearIv() { std::memset(ivBytes(), 0, blockSize); }

void ZuradidDes::cryptBlock(const uint8_t in[8], uint8_t out[8], const RoundKey* keys) const {
  // The whole input is loaded before out is written, so both may be the same block. The initial
  // permutation runs once here and its inverse once at the end, even for triple DES.
  uint64_t block = permute(initialTables, loadBlock(in));
  uint32_t left = uint32_t(block >> 32);
  uint32_t right = uint32_t(block);
  int rounds = roundCount();
  for (int round = 0; round < rounds; ++round) {
    uint32_t next = left ^ roundFunction(right, keys[round]);
    left = right;
    right = next;
    // Each DES ends by swapping its halves; in triple DES the next one
    // starts from them without the permutations in between.
    if (round % 16 == 15) {
      // After round 15 right holds the newest half; the exchange moves it to the left, where the
      // final permutation or the next DES stage expects it. Without it, running the reversed keys
      // would not restore the block.
      uint32_t swap = left;
      left = right;
      right = swap;
    }
  }
  storeBlock(out, permute(finalTables, (uint64_t(left) << 32) | right));
}

void ZuradidDes::encryptBlock(const uint8_t* in, uint8_t* out) const { cryptBlock(in, out, encryptionKeys_); }

void ZuradidDes::decryptBlock(const uint8_t* in, uint8_t* out) const { cryptBlock(in, out, decryptionKeys_); }
