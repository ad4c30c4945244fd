#pragma once

#include <cstddef>
#include <cstdint>

class DataBuffer;
class XString;

// MD4 of RFC 1320. Legacy: only the NT password hash of NTLM uses it.
class Md4 {
 public:
  static constexpr size_t digestLength = 16;

  // Ready on construction.
  Md4();
  virtual ~Md4();

  void initialize();
  void update(const void* bytes, size_t length);
  // Writes the digest; initialize again before reuse.
  void final(uint8_t* digest);

  // The NT password hash: MD4 of the text's UTF-16LE form without its
  // terminator. Starts afresh at each call; 16 bytes are appended to out.
  bool digestUtf16(XString& text, DataBuffer& out);

 private:
  void transform(const uint8_t block[64]);

  uint32_t state_[4];
  uint64_t bitCount_;
  uint8_t buffer_[64];
};
