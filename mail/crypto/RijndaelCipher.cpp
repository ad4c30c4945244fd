/*
 * Implements the AES block transform with lookup tables computed at compile time from the S-box.
 * The setters only store key bytes, key size and mode; setupCipher turns them into round keys,
 * first the encryption schedule and then the decryption schedule derived from it. encryptBlock and
 * decryptBlock read those schedules and rounds_, so a changed key or key size has no effect on
 * them until the next setup. The base class reaches the setup through scheduleKey.
 */
#include "mail/crypto/RijndaelCipher.h"

#include "mail/crypto/ByteOrderIo.h"
#include "mail/core/PasswordKey.h"
#include "mail/core/SecureWipe.h"

#include <array>
#include <cstring>

namespace {

// FIPS-197 figure 7. Every other table is derived from it at compile time.
constexpr uint8_t sbox[256] = {
    0x63, 0x7c, 0x77, 0x7b, 0xf2, 0x6b, 0x6f, 0xc5, 0x30, 0x01, 0x67, 0x2b, 0xfe, 0xd7, 0xab, 0x76, 0xca, 0x82, 0xc9,
    0x7d, 0xfa, 0x59, 0x47, 0xf0, 0xad, 0xd4, 0xa2, 0xaf, 0x9c, 0xa4, 0x72, 0xc0, 0xb7, 0xfd, 0x93, 0x26, 0x36, 0x3f,
    0xf7, 0xcc, 0x34, 0xa5, 0xe5, 0xf1, 0x71, 0xd8, 0x31, 0x15, 0x04, 0xc7, 0x23, 0xc3, 0x18, 0x96, 0x05, 0x9a, 0x07,
    0x12, 0x80, 0xe2, 0xeb, 0x27, 0xb2, 0x75, 0x09, 0x83, 0x2c, 0x1a, 0x1b, 0x6e, 0x5a, 0xa0, 0x52, 0x3b, 0xd6, 0xb3,
    0x29, 0xe3, 0x2f, 0x84, 0x53, 0xd1, 0x00, 0xed, 0x20, 0xfc, 0xb1, 0x5b, 0x6a, 0xcb, 0xbe, 0x39, 0x4a, 0x4c, 0x58,
    0xcf, 0xd0, 0xef, 0xaa, 0xfb, 0x43, 0x4d, 0x33, 0x85, 0x45, 0xf9, 0x02, 0x7f, 0x50, 0x3c, 0x9f, 0xa8, 0x51, 0xa3,
    0x40, 0x8f, 0x92, 0x9d, 0x38, 0xf5, 0xbc, 0xb6, 0xda, 0x21, 0x10, 0xff, 0xf3, 0xd2, 0xcd, 0x0c, 0x13, 0xec, 0x5f,
    0x97, 0x44, 0x17, 0xc4, 0xa7, 0x7e, 0x3d, 0x64, 0x5d, 0x19, 0x73, 0x60, 0x81, 0x4f, 0xdc, 0x22, 0x2a, 0x90, 0x88,
    0x46, 0xee, 0xb8, 0x14, 0xde, 0x5e, 0x0b, 0xdb, 0xe0, 0x32, 0x3a, 0x0a, 0x49, 0x06, 0x24, 0x5c, 0xc2, 0xd3, 0xac,
    0x62, 0x91, 0x95, 0xe4, 0x79, 0xe7, 0xc8, 0x37, 0x6d, 0x8d, 0xd5, 0x4e, 0xa9, 0x6c, 0x56, 0xf4, 0xea, 0x65, 0x7a,
    0xae, 0x08, 0xba, 0x78, 0x25, 0x2e, 0x1c, 0xa6, 0xb4, 0xc6, 0xe8, 0xdd, 0x74, 0x1f, 0x4b, 0xbd, 0x8b, 0x8a, 0x70,
    0x3e, 0xb5, 0x66, 0x48, 0x03, 0xf6, 0x0e, 0x61, 0x35, 0x57, 0xb9, 0x86, 0xc1, 0x1d, 0x9e, 0xe1, 0xf8, 0x98, 0x11,
    0x69, 0xd9, 0x8e, 0x94, 0x9b, 0x1e, 0x87, 0xe9, 0xce, 0x55, 0x28, 0xdf, 0x8c, 0xa1, 0x89, 0x0d, 0xbf, 0xe6, 0x42,
    0x68, 0x41, 0x99, 0x2d, 0x0f, 0xb0, 0x54, 0xbb, 0x16,
};

using ByteTable = std::array<uint8_t, 256>;
using WordTable = std::array<uint32_t, 256>;

// The S-box is a permutation, so each slot is filled exactly once: sbox[0] is 0x63, hence
// inverse[0x63] is 0.
constexpr ByteTable makeInverseSbox() {
  ByteTable inverse{};
  for (int x = 0; x < 256; ++x) inverse[sbox[x]] = static_cast<uint8_t>(x);
  return inverse;
}

// Multiplies in GF(2^8) by shift and add, where adding is XOR. A bit shifted out of a is folded
// back with 0x1b: 0x80 times 2 gives 0x1b. For 0x57 times 3 the product is 0x57 ^ 0xae = 0xf9.
constexpr uint8_t gfMultiply(uint8_t a, uint8_t b) {
  uint8_t product = 0;
  while (b != 0) {
    if (b & 1) product ^= a;
    a = static_cast<uint8_t>((a & 0x80) ? (a << 1) ^ 0x1b : a << 1);
    b >>= 1;
  }
  return product;
}

constexpr uint32_t wordOf(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3) {
  return (uint32_t(b0) << 24) | (uint32_t(b1) << 16) | (uint32_t(b2) << 8) | b3;
}

// A count of 0 needs its own case, since shifting a 32-bit value by 32 is undefined and would not
// be a constant expression.
constexpr uint32_t rotateRightConst(uint32_t value, int count) {
  return count == 0 ? value : (value >> count) | (value << (32 - count));
}

// Round tables: SubBytes and a MixColumns column in one lookup, the four
// tables being the byte rotations of the first.
constexpr WordTable makeEncryptTable(int rotation) {
  WordTable table{};
  for (int x = 0; x < 256; ++x) {
    uint8_t s = sbox[x];
    // For x = 0, s is 0x63 and the word is 0xc66363a5; rotation 1 turns it into 0xa5c66363, the
    // same column contribution for a byte one row further down.
    table[x] = rotateRightConst(wordOf(gfMultiply(s, 2), s, s, gfMultiply(s, 3)), 8 * rotation);
  }
  return table;
}

constexpr ByteTable inverseSbox = makeInverseSbox();

// The counterpart for decryption: InvSubBytes followed by the InvMixColumns factors 14, 9, 13 and
// 11.
constexpr WordTable makeDecryptTable(int rotation) {
  WordTable table{};
  for (int x = 0; x < 256; ++x) {
    uint8_t s = inverseSbox[x];
    table[x] = rotateRightConst(wordOf(gfMultiply(s, 14), gfMultiply(s, 9), gfMultiply(s, 13), gfMultiply(s, 11)),
                                8 * rotation);
  }
  return table;
}

constexpr WordTable encryptTable[4] = {makeEncryptTable(0), makeEncryptTable(1), makeEncryptTable(2),
                                       makeEncryptTable(3)};
constexpr WordTable decryptTable[4] = {makeDecryptTable(0), makeDecryptTable(1), makeDecryptTable(2),
                                       makeDecryptTable(3)};

// Successive powers of x in GF(2^8).
constexpr uint8_t roundConstants[10] = {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80, 0x1b, 0x36};

uint32_t substituteWord(uint32_t word) {
  return wordOf(sbox[word >> 24], sbox[(word >> 16) & 0xff], sbox[(word >> 8) & 0xff], sbox[word & 0xff]);
}

uint32_t inverseMixColumn(uint32_t word) {
  // The decryption tables apply InvSubBytes first, so SubBytes undoes it.
  return decryptTable[0][sbox[word >> 24]] ^ decryptTable[1][sbox[(word >> 16) & 0xff]] ^
         decryptTable[2][sbox[(word >> 8) & 0xff]] ^ decryptTable[3][sbox[word & 0xff]];
}

// Code 0 is 128 bits, 1 is 192 and 2 is 256.
int keyBitsForCode(int code) { return 128 + 64 * code; }

}  // namespace

// Starts as AES-256 in CBC mode for encryption, with an empty key and no round keys built.
RijndaelCipher::RijndaelCipher()
    : BlockModeCipher(blockSize, blockSize, Mode::cbc, OneShotIv::fromStart),
      keySizeCode_(2),
      direction_(directionEncrypt),
      rounds_(0),
      encryptionKeys_{},
      decryptionKeys_{} {}

// The round keys are wiped as well as the key, because the key can be computed back from them.
RijndaelCipher::~RijndaelCipher() {
  key_.secureClear();
  secureWipe(encryptionKeys_, sizeof encryptionKeys_);
  secureWipe(decryptionKeys_, sizeof decryptionKeys_);
}

int RijndaelCipher::setKeyLength(int bits) {
  if (bits > 192)
    keySizeCode_ = 2;
  else if (bits <= 128)
    keySizeCode_ = 0;
  else
    keySizeCode_ = 1;
  return keyBitsForCode(keySizeCode_);
}

// Wiping first is needed because append adds to what is there.
bool RijndaelCipher::setSecretKey(const DataBuffer& key) {
  key_.secureClear();
  return key_.append(key);
}

// If the derivation fails, the stored key stays as it was; the derived bytes are wiped in either
// case.
bool RijndaelCipher::setPasswordKey(const char* password) {
  DataBuffer derived;
  bool ok = makePasswordKey(password, derived) && setSecretKey(derived);
  derived.secureClear();
  return ok;
}

// Gives back the key bytes as they were set, without the zero extension or truncation applied at
// setup.
bool RijndaelCipher::getSecretKey(DataBuffer& out) const {
  out.secureClear();
  return out.append(key_);
}

bool RijndaelCipher::setEcbMode() {
  setMode(Mode::ecb);
  return true;
}

bool RijndaelCipher::setCbcMode() {
  setMode(Mode::cbc);
  return true;
}

// Both arguments are mapped to values setupCipher accepts, so its result needs no check here.
void RijndaelCipher::scheduleKey(Direction direction) {
  setupCipher(getMode() == Mode::ecb ? modeEcb : modeCbc,
              direction == Direction::encrypt ? directionEncrypt : directionDecrypt);
}

bool RijndaelCipher::isReadyFor(Direction direction) const {
  return isKeyReady() && direction_ == (direction == Direction::encrypt ? directionEncrypt : directionDecrypt);
}

bool RijndaelCipher::setupCipher(int mode, int direction) {
  // Cleared before the checks, so a refused mode or direction also retires the earlier setup.
  setKeyReady(false);
  if (mode != modeEcb && mode != modeCbc) return false;
  if (direction != directionEncrypt && direction != directionDecrypt) return false;
  setMode(mode == modeEcb ? Mode::ecb : Mode::cbc);
  direction_ = direction;
  uint8_t material[32] = {};
  // The buffer starts as zeros, so a 20-byte key used as AES-256 ends in 12 zero bytes, and an
  // empty key becomes all zeros.
  uint32_t used = key_.getSize() < sizeof material ? key_.getSize() : sizeof material;
  if (used != 0) std::memcpy(material, key_.getData(), used);
  int keyWords = keyBitsForCode(keySizeCode_) / 32;
  expandKey(material, keyWords);
  secureWipe(material, sizeof material);
  // Must follow expandKey, whose rounds_ and encryptionKeys_ it reads. Both schedules are built
  // whatever the direction.
  buildDecryptionKeys();
  setKeyReady(true);
  return true;
}

// Key sizes of 4, 6 and 8 words give 10, 12 and 14 rounds and 44, 52 and 60 schedule words; the
// last fills the arrays exactly.
void RijndaelCipher::expandKey(const uint8_t* key, int keyWords) {
  rounds_ = keyWords + 6;
  int totalWords = 4 * (rounds_ + 1);
  uint32_t* w = encryptionKeys_;
  for (int i = 0; i < keyWords; ++i) w[i] = loadBigEndian32(key + 4 * i);
  for (int i = keyWords; i < totalWords; ++i) {
    uint32_t temp = w[i - 1];
    // The highest constant index occurs with a 4-word key at i = 40, where 40 / 4 - 1 = 9 is the
    // last entry. Only 8-word keys take the extra substitution halfway through each group.
    if (i % keyWords == 0)
      temp = substituteWord(rotateLeft32(temp, 8)) ^ (uint32_t(roundConstants[i / keyWords - 1]) << 24);
    else if (keyWords > 6 && i % keyWords == 4)
      temp = substituteWord(temp);
    w[i] = w[i - keyWords] ^ temp;
  }
}

void RijndaelCipher::buildDecryptionKeys() {
  // The equivalent inverse cipher: round keys in reverse order, the inner
  // ones passed through InvMixColumns.
  for (int round = 0; round <= rounds_; ++round) {
    const uint32_t* source = encryptionKeys_ + 4 * (rounds_ - round);
    uint32_t* target = decryptionKeys_ + 4 * round;
    // The decryption tables apply InvMixColumns before the round key is added, so inner keys need
    // the same transform. The first and last keys are added outside those table rounds and stay
    // plain.
    bool inner = round != 0 && round != rounds_;
    for (int column = 0; column < 4; ++column)
      target[column] = inner ? inverseMixColumn(source[column]) : source[column];
  }
}

// The whole input is loaded before anything is stored, so in and out may be the same block.
void RijndaelCipher::encryptBlock(const uint8_t* in, uint8_t* out) const {
  const uint32_t* key = encryptionKeys_;
  uint32_t s[4];
  for (int c = 0; c < 4; ++c) s[c] = loadBigEndian32(in + 4 * c) ^ key[c];
  for (int round = 1; round < rounds_; ++round) {
    key += 4;
    uint32_t t[4];
    for (int c = 0; c < 4; ++c) {
      // Taking the bytes from columns c, c + 1, c + 2 and c + 3 performs ShiftRows. Results go to
      // t because the other columns still need the old state.
      t[c] = encryptTable[0][s[c] >> 24] ^ encryptTable[1][(s[(c + 1) & 3] >> 16) & 0xff] ^
             encryptTable[2][(s[(c + 2) & 3] >> 8) & 0xff] ^ encryptTable[3][s[(c + 3) & 3] & 0xff] ^ key[c];
    }
    std::memcpy(s, t, sizeof s);
  }
  key += 4;
  for (int c = 0; c < 4; ++c) {
    // The last round has no MixColumns, so it uses the plain S-box instead of the tables.
    uint32_t word = wordOf(sbox[s[c] >> 24], sbox[(s[(c + 1) & 3] >> 16) & 0xff], sbox[(s[(c + 2) & 3] >> 8) & 0xff],
                           sbox[s[(c + 3) & 3] & 0xff]);
    storeBigEndian32(out + 4 * c, word ^ key[c]);
  }
}

void RijndaelCipher::decryptBlock(const uint8_t* in, uint8_t* out) const {
  const uint32_t* key = decryptionKeys_;
  uint32_t s[4];
  for (int c = 0; c < 4; ++c) s[c] = loadBigEndian32(in + 4 * c) ^ key[c];
  for (int round = 1; round < rounds_; ++round) {
    key += 4;
    uint32_t t[4];
    for (int c = 0; c < 4; ++c) {
      // InvShiftRows runs the other way: column 0 takes its bytes from columns 0, 3, 2 and 1.
      t[c] = decryptTable[0][s[c] >> 24] ^ decryptTable[1][(s[(c + 3) & 3] >> 16) & 0xff] ^
             decryptTable[2][(s[(c + 2) & 3] >> 8) & 0xff] ^ decryptTable[3][s[(c + 1) & 3] & 0xff] ^ key[c];
    }
    std::memcpy(s, t, sizeof s);
  }
  key += 4;
  for (int c = 0; c < 4; ++c) {
    uint32_t word = wordOf(inverseSbox[s[c] >> 24], inverseSbox[(s[(c + 3) & 3] >> 16) & 0xff],
                           inverseSbox[(s[(c + 2) & 3] >> 8) & 0xff], inverseSbox[s[(c + 1) & 3] & 0xff]);
    storeBigEndian32(out + 4 * c, word ^ key[c]);
  }
}
