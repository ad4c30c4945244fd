/*
 * Validates UTF-8 sequences and converts between UTF-8 and 32-bit code points. The decoding
 * functions take a length from the lead byte, make sure the input covers it and only then call
 * isValidUtf8Sequence, which reads up to that many bytes. The buffer converters append to out.
 * Decoding stops at the first bad sequence, while encoding replaces a value that is too large and
 * goes on.
 */
#include "mail/charset/Utf8Helpers.h"

#include "mail/core/DataBuffer.h"

namespace {

// Continuation bytes report 0 and leads from 0xF8 report 4 or 5. Neither is legal, but both give
// callers a length whose check then fails.
int trailingByteCount(uint8_t lead) {
  if (lead < 0xC0) return 0;
  if (lead < 0xE0) return 1;
  if (lead < 0xF0) return 2;
  if (lead < 0xF8) return 3;
  if (lead < 0xFC) return 4;
  return 5;
}

// Subtracted after accumulating a sequence of 1 to 4 bytes: removes the lead
// and continuation marks in one step.
constexpr uint32_t sequenceOffsets[] = {0, 0x3080, 0xE2080, 0x3C82080};
constexpr uint8_t leadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};

bool isContinuation(uint8_t byte) { return byte >= 0x80 && byte <= 0xBF; }

// The second byte has a narrower range after some leads. Below 0xA0 after 0xE0, or below 0x90
// after 0xF0, the value would fit a shorter form; above 0x8F after 0xF4 it would exceed U+10FFFF.
bool secondByteFits(uint8_t first, uint8_t second) {
  if (second > 0xBF) return false;
  switch (first) {
    case 0xE0:
      return second >= 0xA0;
    case 0xF0:
      return second >= 0x90;
    case 0xF4:
      return second <= 0x8F;
    default:
      return second >= 0x80;
  }
}

bool appendCodePoint(uint32_t value, bool bigEndian, DataBuffer& out) {
  uint8_t bytes[4];
  for (int i = 0; i < 4; ++i) {
    int shift = bigEndian ? 8 * (3 - i) : 8 * i;
    bytes[i] = static_cast<uint8_t>(value >> shift);
  }
  return out.appendBytes(bytes, 4);
}

bool utf8ToUtf32(const DataBuffer& in, DataBuffer& out, bool bigEndian) {
  const uint8_t* bytes = in.getData();
  uint32_t size = in.getSize();
  if (bytes == nullptr || size == 0) return true;
  uint32_t position = 0;
  while (position < size) {
    int trailing = trailingByteCount(bytes[position]);
    uint32_t length = static_cast<uint32_t>(trailing) + 1;
    if (length > size - position || length > 4 || !isValidUtf8Sequence(bytes + position, static_cast<int>(length)))
      return false;
    uint32_t value = 0;
    for (uint32_t i = 0; i < length; ++i) {
      value += bytes[position + i];
      if (i + 1 < length) value <<= 6;
    }
    // For C3 A9 the accumulated value is 0x30C0 + 0xA9 = 0x3169, and taking off 0x3080 leaves
    // U+00E9.
    appendCodePoint(value - sequenceOffsets[trailing], bigEndian, out);
    position += length;
  }
  return true;
}

}  // namespace

// Expects length to match the lead byte, as the callers here arrange. The last test refuses
// continuation bytes as leads, 0xC0 and 0xC1, which could only start overlong forms, and leads
// above 0xF4.
bool isValidUtf8Sequence(const uint8_t* bytes, int length) {
  if (bytes == nullptr || length < 1 || length > 4) return false;
  if (length == 4 && !isContinuation(bytes[3])) return false;
  if (length >= 3 && !isContinuation(bytes[2])) return false;
  if (length >= 2 && !secondByteFits(bytes[0], bytes[1])) return false;
  return !(bytes[0] >= 0x80 && bytes[0] <= 0xC1) && bytes[0] <= 0xF4;
}

int utf8SequenceLength(const uint8_t* bytes, int available) {
  if (bytes == nullptr || available <= 0) return 0;
  int length = trailingByteCount(bytes[0]) + 1;
  if (length > available) return available;
  return isValidUtf8Sequence(bytes, length) ? length : 1;
}

bool utf8ToUtf32LE(const DataBuffer& in, DataBuffer& out) { return utf8ToUtf32(in, out, false); }

bool utf8ToUtf32BE(const DataBuffer& in, DataBuffer& out) { return utf8ToUtf32(in, out, true); }

bool utf32ToUtf8(const DataBuffer& in, DataBuffer& out) {
  const uint8_t* bytes = in.getData();
  uint32_t size = in.getSize();
  if (bytes == nullptr || size == 0) return true;
  uint32_t count = size / 4;
  if (count == 0) return false;
  for (uint32_t i = 0; i < count; ++i) {
    const uint8_t* value = bytes + 4 * i;
    uint32_t c = value[0] | (value[1] << 8) | (value[2] << 16) | (static_cast<uint32_t>(value[3]) << 24);
    // 0x1FFFFF is the largest value whose top three bits still fit beside the 0xF0 mark.
    if (c >= 0x200000) c = 0xFFFD;
    int length = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    uint8_t encoded[4];
    // Fills from the last byte backwards, six bits at a time: U+20AC gives AC, then 82, and the
    // remaining 2 joins the mark as E2.
    for (int k = length - 1; k > 0; --k) {
      encoded[k] = static_cast<uint8_t>((c & 0x3F) | 0x80);
      c >>= 6;
    }
    encoded[0] = static_cast<uint8_t>(leadMarks[length - 1] | c);
    out.appendBytes(encoded, static_cast<uint32_t>(length));
  }
  return true;
}

// An illegal lead gives -1 even when the input is short, so -2 means that more bytes could still
// complete the character. codePoint is written only on success.
int decodeUtf8Char(const uint8_t* bytes, int available, uint32_t& codePoint) {
  uint8_t first = bytes[0];
  if (first < 0x80) {
    codePoint = first;
    return 1;
  }
  if (first < 0xC2) return -1;
  int length = first < 0xE0 ? 2 : first < 0xF0 ? 3 : first <= 0xF4 ? 4 : 0;
  if (length == 0) return -1;
  if (available < length) return -2;
  if (!isValidUtf8Sequence(bytes, length)) return -1;
  // The mask keeps the payload bits of the lead: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4.
  uint32_t value = first & (0x7F >> length);
  for (int i = 1; i < length; ++i) value = (value << 6) | (bytes[i] & 0x3F);
  codePoint = value;
  return length;
}
