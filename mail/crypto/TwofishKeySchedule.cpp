/*
 * Expands a Twofish key into whitening words, round subkeys and four keyed lookup tables, and runs
 * the 16 rounds on 16-byte blocks. Compile-time tables built from the nibble permutations and the
 * MDS matrix feed functionH, which twofishScheduleKey uses for the subkeys; the same stages, keyed
 * by the words from sboxKeyWord, fill keyedTables. The schedule must be filled before either block
 * function runs, and both only read it.
 */
#include "mail/crypto/TwofishKeySchedule.h"

#include "mail/crypto/ByteOrderIo.h"
#include "mail/core/SecureWipe.h"

#include <array>

namespace {

// The 4-bit permutations from which the Twofish paper builds q0 and q1.
constexpr uint8_t q0Nibbles[4][16] = {
    {0x8, 0x1, 0x7, 0xD, 0x6, 0xF, 0x3, 0x2, 0x0, 0xB, 0x5, 0x9, 0xE, 0xC, 0xA, 0x4},
    {0xE, 0xC, 0xB, 0x8, 0x1, 0x2, 0x3, 0x5, 0xF, 0x4, 0xA, 0x6, 0x7, 0x0, 0x9, 0xD},
    {0xB, 0xA, 0x5, 0xE, 0x6, 0xD, 0x9, 0x0, 0xC, 0x8, 0xF, 0x3, 0x2, 0x4, 0x7, 0x1},
    {0xD, 0x7, 0xF, 0x4, 0x1, 0x2, 0x6, 0xE, 0x9, 0xB, 0x3, 0x0, 0x8, 0x5, 0xC, 0xA},
};

constexpr uint8_t q1Nibbles[4][16] = {
    {0x2, 0x8, 0xB, 0xD, 0xF, 0x7, 0x6, 0xE, 0x3, 0x1, 0x9, 0x4, 0x0, 0xA, 0xC, 0x5},
    {0x1, 0xE, 0x2, 0xB, 0x4, 0xC, 0x3, 0x7, 0x6, 0xD, 0xA, 0x5, 0xF, 0x9, 0x0, 0x8},
    {0x4, 0xC, 0x7, 0x5, 0x1, 0x6, 0x9, 0xA, 0x0, 0xE, 0xD, 0x8, 0x2, 0xB, 0x3, 0xF},
    {0xB, 0x9, 0x5, 0x1, 0xC, 0x3, 0xD, 0xE, 0x6, 0x4, 0x7, 0xF, 0x2, 0x0, 0x8, 0xA},
};

constexpr uint8_t mdsMatrix[4][4] = {
    {0x01, 0xEF, 0x5B, 0x5B},
    {0x5B, 0xEF, 0xEF, 0x01},
    {0xEF, 0x5B, 0x01, 0xEF},
    {0xEF, 0x01, 0xEF, 0x5B},
};

constexpr uint8_t rsMatrix[4][8] = {
    {0x01, 0xA4, 0x55, 0x87, 0x5A, 0x58, 0xDB, 0x9E},
    {0xA4, 0x56, 0x82, 0xF3, 0x1E, 0xC6, 0x68, 0xE5},
    {0x02, 0xA1, 0xFC, 0xC1, 0x47, 0xAE, 0x3D, 0x19},
    {0xA4, 0x55, 0x87, 0x5A, 0x58, 0xDB, 0x9E, 0x03},
};

constexpr uint16_t mdsPolynomial = 0x169;
constexpr uint16_t rsPolynomial = 0x14D;

// Multiplies in GF(2^8) by shift and XOR. Whenever the doubled factor reaches bit 8, the
// polynomial brings it back under 256: 0x80 times 2 under 0x169 first gives 0x100, then 0x69.
constexpr uint8_t gfMultiply(uint8_t a, uint8_t b, uint16_t polynomial) {
  uint16_t product = 0;
  uint16_t shifted = a;
  while (b != 0) {
    if (b & 1) product ^= shifted;
    shifted <<= 1;
    if (shifted & 0x100) shifted ^= polynomial;
    b >>= 1;
  }
  return static_cast<uint8_t>(product);
}

// Rotates right by one within four bits, so 1 becomes 8; x must be below 16.
constexpr uint8_t rotateNibble(uint8_t x) { return static_cast<uint8_t>(((x >> 1) | (x << 3)) & 0xF); }

using ByteTable = std::array<uint8_t, 256>;
using WordTable = std::array<uint32_t, 256>;

constexpr ByteTable makePermutation(const uint8_t (&nibbles)[4][16]) {
  ByteTable table{};
  for (int x = 0; x < 256; ++x) {
    uint8_t a = static_cast<uint8_t>(x >> 4), b = static_cast<uint8_t>(x & 0xF);
    // Two passes of mixing and nibble lookup. For x = 0 in q0 the first pass gives a = 8 and b =
    // 0xE, the second a = 9 and b = 0xA, so table[0] is 0xA9: b ends up as the high nibble.
    for (int half = 0; half < 2; ++half) {
      uint8_t mixedA = a ^ b;
      uint8_t mixedB = static_cast<uint8_t>(a ^ rotateNibble(b) ^ ((8 * a) & 0xF));
      a = nibbles[2 * half][mixedA];
      b = nibbles[2 * half + 1][mixedB];
    }
    table[x] = static_cast<uint8_t>(16 * b + a);
  }
  return table;
}

constexpr ByteTable q0 = makePermutation(q0Nibbles);
constexpr ByteTable q1 = makePermutation(q1Nibbles);

// Column c of the MDS matrix times the last permutation of byte position c,
// as a little-endian word: the final step of h in one lookup.
constexpr WordTable makeMdsTable(int column) {
  WordTable table{};
  const ByteTable& last = (column % 2 == 0) ? q1 : q0;
  for (int x = 0; x < 256; ++x) {
    uint32_t word = 0;
    for (int row = 0; row < 4; ++row)
      word |= uint32_t(gfMultiply(mdsMatrix[row][column], last[x], mdsPolynomial)) << (8 * row);
    table[x] = word;
  }
  return table;
}

// Computed at compile time, so no thread can see them half built.
constexpr WordTable mdsTables[4] = {makeMdsTable(0), makeMdsTable(1), makeMdsTable(2), makeMdsTable(3)};

uint8_t byteOf(uint32_t word, int index) { return static_cast<uint8_t>(word >> (8 * index)); }

// One byte position through the key-dependent stages of h, up to (not
// including) the last permutation, which the MDS tables apply.
uint8_t keyedByte(int position, uint8_t x, const uint32_t* keyWords, int keyCount) {
  // Whether each stage permutes a byte position with q1 (else q0); the
  // stages run from the last key word to the first.
  static constexpr bool useQ1[4][4] = {
      {true, false, false, true},  // key word 3 (256-bit keys only)
      {true, true, false, false},  // key word 2 (192 and 256 bits)
      {false, true, false, true},  // key word 1
      {false, false, true, true},  // key word 0
  };
  // Longer keys add stages in front while the last two run for any key, so keyCount must be 2, 3
  // or 4.
  if (keyCount == 4) x = (useQ1[0][position] ? q1[x] : q0[x]) ^ byteOf(keyWords[3], position);
  if (keyCount >= 3) x = (useQ1[1][position] ? q1[x] : q0[x]) ^ byteOf(keyWords[2], position);
  x = (useQ1[2][position] ? q1[x] : q0[x]) ^ byteOf(keyWords[1], position);
  x = (useQ1[3][position] ? q1[x] : q0[x]) ^ byteOf(keyWords[0], position);
  return x;
}

uint32_t functionH(uint32_t input, const uint32_t* keyWords, int keyCount) {
  uint32_t result = 0;
  for (int position = 0; position < 4; ++position)
    result ^= mdsTables[position][keyedByte(position, byteOf(input, position), keyWords, keyCount)];
  return result;
}

uint32_t sboxKeyWord(uint32_t evenWord, uint32_t oddWord) {
  uint8_t key[8];
  storeLittleEndian32(key, evenWord);
  storeLittleEndian32(key + 4, oddWord);
  // Multiplies the eight key bytes by the RS matrix. With key[0] = 1 and the rest zero, the rows
  // give 01, A4, 02 and A4, which pack into 0xA402A401.
  uint32_t word = 0;
  for (int row = 0; row < 4; ++row) {
    uint8_t value = 0;
    for (int column = 0; column < 8; ++column) value ^= gfMultiply(rsMatrix[row][column], key[column], rsPolynomial);
    word |= uint32_t(value) << (8 * row);
  }
  secureWipe(key, sizeof key);
  return word;
}

uint32_t functionG(const TwofishKeySchedule& schedule, uint32_t x) {
  return schedule.keyedTables[0][byteOf(x, 0)] ^ schedule.keyedTables[1][byteOf(x, 1)] ^
         schedule.keyedTables[2][byteOf(x, 2)] ^ schedule.keyedTables[3][byteOf(x, 3)];
}

}  // namespace

void twofishScheduleKey(TwofishKeySchedule& schedule, const uint8_t* key, int keyBits) {
  int keyCount = keyBits / 64;
  schedule.keyBits = keyBits;
  uint32_t evenWords[4] = {}, oddWords[4] = {}, sboxWords[4] = {};
  for (int i = 0; i < keyCount; ++i) {
    evenWords[i] = loadLittleEndian32(key + 8 * i);
    oddWords[i] = loadLittleEndian32(key + 8 * i + 4);
    // Stored in reverse because keyedByte starts from the last word: with a 128-bit key, the word
    // from key bytes 0 to 7 lands in sboxWords[1] and is mixed in first.
    sboxWords[keyCount - 1 - i] = sboxKeyWord(evenWords[i], oddWords[i]);
  }
  constexpr uint32_t rho = 0x01010101;
  for (uint32_t i = 0; i < 20; ++i) {
    // Multiplying by rho copies the index into all four bytes: i = 3 gives 0x06060606 here and
    // 0x07070707 for b. Even the largest index, 39, causes no carry between bytes.
    uint32_t a = functionH(2 * i * rho, evenWords, keyCount);
    uint32_t b = rotateLeft32(functionH((2 * i + 1) * rho, oddWords, keyCount), 8);
    schedule.subkeys[2 * i] = a + b;
    schedule.subkeys[2 * i + 1] = rotateLeft32(a + 2 * b, 9);
  }
  // Works out functionH under sboxWords for each byte value at each position, so functionG needs
  // no key stages per block.
  for (int position = 0; position < 4; ++position) {
    for (int x = 0; x < 256; ++x) {
      uint8_t keyed = keyedByte(position, static_cast<uint8_t>(x), sboxWords, keyCount);
      schedule.keyedTables[position][x] = mdsTables[position][keyed];
    }
  }
  secureWipe(evenWords, sizeof evenWords);
  secureWipe(oddWords, sizeof oddWords);
  secureWipe(sboxWords, sizeof sboxWords);
}

void twofishEncryptBlock(const TwofishKeySchedule& schedule, const uint8_t in[16], uint8_t out[16]) {
  const uint32_t* k = schedule.subkeys;
  uint32_t r[4];
  for (int i = 0; i < 4; ++i) r[i] = loadLittleEndian32(in + 4 * i) ^ k[i];
  for (int round = 0; round < 16; ++round) {
    uint32_t t0 = functionG(schedule, r[0]);
    uint32_t t1 = functionG(schedule, rotateLeft32(r[1], 8));
    // Subkeys 0 to 7 are whitening, so round 0 takes 8 and 9 and round 15 takes 38 and 39. The
    // sums wrap modulo 2^32.
    uint32_t f0 = t0 + t1 + k[2 * round + 8];
    uint32_t f1 = t0 + 2 * t1 + k[2 * round + 9];
    uint32_t next2 = rotateRight32(r[2] ^ f0, 1);
    uint32_t next3 = rotateLeft32(r[3], 1) ^ f1;
    r[2] = r[0];
    r[3] = r[1];
    r[0] = next2;
    r[1] = next3;
  }
  // The index shift undoes the half swap of the last round. All of in has been read by now, so out
  // may be the same block.
  for (int i = 0; i < 4; ++i) storeLittleEndian32(out + 4 * i, r[(i + 2) % 4] ^ k[i + 4]);
}

void twofishDecryptBlock(const TwofishKeySchedule& schedule, const uint8_t in[16], uint8_t out[16]) {
  const uint32_t* k = schedule.subkeys;
  uint32_t r[4];
  // Puts the halves back in the crossed order that encryption had after its last round, with the
  // output whitening removed.
  for (int i = 0; i < 4; ++i) r[(i + 2) % 4] = loadLittleEndian32(in + 4 * i) ^ k[i + 4];
  for (int round = 15; round >= 0; --round) {
    // Encryption moved the words that fed the round to r[2] and r[3] unchanged, so the same f0 and
    // f1 can be computed again. XORing them away and turning the one-bit rotations round restores
    // the other two words.
    uint32_t t0 = functionG(schedule, r[2]);
    uint32_t t1 = functionG(schedule, rotateLeft32(r[3], 8));
    uint32_t f0 = t0 + t1 + k[2 * round + 8];
    uint32_t f1 = t0 + 2 * t1 + k[2 * round + 9];
    uint32_t previous2 = rotateLeft32(r[0], 1) ^ f0;
    uint32_t previous3 = rotateRight32(r[1] ^ f1, 1);
    r[0] = r[2];
    r[1] = r[3];
    r[2] = previous2;
    r[3] = previous3;
  }
  for (int i = 0; i < 4; ++i) storeLittleEndian32(out + 4 * i, r[i] ^ k[i]);
}

void twofishWipe(TwofishKeySchedule& schedule) {
  secureWipe(schedule.subkeys, sizeof schedule.subkeys);
  secureWipe(schedule.keyedTables, sizeof schedule.keyedTables);
}
