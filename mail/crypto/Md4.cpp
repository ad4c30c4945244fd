/*
 * Computes MD4 over 64-byte blocks, with a bit count that also tells how full the buffer is.
 * update completes a partly filled buffer, transforms whole blocks straight from the input and
 * keeps the rest. final pads through update itself and writes the state in little-endian order.
 */
#include "mail/crypto/Md4.h"

#include "mail/crypto/ByteOrderIo.h"
#include "mail/core/DataBuffer.h"
#include "mail/core/SecureWipe.h"
#include "mail/core/XString.h"

#include <cstring>

namespace {

constexpr uint32_t initialState[4] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
constexpr uint32_t round2Constant = 0x5A827999;
constexpr uint32_t round3Constant = 0x6ED9EBA1;

// Takes the bit of y where x is 1 and the bit of z where x is 0.
uint32_t selectBits(uint32_t x, uint32_t y, uint32_t z) { return (x & y) | (~x & z); }
uint32_t majority(uint32_t x, uint32_t y, uint32_t z) { return (x & y) | (x & z) | (y & z); }
uint32_t parity(uint32_t x, uint32_t y, uint32_t z) { return x ^ y ^ z; }

}  // namespace

Md4::Md4() : state_{}, bitCount_(0), buffer_{} { initialize(); }

Md4::~Md4() { secureWipe(buffer_, sizeof buffer_); }

void Md4::initialize() {
  std::memcpy(state_, initialState, sizeof state_);
  // The count alone marks the buffer as empty, so its old bytes need no clearing.
  bitCount_ = 0;
}

void Md4::transform(const uint8_t block[64]) {
  uint32_t x[16];
  for (int i = 0; i < 16; ++i) x[i] = loadLittleEndian32(block + 4 * i);
  uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3];

  // Each round walks the words in its own order; the four registers rotate
  // through the roles a, b, c, d from one step to the next.
  static constexpr int round1Shifts[4] = {3, 7, 11, 19};
  for (int i = 0; i < 16; ++i) {
    uint32_t value = rotateLeft32(a + selectBits(b, c, d) + x[i], round1Shifts[i % 4]);
    // After four steps every register is back in its own role, so after 16 steps a to d again line
    // up with state_[0] to state_[3].
    a = d;
    d = c;
    c = b;
    b = value;
  }
  static constexpr int round2Shifts[4] = {3, 5, 9, 13};
  for (int i = 0; i < 16; ++i) {
    // Walks the words as 0, 4, 8, 12, 1, 5 and so on: i = 6 gives 2 * 4 + 1 = 9.
    int word = (i % 4) * 4 + i / 4;
    uint32_t value = rotateLeft32(a + majority(b, c, d) + x[word] + round2Constant, round2Shifts[i % 4]);
    a = d;
    d = c;
    c = b;
    b = value;
  }
  static constexpr int round3Shifts[4] = {3, 9, 11, 15};
  static constexpr int round3Words[16] = {0, 8, 4, 12, 2, 10, 6, 14, 1, 9, 5, 13, 3, 11, 7, 15};
  for (int i = 0; i < 16; ++i) {
    uint32_t value = rotateLeft32(a + parity(b, c, d) + x[round3Words[i]] + round3Constant, round3Shifts[i % 4]);
    a = d;
    d = c;
    c = b;
    b = value;
  }
  state_[0] += a;
  state_[1] += b;
  state_[2] += c;
  state_[3] += d;
}

void Md4::update(const void* bytes, size_t length) {
  if (bytes == nullptr || length == 0) return;
  const uint8_t* input = static_cast<const uint8_t*>(bytes);
  // Bytes already waiting in the buffer; must be taken before the count grows.
  size_t index = static_cast<size_t>((bitCount_ >> 3) % 64);
  bitCount_ += uint64_t(length) << 3;

  size_t room = 64 - index;
  // Input that exactly fills the room goes on to transform, so the buffer never stays full. With
  // 60 bytes waiting, 10 more complete a block with 4 and leave 6.
  if (length < room) {
    std::memcpy(buffer_ + index, input, length);
    return;
  }
  std::memcpy(buffer_ + index, input, room);
  transform(buffer_);
  size_t offset = room;
  for (; offset + 64 <= length; offset += 64) transform(input + offset);
  std::memcpy(buffer_, input + offset, length - offset);
}

void Md4::final(uint8_t* digest) {
  if (digest == nullptr) return;
  uint8_t lengthBytes[8];
  // Saved before padding, because update also counts the padding bytes.
  storeLittleEndian32(lengthBytes, uint32_t(bitCount_));
  storeLittleEndian32(lengthBytes + 4, uint32_t(bitCount_ >> 32));
  size_t index = static_cast<size_t>((bitCount_ >> 3) % 64);
  static constexpr uint8_t padding[64] = {0x80};
  // Pads to 56 bytes modulo 64 so that the 8 length bytes end a block. With 50 waiting, 6 are
  // added; with 60 waiting, 60 are added and a second block is used.
  update(padding, index < 56 ? 56 - index : 120 - index);
  update(lengthBytes, sizeof lengthBytes);
  for (int i = 0; i < 4; ++i) storeLittleEndian32(digest + 4 * i, state_[i]);
}

bool Md4::digestUtf16(XString& text, DataBuffer& out) {
  const uint16_t* units = text.getUtf16();
  int byteCount = text.getSizeUtf16();
  initialize();
  // A negative size counts as empty text.
  update(units, byteCount > 0 ? size_t(byteCount) : 0);
  uint8_t digest[digestLength];
  final(digest);
  bool appended = out.appendBytes(digest, sizeof digest);
  // NTLM uses this hash as the secret itself, so the stack copy is wiped even when the append
  // failed.
  secureWipe(digest, sizeof digest);
  return appended;
}
