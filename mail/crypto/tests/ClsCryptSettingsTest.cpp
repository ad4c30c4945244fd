/*
 * Checks the settings of ClsCrypt: how cipher, hash and mode names map to ids and back, what a new
 * component starts with, and how unusual values are handled. Lookups by name fall back to a
 * default for unknown text, whereas an unsupported padding scheme is refused and the previous one
 * stays. The HMAC test then shows the hash setting at work together with a key.
 */
#include "EngineTestSupport.h"

#include "mail/crypto/CryptAlgorithmNames.h"

using namespace cryptotest;

namespace {

// Matching ignores case and surrounding white space and also accepts a name inside longer text, so
// "xrc4x" gives 9. The more specific name has to win: "blowfish2" gives 6, not the 3 of
// "blowfish". Empty and unknown names both end at 2.
TEST(ClsCryptSettings, CipherNamesAndTheNameKept) {
  const struct {
    const char* name;
    int id;
  } cases[] = {{"AES-256", 2},   {"Rijndael", 2}, {"rjindael", 2},  {"3DES", 7},   {"Triple-DES", 7},
               {" tdes\r\n", 7}, {"Blowfish", 3}, {"blowfish2", 6}, {"RC4", 9},    {"arcfour128", 9},
               {"xrc4x", 9},     {"PKI", 1},      {"none", 5},      {"pbes1", 10}, {"PBES2", 11},
               {"twofish", 4},   {"rc2", 8},      {"", 2},          {"serpent", 2}};
  for (const auto& c : cases) EXPECT_EQ(cryptAlgorithmIdByName(c.name), c.id) << c.name;

  Engine engine("AES-256", 256, {}, 0, 0);
  EXPECT_EQ(engine.crypt.getAlgorithmId(), 2);
  engine.crypt.logEncryptionParams(DataBuffer(), engine.log);
  // The name is logged as "aes256" although "AES-256" was set, so the text kept is a normalised
  // one.
  EXPECT_NE(engine.logText().find("aes256"), std::string::npos) << engine.logText();
}

// Names without an id of their own, such as "sha224" and the empty string, fall back to 1, which
// is SHA-1.
TEST(ClsCryptSettings, HashNames) {
  const struct {
    const char* name;
    int id;
  } cases[] = {{"SHA-256", 7},
               {"sha1", 1},
               {"SHA384", 2},
               {"sha-512", 3},
               {"md2", 4},
               {"MD4", 8},
               {"md5", 5},
               {"RIPEMD-160", 10},
               {"haval", 6},
               {"GOST R 34.11-94", 13},
               {"gost r 34.11-94", 13},
               {"sha224", 1},
               {"", 1}};
  for (const auto& c : cases) EXPECT_EQ(hashIdByName2(c.name), c.id) << c.name;

  StringBuffer name;
  EXPECT_TRUE(hashNameById(13, name));
  EXPECT_STREQ(name.getString(), "GOST R 34.11-94");
  name.clear();
  // An unknown id returns false yet still writes "sha1", so a caller who ignores the result gets
  // the default name.
  EXPECT_FALSE(hashNameById(14, name));
  EXPECT_STREQ(name.getString(), "sha1");

  ClsCrypt crypt;
  XString text;
  crypt.getHashAlgorithmName(text);
  EXPECT_STREQ(text.getUtf8(), "sha1");
  crypt.setHashAlgorithm("SHA-384");
  crypt.getHashAlgorithmName(text);
  EXPECT_STREQ(text.getUtf8(), "sha384");
}

TEST(ClsCryptSettings, DefaultsIvAndModeNames) {
  ClsCrypt crypt;
  EXPECT_EQ(crypt.getAlgorithmId(), 2);
  EXPECT_EQ(crypt.getKeyLength(), 128);
  EXPECT_EQ(crypt.getPaddingScheme(), 0);
  EXPECT_EQ(crypt.blockSize(), 16u);

  DataBuffer iv;
  crypt.getIV(iv);
  EXPECT_EQ(iv.getSize(), 0u);
  // Twenty bytes are offered and only the first 16 come back, which is the block size checked
  // above.
  fillBuffer(iv, patternBytes(20, 1));
  crypt.setIV(iv);
  DataBuffer kept;
  crypt.getIV(kept);
  EXPECT_EQ(bytesOf(kept), patternBytes(16, 1));

  const struct {
    int mode;
    const char* name;
  } modes[] = {{0, "cbc"}, {1, "ecb"}, {2, "cfb"}, {7, "ecb"}};
  XString name;
  // Mode 7 has no name of its own and reads back as "ecb", the same as mode 1.
  for (const auto& m : modes) {
    crypt.setCipherMode(m.mode);
    crypt.getCipherModeName(name);
    EXPECT_STREQ(name.getUtf8(), m.name);
  }
}

TEST(ClsCryptSettings, PaddingSchemesOutsideTheFiveAreRefused) {
  ClsCrypt crypt;
  const struct {
    int scheme;
    bool accepted;
  } cases[] = {{0, true}, {4, true}, {2, true}, {5, false}, {-1, false}, {1000, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scheme);
    // Scheme 3 is set anew before each case and appears in none of them, so a refused value shows
    // up as an unchanged 3 and an accepted one as a real change.
    ASSERT_TRUE(crypt.setPaddingScheme(3));
    EXPECT_EQ(crypt.setPaddingScheme(c.scheme), c.accepted);
    EXPECT_EQ(crypt.getPaddingScheme(), c.accepted ? c.scheme : 3);
  }
}

TEST(ClsCryptSettings, HmacUnderTheComponentsKeyAndHash) {
  ClsCrypt crypt;
  DataBuffer key, message, mac;
  // The key "Jefe" with this message is a widely published HMAC example, so the expected values do
  // not come from the code under test.
  fillBuffer(key, ascii("Jefe"));
  fillBuffer(message, ascii("what do ya want for nothing?"));
  crypt.SetHmacKeyBytes(key);
  const struct {
    const char* hash;
    const char* mac;
  } cases[] = {{"sha1", "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"},
               {"md5", "750c783e6ab0b503eaa86e310a5db738"},
               {"SHA-256", "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"}};
  for (const auto& c : cases) {
    crypt.setHashAlgorithm(c.hash);
    ASSERT_TRUE(crypt.HmacBytes(message, mac)) << c.hash;
    EXPECT_EQ(bytesOf(mac), hex(c.mac)) << c.hash;
  }
  // MD4 has a name in the settings but no digest here: never SHA-1 in its place.
  crypt.setHashAlgorithm("md4");
  EXPECT_FALSE(crypt.HmacBytes(message, mac));
  // The buffer still held the 32-byte SHA-256 result from the loop, so a size of zero proves that
  // a failed call empties it.
  EXPECT_EQ(mac.getSize(), 0u);
}

}  // namespace
