/*
 * Computes SHA-1 over data that arrives in pieces of any size. Input gathers in a 64-byte block,
 * each full block is compressed into five chaining words, and final adds the padding and the bit
 * count. A message must go through init, then update, then final; the one-shot functions run that
 * sequence themselves.
 */
#include "mail/crypto/Sha1.h"

#include "mail/core/DataBuffer.h"
#include "mail/core/SecureWipe.h"
#include "mail/crypto/ByteOrderIo.h"

#include <cstring>

namespace {

// FIPS 180 initial hash value and step constants.
constexpr uint32_t initialState[5] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
// One constant for each run of 20 steps, picked by t / 20.
constexpr uint32_t stepConstants[4] = {0x5A827999, 0x6ED9EBA1, 0x8F1BBCDC, 0xCA62C1D6};

}  // namespace

void sha1CompressBlock(uint32_t state[5], const uint8_t block[64]) {
  uint32_t w[80];
  for (int t = 0; t < 16; ++t) w[t] = loadBigEndian32(block + 4 * t);
  // Stretches the 16 message words to 80, each new one mixed from four earlier ones.
  for (int t = 16; t < 80; ++t) w[t] = rotateLeft32(w[t - 3] ^ w[t - 8] ^ w[t - 14] ^ w[t - 16], 1);

  uint32_t a = state[0], b = state[1], c = state[2], d = state[3], e = state[4];
  for (int t = 0; t < 80; ++t) {
    uint32_t f;
    if (t < 20)
      f = (b & c) | (~b & d);
    else if (t < 40 || t >= 60)
      f = b ^ c ^ d;
    else
      f = (b & c) | (b & d) | (c & d);
    uint32_t temp = rotateLeft32(a, 5) + f + e + w[t] + stepConstants[t / 20];
    e = d;
    d = c;
    c = rotateLeft32(b, 30);
    b = a;
    a = temp;
  }
  // Adding the old state back in makes the compression hard to invert.
  state[0] += a;
  state[1] += b;
  state[2] += c;
  state[3] += d;
  state[4] += e;
}

Sha1::Sha1() : bitCount_(0), state_{}, blockLength_(0), block_{} {}

Sha1::~Sha1() { secureWipe(block_, sizeof block_); }

void Sha1::init() {
  std::memcpy(state_, initialState, sizeof state_);
  bitCount_ = 0;
  blockLength_ = 0;
}

void Sha1::compress() {
  sha1CompressBlock(state_, block_);
  // Counts whole message blocks only. Padding blocks in final call sha1CompressBlock directly and
  // so stay out of the count.
  bitCount_ += 512;
}

void Sha1::update(const void* bytes, size_t length) {
  if (bytes == nullptr) return;
  const uint8_t* input = static_cast<const uint8_t*>(bytes);
  while (length > 0) {
    // A partly filled block must be completed first to keep the bytes in order. From empty, 100
    // bytes compress one block directly and leave 36 waiting.
    if (blockLength_ != 0 || length < 64) {
      size_t take = 64 - blockLength_;
      if (take > length) take = length;
      std::memcpy(block_ + blockLength_, input, take);
      input += take;
      length -= take;
      blockLength_ += static_cast<uint32_t>(take);
      if (blockLength_ == 64) {
        compress();
        blockLength_ = 0;
      }
    } else {
      std::memcpy(block_, input, 64);
      compress();
      input += 64;
      length -= 64;
    }
  }
}

void Sha1::final(uint8_t* digest) {
  if (digest == nullptr) return;
  // Taken before the padding changes blockLength_.
  uint64_t totalBits = bitCount_ + 8 * uint64_t(blockLength_);
  block_[blockLength_++] = 0x80;
  // The count needs the last 8 bytes. With 55 bytes waiting, the marker makes 56 and all fits;
  // with 56 it makes 57, and a second block is needed.
  if (blockLength_ > 56) {
    std::memset(block_ + blockLength_, 0, 64 - blockLength_);
    sha1CompressBlock(state_, block_);
    blockLength_ = 0;
  }
  std::memset(block_ + blockLength_, 0, 56 - blockLength_);
  storeBigEndian64(block_ + 56, totalBits);
  sha1CompressBlock(state_, block_);
  bitCount_ = totalBits;
  blockLength_ = 0;
  for (int i = 0; i < 5; ++i) storeBigEndian32(digest + 4 * i, state_[i]);
}

bool Sha1::finalToBuffer(DataBuffer& out) {
  uint8_t digest[digestLength];
  final(digest);
  return out.appendBytes(digest, digestLength);
}

void Sha1::copy(const Sha1& other) {
  bitCount_ = other.bitCount_;
  blockLength_ = other.blockLength_;
  std::memcpy(state_, other.state_, sizeof state_);
  std::memcpy(block_, other.block_, sizeof block_);
}

bool Sha1::digestData(const DataBuffer& in, DataBuffer& out) { return digestBytes(in.getData(), in.getSize(), out); }

bool Sha1::digestBytes(const void* bytes, size_t length, DataBuffer& out) {
  // Discards any message in progress on this object.
  init();
  update(bytes, length);
  return finalToBuffer(out);
}
