#include "mail/core/DataBuffer.h"

#include "mail/core/ByteFiller.h"

#include <cstring>

namespace {

constexpr int schemePkcs7 = 0;
constexpr int schemeFillerThenLength = 1;
constexpr int schemeFiller = 2;
constexpr int schemeZeros = 3;
constexpr int schemeSpaces = 4;

uint32_t cipherBlockSize(int blockSize) { return blockSize == 8 ? 8 : 16; }

}  // namespace

bool DataBuffer::padForEncryption(int scheme, int blockSize, ByteFiller& filler) {
  checkAlive();
  if (scheme < schemePkcs7 || scheme > schemeSpaces) return false;
  uint32_t block = cipherBlockSize(blockSize);
  uint32_t remainder = length_ % block;
  // The self-describing schemes always add something, so that the pad can be
  // found again; the others only fill up the last block.
  uint32_t count = block - remainder;
  if (remainder == 0 && scheme != schemePkcs7 && scheme != schemeFillerThenLength) return true;
  uint8_t pad[16];
  switch (scheme) {
    case schemePkcs7:
      std::memset(pad, static_cast<int>(count), count);
      break;
    case schemeFillerThenLength:
      if (count > 1 && !filler.fill(pad, count - 1)) return false;
      pad[count - 1] = static_cast<uint8_t>(count);
      break;
    case schemeFiller:
      if (!filler.fill(pad, count)) return false;
      break;
    case schemeZeros:
      std::memset(pad, 0, count);
      break;
    default:
      std::memset(pad, ' ', count);
      break;
  }
  return appendBytesExact(pad, count);
}

bool DataBuffer::unpadAfterDecryption(int scheme, int blockSize) {
  checkAlive();
  if (scheme != schemePkcs7 && scheme != schemeFillerThenLength) return true;
  if (length_ == 0) return false;
  uint32_t block = cipherBlockSize(blockSize);
  uint32_t padLength = data_[length_ - 1];
  // Every byte of the window is looked at whatever the pad says, so that the
  // time taken does not tell a caller which byte was wrong.
  uint32_t bad = (padLength == 0) | (padLength > block) | (padLength > length_);
  if (scheme == schemePkcs7) {
    uint32_t window = length_ < block ? length_ : block;
    for (uint32_t i = 0; i < window; ++i) {
      uint32_t inPad = i < padLength;
      bad |= inPad & static_cast<uint32_t>(data_[length_ - 1 - i] != padLength);
    }
  }
  if (bad != 0) return false;
  length_ -= padLength;
  return true;
}
