/*
 * Checks the size limits for RSA host keys by building key blobs with numbers of an exact bit
 * length and parsing them. The cases sit on a limit and one bit above it, for the modulus and the
 * exponent separately.
 */
#include "mail/net/SshHostKey.h"

#include <gtest/gtest.h>

#include <vector>

#include "mail/core/DataBuffer.h"
#include "mail/core/tests/RecordingLog.h"
#include "mail/net/SshPack.h"

namespace {

// An mpint of exactly that many bits, every one set, so that it is odd.
std::vector<uint8_t> numberOfBits(int bits) {
  std::vector<uint8_t> value(size_t((bits + 7) / 8), 0xFF);
  // Masks the top byte to the bits left over: 17 bits take three bytes with a first byte of 0x01,
  // while a multiple of 8 keeps 0xFF.
  value[0] = uint8_t(0xFF >> ((8 - bits % 8) % 8));
  // A set top bit would make the mpint negative, so a zero byte is put in front; it adds no bits
  // to the value.
  if (value[0] & 0x80) value.insert(value.begin(), 0x00);
  return value;
}

void hostKeyBlob(int exponentBits, int modulusBits, DataBuffer& blob) {
  packString("ssh-rsa", blob);
  std::vector<uint8_t> e = numberOfBits(exponentBits);
  std::vector<uint8_t> n = numberOfBits(modulusBits);
  packBinaryString(e.data(), uint32_t(e.size()), blob);
  packBinaryString(n.data(), uint32_t(n.size()), blob);
}

TEST(SshHostKeyTest, OversizedKeysAreRefused) {
  struct Case {
    int modulusBits;
    int exponentBits;
    const char* error;  // null: the key is taken
  } const cases[] = {
      {2048, 17, nullptr},
      {16384, 64, nullptr},
      {16385, 17, "error The RSA modulus is larger than 16384 bits."},
      {2048, 65, "error The RSA public exponent is larger than 64 bits."},
  };
  for (const Case& c : cases) {
    DataBuffer blob;
    hostKeyBlob(c.exponentBits, c.modulusBits, blob);
    SshHostKey key;
    RecordingLog log;
    EXPECT_EQ(key.parseRsaHostKey(blob, log), c.error == nullptr) << c.modulusBits << " " << c.exponentBits;
    if (c.error != nullptr) {
      EXPECT_TRUE(log.has(c.error)) << c.error;
    }
  }
}

}  // namespace
