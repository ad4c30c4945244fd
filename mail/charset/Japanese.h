#pragma once

#include <cstdint>

class DataBuffer;

// ISO-2022-JP, the 7-bit mail form of Japanese, to and from the Shift_JIS
// bytes of code page 932.
class Japanese {
 public:
  enum class KanaForm { shiftJis, eucJp };

  Japanese() = default;
  virtual ~Japanese() = default;

  void decodeIso2022Jp(const uint8_t* in, uint32_t length, DataBuffer& out);
  void encodeIso2022Jp(const uint8_t* in, uint32_t length, DataBuffer& out);

  // Widens the half-width katakana byte first (0xA1-0xDF) to the Shift_JIS
  // code (first, second) of its full-width form, taking a voiced or
  // semi-voiced mark from the bytes that follow it where the letter has a
  // marked form. Returns how many following bytes were consumed: 0 or 1, or
  // 0 or 2 in the EUC-JP form, where every half-width byte and mark is led
  // by 0x8E.
  int halfWidthToFullWidth(const uint8_t* following, uint32_t count, uint8_t& first, uint8_t& second, KanaForm form);
};
