/*
 * Checks the two password key derivations against fixed keys and at the edges of what they accept.
 * Most cases go through derive, which wraps the byte vectors in buffers, picks one of the two
 * functions and expects success; the failure cases call the functions directly to see the false
 * result and the state of the output buffer. Lengths are in bytes throughout.
 */
#include "mail/crypto/Pbkdf.h"

#include "mail/core/LogNull.h"

#include "CryptoTestSupport.h"

#include <gtest/gtest.h>

using namespace cryptotest;

namespace {

// The flag selects PBKDF2 when true and PBKDF1 when false. EXPECT is used because ASSERT cannot
// stand in a function that returns a value, so after a failure the caller still compares whatever
// is in out.
Bytes derive(bool second, const Bytes& password, const char* hash, const Bytes& salt, int iterations, size_t length) {
  DataBuffer saltBuffer, out;
  fillBuffer(saltBuffer, salt);
  LogNull log;
  bool ok = second ? pbkdf2(password.data(), password.size(), hash, saltBuffer, iterations, length, out, log)
                   : pbkdf1(password.data(), password.size(), hash, saltBuffer, iterations, length, out, log);
  EXPECT_TRUE(ok);
  return bytesOf(out);
}

TEST(Pbkdf2, Rfc6070) {
  const struct {
    // std::string, not const char*, because one case has a zero byte inside both password and
    // salt. The explicit lengths 9 and 5 keep what follows the zero.
    std::string password;
    std::string salt;
    int iterations;
    size_t length;
    const char* key;
  } cases[] = {
      {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
      {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
      {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
      {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
       "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
      {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16, "56fa6aa75548099dcc37d7f03425e0c3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.password + " " + std::to_string(c.iterations));
    EXPECT_EQ(derive(true, ascii(c.password), "sha1", ascii(c.salt), c.iterations, c.length), hex(c.key));
  }
}

TEST(Pbkdf2, LongerKeysContinueWithTheNextBlock) {
  // SHA-1 yields 20 bytes a block, so 32 bytes are the whole first block and 12 bytes of the
  // second. Asking for more must not change the first 20. The spelling "SHA-1" is accepted here as
  // "sha1" is elsewhere.
  Bytes one = derive(true, ascii("password"), "SHA-1", ascii("salt"), 2, 20);
  Bytes two = derive(true, ascii("password"), "SHA-1", ascii("salt"), 2, 32);
  ASSERT_EQ(two.size(), 32u);
  EXPECT_EQ(Bytes(two.begin(), two.begin() + 20), one);
  // RFC 7914 section 11, PBKDF2-HMAC-SHA256 with c = 1.
  EXPECT_EQ(derive(true, ascii("passwd"), "sha256", ascii("salt"), 1, 64),
            hex("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
                "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"));
}

TEST(Pbkdf1, IteratedHashCutToTheKey) {
  const Bytes salt = hex("78578e5a5d63cb06");
  // SHA-1's 20-byte result is cut to the 16 bytes requested, while MD5's 16 are used whole. An
  // iteration count of 0 gives the same key as 1.
  const struct {
    const char* hash;
    int iterations;
    const char* key;
  } cases[] = {
      {"sha1", 1000, "dc19847e05c64d2faf10ebfb4a3d2a20"},
      {"sha1", 1, "d1f94c4d447039b034494400f2e7df9d"},
      {"sha1", 0, "d1f94c4d447039b034494400f2e7df9d"},
      {"md5", 1000, "c11246e6b87e77a09ab0643de76e1ea7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.hash) + " " + std::to_string(c.iterations));
    EXPECT_EQ(derive(false, ascii("password"), c.hash, salt, c.iterations, 16), hex(c.key));
  }
}

TEST(PasswordKeyDerivation, HashesWithoutADigestAndOverlongKeysFail) {
  DataBuffer salt, out;
  fillBuffer(salt, ascii("salt"));
  LogNull log;
  for (const char* hash : {"md4", "whirlpool", "", "ripemd160"}) {
    // Old content is put back in each round, so the size of 0 after the refusal shows that pbkdf2
    // cleared it.
    fillBuffer(out, ascii("old"));
    EXPECT_FALSE(pbkdf2("pw", 2, hash, salt, 1, 16, out, log)) << hash;
    EXPECT_EQ(out.getSize(), 0u);
    EXPECT_FALSE(pbkdf1("pw", 2, hash, salt, 1, 16, out, log)) << hash;
  }
  // PBKDF1 cannot yield more than one digest: 17 bytes from MD5 fail instead of being shortened,
  // while 20 from SHA-1 are just the limit.
  EXPECT_FALSE(pbkdf1("pw", 2, "md5", salt, 1, 17, out, log)) << "MD5 gives only 16 bytes";
  EXPECT_TRUE(pbkdf1("pw", 2, "sha1", salt, 1, 20, out, log));
}

}  // namespace
