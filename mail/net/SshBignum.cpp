/*
 * Converts big-endian message bytes to 32-bit words and back, and measures and compares the
 * numbers in between.
 */
#include "mail/net/SshBignum.h"

#include "mail/core/DataBuffer.h"

SshBignum SshBignum::fromBigEndian(const uint8_t* bytes, size_t count) {
  SshBignum number;
  // The division rounds up and one spare word is added, so that empty input still yields its one
  // zero word. Five bytes get 3 words, and the unused top one is dropped below.
  number.words_.assign((count + 3) / 4 + 1, 0);
  for (size_t i = 0; i < count; ++i) {
    size_t fromLow = count - 1 - i;
    number.words_[fromLow / 4] |= uint32_t(bytes[i]) << (8 * (fromLow % 4));
  }
  number.dropLeadingZeroWords();
  return number;
}

void SshBignum::dropLeadingZeroWords() {
  while (words_.size() > 1 && words_.back() == 0) words_.pop_back();
}

int SshBignum::bitCount() const {
  uint32_t top = words_.back();
  int bits = int(words_.size() - 1) * 32;
  while (top != 0) {
    ++bits;
    top >>= 1;
  }
  return bits;
}

uint8_t SshBignum::byteAt(int n) const {
  size_t word = size_t(n) / 4;
  if (n < 0 || word >= words_.size()) return 0;
  return uint8_t(words_[word] >> (8 * (n % 4)));
}

int SshBignum::compare(const SshBignum& other) const {
  // Without leading zero words, the number with more words is the larger one.
  if (words_.size() != other.words_.size()) return words_.size() < other.words_.size() ? -1 : 1;
  for (size_t i = words_.size(); i-- > 0;) {
    if (words_[i] != other.words_[i]) return words_[i] < other.words_[i] ? -1 : 1;
  }
  return 0;
}

void SshBignum::appendMpIntBytes(DataBuffer& out) const {
  int byteCount = (bitCount() + 7) / 8;
  // The value 128 is written as 00 80.
  if (byteCount > 0 && (byteAt(byteCount - 1) & 0x80) != 0) out.appendChar(0);
  for (int i = byteCount - 1; i >= 0; --i) out.appendChar(byteAt(i));
}
