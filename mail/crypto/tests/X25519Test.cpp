// X25519 against RFC 7748 and the Wycheproof vectors; key pairs from the
// secure source agree with each other.
#include "mail/core/LogNull.h"
#include "mail/crypto/X25519.h"

#include "CryptoTestSupport.h"
#include "JsonTestReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace cryptotest;

namespace {

Bytes scalarMultiply(const Bytes& scalar, const Bytes& point) {
  Bytes out(X25519::keyLength);
  X25519::scalarMultiply(scalar.data(), point.data(), out.data());
  return out;
}

struct KnownAnswer {
  const char* scalar;
  const char* point;
  const char* result;
};

// The two single multiplications of RFC 7748 section 5.2; the second point
// has its top bit set, which must be ignored.
const KnownAnswer rfcMultiplications[] = {
    {"a546e36bf0527c9d3b16154b82465edd62144c0ac1fc5a18506a2244ba449ac4",
     "e6db6867583030db3594c1a424b15f7c726624ec26b3353b10a903a6d0ab1c4c",
     "c3da55379de9c6908e94ea4df28d084f32eccf03491c71f754b4075577a28552"},
    {"4b66e9d4d1b4673c5ad22691957d6af5c11b6421e0ea01d42ca4169e7918ba0d",
     "e5210f12786811d3f4b7959d0538ae2c31dbe7106fc03c3efc4cd549c715a493",
     "95cbde9476e8907d7aade45cb4b873f88b595a68799fa152e6f8f7647aac7957"},
};

TEST(X25519, RfcMultiplications) {
  for (const KnownAnswer& known : rfcMultiplications)
    EXPECT_EQ(scalarMultiply(hex(known.scalar), hex(known.point)), hex(known.result));
}

// k and u both start as 9; each round u takes the old k and k the result.
TEST(X25519, RfcIterations) {
  Bytes k = hex("0900000000000000000000000000000000000000000000000000000000000000"), u = k;
  for (int round = 1; round <= 1000; ++round) {
    Bytes result = scalarMultiply(k, u);
    u = k;
    k = result;
    if (round == 1) {
      EXPECT_EQ(k, hex("422c8e7a6227d7bca1350b3e2bb7279f7897b87bb6854b783c60e80311ae3079"));
    }
  }
  EXPECT_EQ(k, hex("684cf59ba83309552800ef566f2f4d3c1c3887c49360e3875f2eb94d99532c51"));
}

TEST(X25519, RfcKeyAgreement) {
  Bytes alicePrivate = hex("77076d0a7318a57d3c16c17251b26645df4c2f87ebc0992ab177fba51db92c2a");
  Bytes bobPrivate = hex("5dab087e624a8a4b79e17f8b83800ee66f3bb1292618b6fd1c2f8b27ff88e0eb");
  Bytes alicePublic(32), bobPublic(32), aliceSecret(32), bobSecret(32);
  X25519::publicKey(alicePrivate.data(), alicePublic.data());
  X25519::publicKey(bobPrivate.data(), bobPublic.data());
  EXPECT_EQ(alicePublic, hex("8520f0098930a754748b7ddcb43ef75a0dbf3a0d26381af4eba4a98eaa9b4e6a"));
  EXPECT_EQ(bobPublic, hex("de9edb7d7b7dc1b4d35b61c2ece435373f8343c85b78674dadfc7e146f882b4f"));
  LogNull log;
  ASSERT_TRUE(X25519::sharedSecret(alicePrivate.data(), bobPublic.data(), aliceSecret.data(), log));
  ASSERT_TRUE(X25519::sharedSecret(bobPrivate.data(), alicePublic.data(), bobSecret.data(), log));
  EXPECT_EQ(aliceSecret, hex("4a5d9d5ba4ce2de1728e3bf480350f25e07e21c947d19e3376f09b3c1e161742"));
  EXPECT_EQ(bobSecret, aliceSecret);
}

// Every case is checked: the function's result must match, and the shared
// secret is refused exactly where it comes out all zero (the small-order
// peers). Twist and non-canonical points are accepted, as the RFC asks.
TEST(X25519, WycheproofVerdicts) {
  JsonValue root;
  ASSERT_TRUE(loadWycheproof(TESTVECTORS_DIR, "x25519_test.json", root));
  LogNull log;
  size_t checked = 0;
  for (const JsonValue& group : root["testGroups"].items) {
    for (const JsonValue& test : group["tests"].items) {
      SCOPED_TRACE("tcId " + std::to_string(int(test["tcId"].numberValue)) + ": " + test["comment"].text);
      ASSERT_NE(test["result"].text, "invalid");
      Bytes privateKey = hex(test["private"].text), publicKey = hex(test["public"].text);
      Bytes expected = hex(test["shared"].text);
      EXPECT_EQ(scalarMultiply(privateKey, publicKey), expected);
      const auto& flags = test["flags"].items;
      bool zeroSecret = std::any_of(flags.begin(), flags.end(),
                                    [](const JsonValue& flag) { return flag.text == "ZeroSharedSecret"; });
      Bytes secret(32);
      EXPECT_EQ(X25519::sharedSecret(privateKey.data(), publicKey.data(), secret.data(), log), !zeroSecret);
      ++checked;
    }
  }
  EXPECT_GT(checked, 500u);
}

TEST(X25519, GeneratedKeyPairsAgree) {
  LogNull log;
  Bytes firstPrivate(32), firstPublic(32), secondPrivate(32), secondPublic(32);
  ASSERT_TRUE(X25519::generateKeyPair(firstPrivate.data(), firstPublic.data(), log));
  ASSERT_TRUE(X25519::generateKeyPair(secondPrivate.data(), secondPublic.data(), log));
  EXPECT_NE(firstPrivate, secondPrivate);
  Bytes derived(32);
  X25519::publicKey(firstPrivate.data(), derived.data());
  EXPECT_EQ(derived, firstPublic);
  Bytes firstSecret(32), secondSecret(32);
  ASSERT_TRUE(X25519::sharedSecret(firstPrivate.data(), secondPublic.data(), firstSecret.data(), log));
  ASSERT_TRUE(X25519::sharedSecret(secondPrivate.data(), firstPublic.data(), secondSecret.data(), log));
  EXPECT_EQ(firstSecret, secondSecret);
}

}  // namespace
