// HMAC against RFC 2202 and RFC 4231, the key-length rules, the fixed-hash
// forms and the Wycheproof MAC vectors.
#include "mail/core/DataBuffer.h"
#include "mail/crypto/HashId.h"
#include "mail/crypto/Hmac.h"
#include "CryptoTestSupport.h"
#include "JsonTestReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

using namespace cryptotest;

namespace {

Bytes repeated(uint8_t byte, size_t count) { return Bytes(count, byte); }

// Both ends are included: 0x01 to 0x19 gives 25 bytes. The counter is an int because a uint8_t
// could not exceed a last of 0xff, and the loop would not end.
Bytes counting(uint8_t first, uint8_t last) {
  Bytes out;
  for (int value = first; value <= last; ++value) out.push_back(uint8_t(value));
  return out;
}

// Computes the MAC through the entry point that takes a hash id; the other checks use it as their
// reference. Failures are recorded with EXPECT, since gtest's ASSERT macros cannot be used in a
// function that returns a value. The size check matters because expectMac compares only a prefix
// and would miss a MAC that is too long.
Bytes hmacOf(const Bytes& message, const Bytes& key, int hashId) {
  DataBuffer out;
  EXPECT_TRUE(Hmac::hmacDigest(message.data(), message.size(), key.data(), key.size(), hashId, out));
  EXPECT_EQ(out.getSize(), hashLength(hashId));
  return bytesOf(out);
}

// The key stands before the message here, while hmacOf takes the message first. Both are Bytes, so
// the compiler accepts a swap and only the MAC would differ.
struct KnownAnswer {
  const char* source;
  int hashId;
  Bytes key;
  Bytes message;
  // The RFC's result, or its leading bytes where the RFC truncates.
  const char* mac;
};

// Cases 6 and 7 use 80-byte keys, longer than the 64-byte block of MD5 and SHA-1, so they exercise
// the step that hashes the key first. The results in this table are full length, 16 bytes for MD5
// and 20 for SHA-1, even in the truncation case.
const KnownAnswer knownAnswers[] = {
    {"RFC 2202 MD5 1", hashIdMd5, repeated(0x0b, 16), ascii("Hi There"), "9294727a3638bb1c13f48ef8158bfc9d"},
    {"RFC 2202 MD5 2", hashIdMd5, ascii("Jefe"), ascii("what do ya want for nothing?"),
     "750c783e6ab0b503eaa86e310a5db738"},
    {"RFC 2202 MD5 3", hashIdMd5, repeated(0xaa, 16), repeated(0xdd, 50), "56be34521d144c88dbb8c733f0e8b3f6"},
    {"RFC 2202 MD5 4", hashIdMd5, counting(0x01, 0x19), repeated(0xcd, 50), "697eaf0aca3a3aea3a75164746ffaa79"},
    {"RFC 2202 MD5 5", hashIdMd5, repeated(0x0c, 16), ascii("Test With Truncation"),
     "56461ef2342edc00f9bab995690efd4c"},
    {"RFC 2202 MD5 6", hashIdMd5, repeated(0xaa, 80), ascii("Test Using Larger Than Block-Size Key - Hash Key First"),
     "6b1ab7fe4bd7bf8f0b62e6ce61b9d0cd"},
    {"RFC 2202 MD5 7", hashIdMd5, repeated(0xaa, 80),
     ascii("Test Using Larger Than Block-Size Key and Larger Than One Block-Size Data"),
     "6f630fad67cda0ee1fb1f562db3aa53e"},
    {"RFC 2202 SHA-1 1", hashIdSha1, repeated(0x0b, 20), ascii("Hi There"), "b617318655057264e28bc0b6fb378c8ef146be00"},
    {"RFC 2202 SHA-1 2", hashIdSha1, ascii("Jefe"), ascii("what do ya want for nothing?"),
     "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"},
    {"RFC 2202 SHA-1 3", hashIdSha1, repeated(0xaa, 20), repeated(0xdd, 50),
     "125d7342b9ac11cd91a39af48aa17b4f63f175d3"},
    {"RFC 2202 SHA-1 4", hashIdSha1, counting(0x01, 0x19), repeated(0xcd, 50),
     "4c9007f4026250c6bc8414f9bf50c86c2d7235da"},
    {"RFC 2202 SHA-1 5", hashIdSha1, repeated(0x0c, 20), ascii("Test With Truncation"),
     "4c1a03424b55e07fe7f27be1d58bb9324a9a5a04"},
    {"RFC 2202 SHA-1 6", hashIdSha1, repeated(0xaa, 80),
     ascii("Test Using Larger Than Block-Size Key - Hash Key First"), "aa4ae5e15272d00e95705637ce8a3b55ed402112"},
    {"RFC 2202 SHA-1 7", hashIdSha1, repeated(0xaa, 80),
     ascii("Test Using Larger Than Block-Size Key and Larger Than One Block-Size Data"),
     "e8e99d0f45237d786d6bbaa7965c7808bbff1a91"},
};

// RFC 4231: each case has one key and message and a result per hash.
struct Rfc4231Case {
  int number;
  Bytes key;
  Bytes message;
  const char* sha256;
  const char* sha384;
  const char* sha512;
};

// This is 152 bytes, longer than the 128-byte block of SHA-384 and SHA-512 as well as the 64-byte
// block of SHA-256.
const char* const largeKeyLargeData =
    "This is a test using a larger than block-size key and a larger than block-size "
    "data. The key needs to be hashed before being used by the HMAC algorithm.";

// The 131-byte keys of cases 6 and 7 exceed even the 128-byte block, so the key is hashed first
// under all three hashes. An 80-byte key would cause that for SHA-256 alone.
const Rfc4231Case rfc4231Cases[] = {
    {1, repeated(0x0b, 20), ascii("Hi There"), "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7",
     "afd03944d84895626b0825f4ab46907f15f9dadbe4101ec682aa034c7cebc59cfaea9ea9076ede7f4af152e8b2fa9cb6",
     "87aa7cdea5ef619d4ff0b4241a1d6cb02379f4e2ce4ec2787ad0b30545e17cde"
     "daa833b7d6b8a702038b274eaea3f4e4be9d914eeb61f1702e696c203a126854"},
    {2, ascii("Jefe"), ascii("what do ya want for nothing?"),
     "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843",
     "af45d2e376484031617f78d2b58a6b1b9c7ef464f5a01b47e42ec3736322445e8e2240ca5e69e2c78b3239ecfab21649",
     "164b7a7bfcf819e2e395fbe73b56e0a387bd64222e831fd610270cd7ea250554"
     "9758bf75c05a994a6d034f65f8f0e6fdcaeab1a34d4a6b4b636e070a38bce737"},
    {3, repeated(0xaa, 20), repeated(0xdd, 50), "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe",
     "88062608d3e6ad8a0aa2ace014c8a86f0aa635d947ac9febe83ef4e55966144b2a5ab39dc13814b94e3ab6e101a34f27",
     "fa73b0089d56a284efb0f0756c890be9b1b5dbdd8ee81a3655f83e33b2279d39"
     "bf3e848279a722c806b485a47e67c807b946a337bee8942674278859e13292fb"},
    {4, counting(0x01, 0x19), repeated(0xcd, 50), "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b",
     "3e8a69b7783c25851933ab6290af6ca77a9981480850009cc5577c6e1f573b4e6801dd23c4a7d679ccf8a386c674cffb",
     "b0ba465637458c6990e5a8c5f61d4af7e576d97ff94b872de76f8050361ee3db"
     "a91ca5c11aa25eb4d679275cc5788063a5f19741120c4f2de2adebeb10a298dd"},
    // The RFC gives only the first 128 bits here.
    {5, repeated(0x0c, 20), ascii("Test With Truncation"), "a3b6167473100ee06e0c796c2955552b",
     "3abf34c3503b2a23a46efc619baef897", "415fad6271580a531d4179bc891d87a6"},
    {6, repeated(0xaa, 131), ascii("Test Using Larger Than Block-Size Key - Hash Key First"),
     "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54",
     "4ece084485813e9088d2c63a041bc5b44f9ef1012a2b588f3cd11f05033ac4c60c2ef6ab4030fe8296248df163f44952",
     "80b24263c7c1a3ebb71493c1dd7be8b49b46d1f41b4aeec1121b013783f8f352"
     "6b56d037e05f2598bd0fd2215d6a1e5295e64f73f63f0aec8b915a985d786598"},
    {7, repeated(0xaa, 131), ascii(largeKeyLargeData),
     "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2",
     "6617178e941f020d351e2f254e8fd32c602420feb0b8fb9adccebb82461e99c5a678cc31e799176d3860e6110c46523e",
     "e37b6a775dc87dbaa4dfa9f96e5e3ffddebd71f8867289865df5a32d20cdc944"
     "b6022cac3c4982b10d5eeb55c3e4de15134676fb6de0446065c97440fa8c6a58"},
};

// Compares only as many bytes as the expected text holds, which lets truncated results share this
// path: for RFC 4231 case 5 it checks the first 16 of SHA-256's 32 bytes. The size assertion must
// come first, or the slice would run past the end of a short MAC. It leaves this helper only, so
// the caller goes on to its next case.
void expectMac(const Bytes& mac, const std::string& expected) {
  Bytes wanted = hex(expected);
  ASSERT_GE(mac.size(), wanted.size());
  EXPECT_EQ(Bytes(mac.begin(), mac.begin() + wanted.size()), wanted);
}

TEST(Hmac, PublishedKnownAnswers) {
  for (const KnownAnswer& c : knownAnswers) {
    SCOPED_TRACE(c.source);
    expectMac(hmacOf(c.message, c.key, c.hashId), c.mac);
  }
  for (const Rfc4231Case& c : rfc4231Cases) {
    SCOPED_TRACE("RFC 4231 case " + std::to_string(c.number));
    expectMac(hmacOf(c.message, c.key, hashIdSha256), c.sha256);
    expectMac(hmacOf(c.message, c.key, hashIdSha384), c.sha384);
    expectMac(hmacOf(c.message, c.key, hashIdSha512), c.sha512);
  }
}

// A key longer than the block is replaced by its digest; a key of the block's
// length is used as it stands.
TEST(Hmac, KeysLongerThanTheBlockAreHashedFirst) {
  // The rows lie on both sides of the block size, which is 64 bytes for MD5, SHA-1 and SHA-256 and
  // 128 for SHA-384 and SHA-512. A 100-byte key tells the two groups apart: it is hashed under
  // SHA-256 but kept under SHA-384.
  struct KeyCase {
    int hashId;
    size_t keyLength;
    bool hashed;
  };
  const KeyCase cases[] = {
      {hashIdSha1, 64, false},   {hashIdSha1, 65, true},     {hashIdMd5, 64, false},     {hashIdMd5, 65, true},
      {hashIdSha256, 100, true}, {hashIdSha384, 100, false}, {hashIdSha512, 100, false}, {hashIdSha384, 128, false},
      {hashIdSha384, 129, true}, {hashIdSha512, 128, false}, {hashIdSha512, 129, true},
  };
  Bytes message = ascii("key length rules");
  for (const KeyCase& c : cases) {
    SCOPED_TRACE("hash id " + std::to_string(c.hashId) + ", key of " + std::to_string(c.keyLength));
    Bytes key = patternBytes(c.keyLength, uint32_t(c.keyLength));
    DataBuffer digest;
    ASSERT_TRUE(hashBytes(key.data(), key.size(), c.hashId, digest));
    Bytes underKey = hmacOf(message, key, c.hashId);
    // The treatment of the key is not visible from outside, so it is inferred. A digest is shorter
    // than the block and is used as it stands; if the long key was replaced by its digest, both
    // calls work from the same key and agree. For SHA-1 a 65-byte key must give equal MACs and a
    // 64-byte key different ones.
    Bytes underDigest = hmacOf(message, bytesOf(digest), c.hashId);
    EXPECT_EQ(underKey == underDigest, c.hashed);
  }
}

// Null with length 0 and an empty string must both count as empty input. The MAC is still defined,
// because HMAC pads a short key with zeros up to the block size.
TEST(Hmac, EmptyKeyAndEmptyMessage) {
  DataBuffer out;
  ASSERT_TRUE(Hmac::hmacDigest(nullptr, 0, nullptr, 0, hashIdSha256, out));
  EXPECT_EQ(bytesOf(out), hex("b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad"));
  ASSERT_TRUE(Hmac::hmacDigest("", 0, "", 0, hashIdMd5, out));
  EXPECT_EQ(bytesOf(out), hex("74e6f7298a9c2d168935f58c001bad88"));
}

TEST(Hmac, IdsWithoutADigestAreRefused) {
  Bytes key = ascii("key");
  Bytes message = ascii("message");
  for (int hashId : {hashIdUnknown, 6, 8, 9, hashIdGost, -1, 1000}) {
    SCOPED_TRACE("hash id " + std::to_string(hashId));
    DataBuffer out;
    fillBuffer(out, ascii("earlier"));
    EXPECT_FALSE(Hmac::hmacDigest(message.data(), message.size(), key.data(), key.size(), hashId, out));
    EXPECT_EQ(out.getSize(), 0u);
  }
}

// The 15 earlier bytes are fewer than the 20 of a SHA-1 MAC, so the buffer has to be both emptied
// and enlarged; appending would leave 35 bytes.
TEST(Hmac, DigestReplacesEarlierContent) {
  DataBuffer out;
  fillBuffer(out, ascii("earlier content"));
  Bytes key = ascii("Jefe");
  Bytes message = ascii("what do ya want for nothing?");
  ASSERT_TRUE(Hmac::hmacDigest(message.data(), message.size(), key.data(), key.size(), hashIdSha1, out));
  EXPECT_EQ(bytesOf(out), hex("effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"));
}

// The TLS pseudo-random function computes A(i+1) = HMAC(secret, A(i)) in place.
TEST(Hmac, FixedHashFormsMayWriteOverTheirMessage) {
  struct FixedForm {
    const char* name;
    // The fixed forms take the key first and the message second, the reverse of hmacDigest, and
    // write to a raw pointer for which the caller must provide form.length bytes.
    bool (*compute)(const void*, size_t, const void*, size_t, uint8_t*);
    int hashId;
    size_t length;
  };
  const FixedForm forms[] = {
      {"MD5", Hmac::hmacMd5, hashIdMd5, Hmac::md5Length},
      {"SHA-1", Hmac::hmacSha1, hashIdSha1, Hmac::sha1Length},
  };
  Bytes secret = patternBytes(48, 3);
  for (const FixedForm& form : forms) {
    SCOPED_TRACE(form.name);
    // At the digest's own length the result replaces the whole message, as in the chain described
    // above. At 77 bytes the message is longer than one 64-byte block and only its front is
    // overwritten. A length below form.length would not work here, since the output goes into the
    // message's own buffer.
    for (size_t messageLength : {form.length, size_t(77)}) {
      Bytes message = patternBytes(messageLength, 9);
      Bytes expected = hmacOf(message, secret, form.hashId);

      Bytes separate(form.length);
      ASSERT_TRUE(form.compute(secret.data(), secret.size(), message.data(), message.size(), separate.data()));
      EXPECT_EQ(separate, expected);

      Bytes inPlace = message;
      ASSERT_TRUE(form.compute(secret.data(), secret.size(), inPlace.data(), inPlace.size(), inPlace.data()));
      EXPECT_EQ(Bytes(inPlace.begin(), inPlace.begin() + form.length), expected);
      // No byte behind the MAC may change. For the 77-byte message this compares the last 61 bytes
      // with MD5 and the last 57 with SHA-1; at the digest's length the range is empty.
      EXPECT_TRUE(std::equal(inPlace.begin() + form.length, inPlace.end(), message.begin() + form.length));
    }
    EXPECT_FALSE(form.compute(secret.data(), secret.size(), "abc", 3, nullptr));
  }
}

struct WycheproofFile {
  const char* name;
  int hashId;
};

TEST(Hmac, WycheproofVerdicts) {
  const WycheproofFile files[] = {
      {"hmac_sha1_test.json", hashIdSha1},
      {"hmac_sha256_test.json", hashIdSha256},
      {"hmac_sha384_test.json", hashIdSha384},
      {"hmac_sha512_test.json", hashIdSha512},
  };
  for (const WycheproofFile& file : files) {
    SCOPED_TRACE(file.name);
    std::string path = std::string(TESTVECTORS_DIR) + "/wycheproof/" + file.name;
    std::ifstream stream(path);
    ASSERT_TRUE(stream.good()) << "missing " << path;
    std::stringstream text;
    text << stream.rdbuf();
    JsonValue root;
    ASSERT_TRUE(JsonTestReader::parse(text.str(), root));
    size_t checked = 0;
    for (const JsonValue& group : root["testGroups"].items) {
      // The file states tag sizes in bits, so 128 becomes 16 bytes.
      size_t tagLength = size_t(group["tagSize"].numberValue) / 8;
      for (const JsonValue& test : group["tests"].items) {
        SCOPED_TRACE("tcId " + std::to_string(int(test["tcId"].numberValue)) + ": " + test["comment"].text);
        Bytes mac = hmacOf(hex(test["msg"].text), hex(test["key"].text), file.hashId);
        Bytes tag = hex(test["tag"].text);
        // Acts as a verifier would: the full MAC is computed and the tag must equal its leading
        // bytes. The size tests come first because they guard std::equal, which reads tag.size()
        // bytes from mac; a tag longer than the MAC is rejected without reading past the end.
        bool verified =
            tag.size() == tagLength && tagLength <= mac.size() && std::equal(tag.begin(), tag.end(), mac.begin());
        // Only "valid" asks for a match; with any other verdict the tag must fail to verify.
        EXPECT_EQ(verified, test["result"].text == "valid");
        ++checked;
      }
    }
    // An absent member reads as an empty JsonValue, so a changed file layout could make the loops
    // run zero times without an error. Comparing with the total the file itself states reveals
    // skipped tests.
    EXPECT_EQ(checked, size_t(root["numberOfTests"].numberValue));
  }
}

}  // namespace
