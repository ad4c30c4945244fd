/*
 * Checks the PKCS #12 key derivation against published results, and that a hash it does not
 * support is refused with an emptied output. Passwords go in as XString text, salts as raw bytes.
 */
#include "mail/crypto/Pkcs12Kdf.h"

#include "mail/core/DataBuffer.h"
#include "mail/core/XString.h"

#include "../../core/tests/RecordingLog.h"
#include "CryptoTestSupport.h"

#include <gtest/gtest.h>

using namespace cryptotest;

namespace {

TEST(Pkcs12KdfTest, PublishedVectors) {
  // Key and IV material for the password "smeg" under SHA-1, as published with PKCS #12 tools.
  struct Case {
    const char* password;
    const char* salt;
    // Selects what is derived from the same password and salt: 1 gives key bytes, 2 gives IV
    // bytes.
    int id;
    int iterations;
    // In bytes. 24 is more than SHA-1's 20, so the key rows need a second round of output; the
    // 8-byte IV rows do not.
    size_t length;
    const char* expected;
  } const cases[] = {
      {"smeg", "0A58CF64530D823F", 1, 1, 24, "8AAAE6297B6CB04642AB5B077851284EB7128F1A2A7FBCA3"},
      {"smeg", "0A58CF64530D823F", 2, 1, 8, "79993DFE048D3B76"},
      {"queeg", "05DEC959ACFF72F7", 1, 1000, 24, "ED2034E36328830FF09DF1E1A07DD357185DAC0D4F9EB3D4"},
      {"queeg", "05DEC959ACFF72F7", 2, 1000, 8, "11DEDAD7758D4860"},
  };
  for (const Case& c : cases) {
    XString password;
    password.setFromUtf8(c.password);
    DataBuffer salt;
    fillBuffer(salt, hex(c.salt));
    DataBuffer out;
    RecordingLog log;
    ASSERT_TRUE(pkcs12Kdf(password, salt, c.id, c.iterations, "sha1", c.length, out, log));
    EXPECT_EQ(bytesOf(out), hex(c.expected)) << c.password << " " << c.id;
  }
}

TEST(Pkcs12KdfTest, UnknownHashIsRefused) {
  XString password;
  password.setFromUtf8("x");
  DataBuffer salt;
  DataBuffer out;
  // One byte is planted so that the size of 0 below proves the refusal cleared the buffer.
  out.appendChar(1);
  RecordingLog log;
  EXPECT_FALSE(pkcs12Kdf(password, salt, 1, 1, "whirlpool", 16, out, log));
  EXPECT_EQ(out.getSize(), 0u);
}

}  // namespace
