/*
 * Computes the MD5 digest of a message given in one or more pieces. update collects bytes in
 * block_, runs transform on each full 64 bytes and keeps the message length in bits in count_, low
 * word first; final pads the message, adds that length and writes out the state. The constructor
 * leaves the object ready for update, but after final it needs initialize before the next message,
 * which the digest methods call themselves.
 */
#include "mail/core/Md5.h"

#include <cstring>

#include "mail/core/DataBuffer.h"
#include "mail/core/StringBuffer.h"

namespace {

// n must be 1 to 31, because a shift by 32 is undefined; the table below stays within 4 to 23.
uint32_t rotateLeft(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

uint32_t loadLittleEndian(const uint8_t* p) {
  // Built from single bytes, so neither the machine's byte order nor the alignment of p matters:
  // 01 02 00 00 reads as 513.
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void storeLittleEndian(uint32_t value, uint8_t* p) {
  p[0] = uint8_t(value);
  p[1] = uint8_t(value >> 8);
  p[2] = uint8_t(value >> 16);
  p[3] = uint8_t(value >> 24);
}

// Per step: the message word used and the rotation; the additive constants are floor(abs(sin(i+1)) * 2^32).
constexpr uint8_t wordIndex[64] = {0,  1,  2,  3,  4, 5, 6,  7, 8,  9,  10, 11, 12, 13, 14, 15, 1, 6,  11, 0, 5, 10,
                                   15, 4,  9,  14, 3, 8, 13, 2, 7,  12, 5,  8,  11, 14, 1,  4,  7, 10, 13, 0, 3, 6,
                                   9,  12, 15, 2,  0, 7, 14, 5, 12, 3,  10, 1,  8,  15, 6,  13, 4, 11, 2,  9};

// Each row serves one round of 16 steps and repeats its four rotations.
constexpr uint8_t rotation[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                  5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                  4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                  6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};

constexpr uint32_t sineTable[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

uint32_t roundFunction(int step, uint32_t b, uint32_t c, uint32_t d) {
  switch (step / 16) {
    case 0:
      // Takes the bit of c where b has a one, and the bit of d where it has a zero.
      return (b & c) | (~b & d);
    case 1:
      return (b & d) | (c & ~d);
    case 2:
      return b ^ c ^ d;
    default:
      return c ^ (b | ~d);
  }
}

}  // namespace

Md5::Md5() { initialize(); }

void Md5::initialize() {
  state_[0] = 0x67452301;
  state_[1] = 0xefcdab89;
  state_[2] = 0x98badcfe;
  state_[3] = 0x10325476;
  count_[0] = count_[1] = 0;
  std::memset(block_, 0, sizeof block_);
}

void Md5::transform(const uint8_t block[64]) {
  uint32_t words[16];
  for (int i = 0; i < 16; ++i) words[i] = loadLittleEndian(block + 4 * i);

  uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3];
  for (int step = 0; step < 64; ++step) {
    uint32_t sum = a + roundFunction(step, b, c, d) + words[wordIndex[step]] + sineTable[step];
    // The order matters: each variable takes its neighbour's old value, and b changes last because
    // c still needs it. The sum was formed beforehand from the old a.
    a = d;
    d = c;
    c = b;
    b = b + rotateLeft(sum, rotation[step]);
  }
  // Adding to the earlier state, rather than replacing it, chains each block to those before it.
  state_[0] += a;
  state_[1] += b;
  state_[2] += c;
  state_[3] += d;
}

void Md5::update(const void* data, uint32_t length) {
  if (data == nullptr || length == 0) return;
  const uint8_t* input = static_cast<const uint8_t*>(data);

  // Bits to bytes, then the position within the block: 560 bits are 70 bytes, so 6 are waiting.
  uint32_t used = (count_[0] >> 3) & 63;
  uint32_t lowBits = count_[0] + (length << 3);
  // A sum smaller than before has wrapped, which carries one into the high word. The three bits
  // that length << 3 pushes out are added through length >> 29.
  if (lowBits < count_[0]) ++count_[1];
  count_[0] = lowBits;
  count_[1] += length >> 29;

  uint32_t room = 64 - used;
  // A piece that fills the block exactly goes on to transform, so between calls block_ holds at
  // most 63 waiting bytes.
  if (length < room) {
    std::memcpy(block_ + used, input, length);
    return;
  }
  std::memcpy(block_ + used, input, room);
  transform(block_);
  uint32_t offset = room;
  for (; offset + 64 <= length; offset += 64) transform(input + offset);
  std::memcpy(block_, input + offset, length - offset);
}

void Md5::final(uint8_t digest[digestLength]) {
  uint8_t bitCount[8];
  // Saved before padding, because update counts the padding bytes as well.
  storeLittleEndian(count_[0], bitCount);
  storeLittleEndian(count_[1], bitCount + 4);

  static const uint8_t padding[64] = {0x80};
  uint32_t used = (count_[0] >> 3) & 63;
  // Padding ends 8 bytes short of a block, which the length then fills. With 3 bytes waiting it
  // adds 53; with 60 it adds 60 and runs into a further block. The most is 64, the size of the
  // padding array.
  uint32_t padLength = used < 56 ? 56 - used : 120 - used;
  update(padding, padLength);
  update(bitCount, 8);

  for (int i = 0; i < 4; ++i) storeLittleEndian(state_[i], digest + 4 * i);
}

void Md5::copyState(const Md5& other) {
  // Copies a digest in progress, waiting bytes included, so both objects can go on separately from
  // the same beginning.
  std::memcpy(state_, other.state_, sizeof state_);
  std::memcpy(count_, other.count_, sizeof count_);
  std::memcpy(block_, other.block_, sizeof block_);
}

void Md5::digestBytes(const void* data, uint32_t length, uint8_t digest[digestLength]) {
  // Drops any message still in progress on this object.
  initialize();
  update(data, length);
  final(digest);
}

void Md5::digestString(const zuradid::StringBuffer& text, uint8_t digest[digestLength]) {
  digestBytes(text.getString(), uint32_t(text.getSize()), digest);
}

void Md5::digestData(const DataBuffer& data, uint8_t digest[digestLength]) {
  digestBytes(data.getData(), data.getSize(), digest);
}
