// AES-GCM against the published GCM test cases and the Wycheproof AEAD
// vectors, and the refusals of a sealed message that was changed.
#include "mail/core/DataBuffer.h"
#include "mail/crypto/AesGcm.h"

#include "CryptoTestSupport.h"
#include "JsonTestReader.h"

#include <gtest/gtest.h>

#include <string>

using namespace cryptotest;

namespace {

// Seals with a fresh object, so no state passes between calls. The result is the cipher text with
// the 16-byte tag behind it. No nonce length is handed over, so the nonce must hold 12 bytes.
Bytes seal(const Bytes& key, const Bytes& nonce, const Bytes& aad, const Bytes& plain) {
  AesGcm gcm;
  EXPECT_TRUE(gcm.setKey(key.data(), key.size()));
  DataBuffer out;
  EXPECT_TRUE(gcm.seal(nonce.data(), aad.data(), aad.size(), plain.data(), plain.size(), out));
  return bytesOf(out);
}

// The plaintext, or nothing with opened false.
Bytes open(const Bytes& key, const Bytes& nonce, const Bytes& aad, const Bytes& sealed, bool& opened) {
  AesGcm gcm;
  EXPECT_TRUE(gcm.setKey(key.data(), key.size()));
  DataBuffer out;
  // The leftover content gives the checks something to catch: a refusal must empty the buffer, and
  // a success must replace the content, or the comparison with the plaintext would fail.
  out.appendStr("stale");
  opened = gcm.open(nonce.data(), aad.data(), aad.size(), sealed.data(), sealed.size(), out);
  if (!opened) {
    EXPECT_EQ(out.getSize(), 0u) << "a refused message leaves nothing behind";
  }
  return bytesOf(out);
}

// All values are hex text. The sealed field holds cipher text and tag together, so with an empty
// plaintext it is the tag alone.
struct KnownAnswer {
  const char* name;
  const char* key;
  const char* nonce;
  const char* aad;
  const char* plain;
  const char* sealed;
};

// Test cases 1 to 4 and 13 of the original GCM submission (12-byte IVs).
const KnownAnswer knownAnswers[] = {
    {"empty, zero key", "00000000000000000000000000000000", "000000000000000000000000", "", "",
     "58e2fccefa7e3061367f1d57a4e7455a"},
    {"one zero block", "00000000000000000000000000000000", "000000000000000000000000", "",
     "00000000000000000000000000000000", "0388dace60b6a392f328c2b971b2fe78 ab6e47d42cec13bdf53a67b21257bddf"},
    {"four blocks", "feffe9928665731c6d6a8f9467308308", "cafebabefacedbaddecaf888", "",
     "d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a72"
     "1c3c0c95956809532fcf0e2449a6b525b16aedf5aa0de657ba637b391aafd255",
     "42831ec2217774244b7221b784d0d49ce3aa212f2c02a4e035c17e2329aca12e"
     "21d514b25466931c7d8f6a5aac84aa051ba30b396a0aac973d58e091473f5985"
     "4d5c2af327cd64a62cf35abd2ba6fab4"},
    {"partial block and aad", "feffe9928665731c6d6a8f9467308308", "cafebabefacedbaddecaf888",
     "feedfacedeadbeeffeedfacedeadbeefabaddad2",
     "d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a72"
     "1c3c0c95956809532fcf0e2449a6b525b16aedf5aa0de657ba637b39",
     "42831ec2217774244b7221b784d0d49ce3aa212f2c02a4e035c17e2329aca12e"
     "21d514b25466931c7d8f6a5aac84aa051ba30b396a0aac973d58e091"
     "5bc94fbc3221a5db94fae95ae7121a47"},
    {"256-bit zero key", "0000000000000000000000000000000000000000000000000000000000000000", "000000000000000000000000",
     "", "", "530f8afbc74536b9a963b4f1c4cb738b"},
};

// Each case runs in both directions, and opening starts from the published bytes rather than from
// what seal produced, so an error common to both directions cannot cancel itself out.
TEST(AesGcm, PublishedCasesSealAndOpen) {
  for (const KnownAnswer& known : knownAnswers) {
    SCOPED_TRACE(known.name);
    Bytes key = hex(known.key), nonce = hex(known.nonce), aad = hex(known.aad), plain = hex(known.plain);
    EXPECT_EQ(seal(key, nonce, aad, plain), hex(known.sealed));
    bool opened = false;
    EXPECT_EQ(open(key, nonce, aad, hex(known.sealed), opened), plain);
    EXPECT_TRUE(opened);
  }
}

// Cases with another nonce length are skipped: the cipher takes 12-byte
// nonces only, as TLS uses. Every group has 16-byte tags.
TEST(AesGcm, WycheproofVerdicts) {
  JsonValue root;
  ASSERT_TRUE(loadWycheproof(TESTVECTORS_DIR, "aes_gcm_test.json", root));
  size_t checked = 0;
  for (const JsonValue& group : root["testGroups"].items) {
    // The file gives sizes in bits: 96 is a 12-byte nonce, and the 128 below is a 16-byte tag.
    if (group["ivSize"].numberValue != 96) continue;
    ASSERT_EQ(group["tagSize"].numberValue, 128);
    for (const JsonValue& test : group["tests"].items) {
      SCOPED_TRACE("tcId " + std::to_string(int(test["tcId"].numberValue)) + ": " + test["comment"].text);
      Bytes key = hex(test["key"].text), nonce = hex(test["iv"].text), aad = hex(test["aad"].text);
      // The vectors keep cipher text and tag apart, while open expects the tag directly behind the
      // cipher text.
      Bytes plain = hex(test["msg"].text), sealed = concat(hex(test["ct"].text), hex(test["tag"].text));
      // Any other verdict in the file counts as a message that must be refused.
      bool valid = test["result"].text == "valid";
      bool opened = false;
      Bytes back = open(key, nonce, aad, sealed, opened);
      EXPECT_EQ(opened, valid);
      // Sealing is compared for valid vectors only, since the sealed bytes of a refused one need
      // not be what its inputs produce.
      if (valid) {
        EXPECT_EQ(back, plain);
        EXPECT_EQ(seal(key, nonce, aad, plain), sealed);
      }
      ++checked;
    }
  }
  // Guards against passing without testing anything, for example if the group filter stopped
  // matching.
  EXPECT_GT(checked, 100u);
}

TEST(AesGcm, AnyChangedByteIsRefused) {
  Bytes key = patternBytes(16, 1), nonce = patternBytes(12, 2), aad = patternBytes(13, 3);
  // 37 bytes are two full blocks and 5 more, so the changes also reach a partial block. The sealed
  // message is 53 bytes: 37 of cipher text and 16 of tag.
  Bytes plain = patternBytes(37, 4);
  Bytes sealed = seal(key, nonce, aad, plain);
  ASSERT_EQ(sealed.size(), plain.size() + AesGcm::tagLength);
  bool opened = false;
  // Covers the cipher text at indices 0 to 36 and the tag at 37 to 52, flipping one bit at a time
  // in a fresh copy.
  for (size_t i = 0; i < sealed.size(); ++i) {
    Bytes changed = sealed;
    changed[i] ^= 0x01;
    open(key, nonce, aad, changed, opened);
    EXPECT_FALSE(opened) << "sealed byte " << i;
  }
  for (size_t i = 0; i < aad.size(); ++i) {
    Bytes changed = aad;
    changed[i] ^= 0x80;
    open(key, nonce, changed, sealed, opened);
    EXPECT_FALSE(opened) << "aad byte " << i;
  }
  Bytes otherNonce = nonce;
  otherNonce[11] ^= 1;
  open(key, otherNonce, aad, sealed, opened);
  EXPECT_FALSE(opened);
  // With one byte gone, the last 16 of the remaining 52 bytes are taken as the tag, and they no
  // longer match.
  open(key, nonce, aad, Bytes(sealed.begin(), sealed.end() - 1), opened);
  EXPECT_FALSE(opened) << "truncated tag";
  // 15 bytes cannot hold a tag, so the length must be checked before the tag length is subtracted
  // from it, or the unsigned result would wrap.
  open(key, nonce, aad, Bytes(sealed.begin(), sealed.begin() + 15), opened);
  EXPECT_FALSE(opened) << "shorter than a tag";
}

TEST(AesGcm, RefusesBadKeysAndWorkWithoutKey) {
  AesGcm gcm;
  Bytes key = patternBytes(32, 5), nonce(12), plain = patternBytes(20, 6);
  DataBuffer out;
  EXPECT_FALSE(gcm.seal(nonce.data(), nullptr, 0, plain.data(), plain.size(), out)) << "no key yet";
  // Only lengths that are no AES key size. The key holds 32 bytes, so 33 must be refused before
  // any key byte is read.
  for (size_t length : {size_t(0), size_t(15), size_t(17), size_t(20), size_t(33)})
    EXPECT_FALSE(gcm.setKey(key.data(), length)) << length;
  ASSERT_TRUE(gcm.setKey(key.data(), 32));
  // Follows a successful setKey on purpose: the refusal must also take away the earlier key, which
  // the next seal then shows.
  EXPECT_FALSE(gcm.setKey(key.data(), 31));
  EXPECT_FALSE(gcm.seal(nonce.data(), nullptr, 0, plain.data(), plain.size(), out))
      << "a refused key leaves the object without one";
  EXPECT_EQ(out.getSize(), 0u);
}

}  // namespace
