/*
 * Converts between 8-bit double-byte Korean text and its 7-bit form by flipping the top bit of
 * each byte pair and tracking one shifted flag. Both directions walk the input once and write
 * through a StagedOutput, whose destructor delivers the last partial block, so out is complete
 * only after the function returns. Null or empty input appends nothing, not even the designation.
 */
#include "mail/charset/Korean.h"

#include "mail/charset/StagedOutput.h"

namespace {

constexpr uint8_t escape = 0x1B;
constexpr uint8_t shiftOut = 0x0E;
constexpr uint8_t shiftIn = 0x0F;
constexpr uint8_t designation[] = {0x1B, 0x24, 0x29, 0x43};
constexpr uint32_t stagingBytes = 200;

bool isDesignation(const uint8_t* in, uint32_t position, uint32_t length) {
  return length - position >= 4 && in[position + 1] == designation[1] && in[position + 2] == designation[2] &&
         in[position + 3] == designation[3];
}

}  // namespace

void Korean::decodeIso2022Kr(const uint8_t* in, uint32_t length, DataBuffer& out) {
  if (in == nullptr || length == 0) return;
  StagedOutput<stagingBytes> staged(out);
  bool shifted = false;
  uint32_t position = 0;
  while (position < length) {
    uint8_t c = in[position];
    if (c == escape) {
      if (isDesignation(in, position, length)) {
        position += 4;
        shifted = false;
      } else {
        // An escape that does not begin the full designation is dropped alone; the bytes after it
        // are read as usual.
        ++position;
      }
    } else if (c == shiftOut || c == shiftIn) {
      shifted = c == shiftOut;
      ++position;
    } else if (!shifted) {
      staged.put(c);
      ++position;
    } else {
      if (position + 1 == length) break;
      // Flipping the top bit turns 0x30 0x21 into 0xB0 0xA1.
      staged.put(c ^ 0x80, in[position + 1] ^ 0x80);
      position += 2;
    }
  }
}

void Korean::encodeIso2022Kr(const uint8_t* in, uint32_t length, DataBuffer& out) {
  if (in == nullptr || length == 0) return;
  StagedOutput<stagingBytes> staged(out);
  for (uint8_t byte : designation) staged.put(byte);
  bool shifted = false;
  uint32_t position = 0;
  while (position < length) {
    uint8_t c = in[position];
    if (c < 0x80) {
      if (shifted) {
        staged.put(shiftIn);
        shifted = false;
      }
      staged.put(c);
      ++position;
      continue;
    }
    // A lead byte without its partner is dropped. Leaving the loop rather than the function keeps
    // the closing shiftIn below.
    if (position + 1 == length) break;
    if (!shifted) {
      staged.put(shiftOut);
      shifted = true;
    }
    staged.put(c ^ 0x80, in[position + 1] ^ 0x80);
    position += 2;
  }
  // Readers assume ASCII after the text; leaving it shifted would garble
  // whatever a mail part appends next.
  if (shifted) staged.put(shiftIn);
}
