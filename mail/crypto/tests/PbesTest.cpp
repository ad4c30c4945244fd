/*
 * Checks password-based encryption both through the free PBES1 functions and through the engine
 * component that is configured by setters. Fixed cipher texts pin the PBES1 results, while PBES2
 * is compared with a separate PBKDF2 derivation followed by plain AES. The component takes salt,
 * iteration count, hash and password before the first encrypt or decrypt, and later setter calls
 * affect the next operation. Failures have to show as false or null, and the log must explain a
 * refusal without giving away the password.
 */
#include "mail/crypto/Pbes.h"
#include "mail/crypto/Pbkdf.h"

#include "mail/core/LogNull.h"

#include "EngineTestSupport.h"

using namespace cryptotest;

namespace {

// Shared with the component test at the end, which therefore can expect the same cipher text as
// the DES row below.
const Bytes pbes1Salt = hex("78578e5a5d63cb06");

// Made with an independent PBKDF1 and openssl's DES-CBC and RC2-64-CBC.
TEST(Pbes1, MatchesIndependentlyMadeCipherText) {
  // Each plain text is 39 bytes, so one padding byte completes five 8-byte blocks and the cipher
  // text is 40 bytes.
  const struct {
    const char* hash;
    const char* cipher;
    const char* plain;
    const char* cipherText;
  } cases[] = {
      {"md5", "des", "Password-based encryption, DES flavour.",
       "530e911f80eb3e24d0ffa8623fe03523de8c3bb96223fd418c068536f0f4dabf5f927c266517fcec"},
      {"sha1", "rc2", "Password-based encryption, RC2 flavour.",
       "ff1502e96d3b5182538e6d741903da058ff4a0c482218089991423ff71798d9c4bca44469bf3c2ca"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cipher);
    DataBuffer salt, in, out, back;
    fillBuffer(salt, pbes1Salt);
    fillBuffer(in, ascii(c.plain));
    Logger log;
    ASSERT_TRUE(pbes1Encrypt("password", c.hash, c.cipher, salt, 1000, in, out, log));
    EXPECT_EQ(bytesOf(out), hex(c.cipherText));
    ASSERT_TRUE(pbes1Decrypt("password", c.hash, c.cipher, salt, 1000, out, back, log));
    EXPECT_EQ(bytesOf(back), ascii(c.plain));
    // The password differs only in the case of its first letter. The inputs are fixed, so the
    // padding check gives the same answer on each run.
    EXPECT_FALSE(pbes1Decrypt("Password", c.hash, c.cipher, salt, 1000, out, back, log))
        << "a wrong password must not pass the padding check";
  }
}

TEST(Pbes1, KeepsTheCipherItIsGiven) {
  DataBuffer salt, in, out;
  fillBuffer(salt, pbes1Salt);
  fillBuffer(in, ascii("data"));
  fillBuffer(out, ascii("untouched"));
  Logger log;
  // An unsupported cipher name must be refused, not replaced: the log has to name the two
  // permitted ciphers and must not speak of falling back to RC2.
  EXPECT_FALSE(pbes1Encrypt("password", "md5", "aes", salt, 1000, in, out, log));
  StringBuffer text;
  log.getLogText(text);
  EXPECT_NE(std::string(text.getString()).find("must be either DES or RC2"), std::string::npos);
  EXPECT_EQ(std::string(text.getString()).find("Using RC2"), std::string::npos);
}

TEST(Pbes2, ComponentRoundTripsAndMatchesTheDerivedKey) {
  Bytes salt = patternBytes(16, 1), iv = patternBytes(16, 2), plain = patternBytes(50, 3);
  // The key argument is empty because the key is to come from the password; the IV is still given
  // directly.
  Engine engine("pbes2", 256, {}, 0, 0, iv);
  DataBuffer saltBuffer;
  fillBuffer(saltBuffer, salt);
  engine.crypt.setSalt(saltBuffer);
  engine.crypt.setIterationCount(500);
  engine.crypt.setHashAlgorithm("sha256");
  engine.crypt.setPbesAlgorithm("aes");
  engine.crypt.setPbesPassword("correct horse");
  Bytes cipherText = engine.encrypt(plain);
  EXPECT_EQ(engine.decrypt(cipherText), plain);

  // The same as AES-256-CBC under the PBKDF2 key.
  DataBuffer key;
  LogNull log;
  // 13 is the length of "correct horse", and 32 bytes make the 256-bit key the engine was created
  // with.
  ASSERT_TRUE(pbkdf2("correct horse", 13, "sha256", saltBuffer, 500, 32, key, log));
  Engine aes("aes", 256, bytesOf(key), 0, 0, iv);
  // A round trip alone would also pass with a wrongly derived key; equality with independent AES
  // shows that the derivation is right.
  EXPECT_EQ(aes.encrypt(plain), cipherText);

  engine.crypt.setPbesPassword("wrong horse");
  EXPECT_EQ(engine.decryptRaw(cipherText), nullptr);
  // The password is still the wrong one, but encryption has no padding to check, so the null here
  // can come only from the hash.
  engine.crypt.setHashAlgorithm("md4");
  EXPECT_EQ(engine.encryptRaw(plain), nullptr) << "a hash without a digest is never SHA-1";
}

// No pbesAlgorithm is set. The result must still be the DES cipher text, and the log must mention
// the setting that was left out.
TEST(Pbes1, ThroughTheComponentWithItsDefaults) {
  Engine engine("pbes1", 128, {}, 0, 0);
  DataBuffer salt;
  fillBuffer(salt, pbes1Salt);
  engine.crypt.setSalt(salt);
  engine.crypt.setIterationCount(1000);
  engine.crypt.setHashAlgorithm("md5");
  engine.crypt.setPbesPassword("password");
  Bytes plain = ascii("Password-based encryption, DES flavour.");
  EXPECT_EQ(engine.encrypt(plain),
            hex("530e911f80eb3e24d0ffa8623fe03523de8c3bb96223fd418c068536f0f4dabf5f927c266517fcec"));
  EXPECT_NE(engine.logText().find("pbesAlgorithm"), std::string::npos);
  // The search is case-sensitive and covers the whole log, so the lower-case word may not appear
  // there in any message.
  EXPECT_EQ(engine.logText().find("password"), std::string::npos) << engine.logText();
}

}  // namespace
