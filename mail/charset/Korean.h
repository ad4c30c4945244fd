#pragma once

#include <cstdint>

class DataBuffer;

// ISO-2022-KR, the 7-bit mail form of Korean, to and from the EUC-KR bytes of
// code page 949.
class Korean {
 public:
  Korean() = default;
  virtual ~Korean() = default;

  void decodeIso2022Kr(const uint8_t* in, uint32_t length, DataBuffer& out);
  // Ends in the ASCII state: a text whose last character is Korean gets SI.
  void encodeIso2022Kr(const uint8_t* in, uint32_t length, DataBuffer& out);
};
