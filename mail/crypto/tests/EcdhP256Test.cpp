// P-256 ECDH against the Wycheproof vectors, the curve's own points and
// refusals of keys out of range.
#include "mail/core/LogNull.h"
#include "mail/crypto/EcdhP256.h"

#include "CryptoTestSupport.h"
#include "JsonTestReader.h"

#include <gtest/gtest.h>

#include <string>

using namespace cryptotest;

namespace {

// The DER prefix of a public key on the named curve as an uncompressed point.
const Bytes namedCurvePrefix = hex("3059301306072a8648ce3d020106082a8648ce3d030107034200");
const char* const orderHex = "ffffffff00000000ffffffffffffffffbce6faada7179e84f3b9cac2fc632551";
const char* const generatorHex =
    "04"
    "6b17d1f2e12c4247f8bce6e563a440f277037d812deb33a0f4a13945d898c296"
    "4fe342e2fe1a7f9b8ee7eb4a7c0f9e162bce33576b315ececbb6406837bf51f5";

// The DER integer's bytes as 32: leading zeros dropped, short ones padded.
Bytes privateKeyBytes(const std::string& text) {
  Bytes value = hex(text);
  while (value.size() > 32 && value.front() == 0) value.erase(value.begin());
  value.insert(value.begin(), 32 - std::min<size_t>(32, value.size()), 0);
  return value;
}

bool derive(const Bytes& privateKey, const Bytes& peer, Bytes& secret) {
  LogNull log;
  secret.assign(EcdhP256::secretLength, 0);
  return EcdhP256::sharedSecret(privateKey.data(), peer.data(), peer.size(), secret.data(), log);
}

Bytes publicKeyOf(const Bytes& privateKey, bool& made) {
  Bytes out(EcdhP256::publicKeyLength);
  made = EcdhP256::publicKey(privateKey.data(), out.data());
  return out;
}

// The key exchange receives the bare point, so only cases whose key is the
// named curve with an uncompressed point are run; the others test DER
// parsing, compressed points or explicit curve parameters, none of which the
// exchange meets.
TEST(EcdhP256, WycheproofVerdicts) {
  JsonValue root;
  ASSERT_TRUE(loadWycheproof(TESTVECTORS_DIR, "ecdh_secp256r1_test.json", root));
  size_t checked = 0;
  for (const JsonValue& group : root["testGroups"].items) {
    for (const JsonValue& test : group["tests"].items) {
      Bytes der = hex(test["public"].text);
      if (der.size() != namedCurvePrefix.size() + EcdhP256::publicKeyLength ||
          !std::equal(namedCurvePrefix.begin(), namedCurvePrefix.end(), der.begin()))
        continue;
      SCOPED_TRACE("tcId " + std::to_string(int(test["tcId"].numberValue)) + ": " + test["comment"].text);
      Bytes point(der.begin() + long(namedCurvePrefix.size()), der.end());
      Bytes secret;
      bool derived = derive(privateKeyBytes(test["private"].text), point, secret);
      const std::string& result = test["result"].text;
      if (result != "acceptable") {
        EXPECT_EQ(derived, result == "valid");
      }
      if (derived) {
        EXPECT_EQ(secret, hex(test["shared"].text));
      }
      ++checked;
    }
  }
  EXPECT_GT(checked, 200u);
}

TEST(EcdhP256, KeysAtTheEndsOfTheRange) {
  struct Case {
    const char* name;
    Bytes privateKey;
    bool valid;
    const char* publicKey;
  };
  Bytes order = hex(orderHex);
  Bytes orderMinusOne = order, one(32, 0);
  orderMinusOne[31] -= 1;
  one[31] = 1;
  // (n - 1) * G is -G: the generator with y negated.
  const Case cases[] = {
      {"one", one, true, generatorHex},
      {"order - 1", orderMinusOne, true,
       "04"
       "6b17d1f2e12c4247f8bce6e563a440f277037d812deb33a0f4a13945d898c296"
       "b01cbd1c01e58065711814b583f061e9d431cca994cea1313449bf97c840ae0a"},
      {"zero", Bytes(32, 0), false, ""},
      {"order", order, false, ""},
      {"all ones", Bytes(32, 0xff), false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool made = false;
    Bytes publicKey = publicKeyOf(c.privateKey, made);
    EXPECT_EQ(made, c.valid);
    if (c.valid) {
      EXPECT_EQ(publicKey, hex(c.publicKey));
    }
    Bytes secret;
    EXPECT_EQ(derive(c.privateKey, hex(generatorHex), secret), c.valid);
  }
}

TEST(EcdhP256, RefusesPeersThatAreNotUncompressedCurvePoints) {
  Bytes privateKey = patternBytes(32, 7);
  Bytes generator = hex(generatorHex);
  Bytes offCurve = generator;
  offCurve[64] ^= 1;
  Bytes compressed(generator.begin(), generator.begin() + 33);
  compressed[0] = 0x03;
  Bytes wrongTag = generator;
  wrongTag[0] = 0x06;
  // x = p, so not a field element, though x - p would be a valid x.
  Bytes coordinateAbovePrime =
      hex("04"
          "ffffffff00000001000000000000000000000000ffffffffffffffffffffffff"
          "0000000000000000000000000000000000000000000000000000000000000000");
  struct Case {
    const char* name;
    Bytes peer;
  };
  const Case cases[] = {
      {"off the curve", offCurve}, {"compressed", compressed},
      {"wrong tag", wrongTag},     {"truncated", Bytes(generator.begin(), generator.end() - 1)},
      {"empty", Bytes(1, 0x04)},   {"coordinate above the prime", coordinateAbovePrime},
      {"all zero", Bytes(65, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes secret;
    EXPECT_FALSE(derive(privateKey, c.peer, secret));
  }
}

TEST(EcdhP256, GeneratedKeyPairsAgree) {
  LogNull log;
  Bytes firstPrivate(32), firstPublic(65), secondPrivate(32), secondPublic(65);
  ASSERT_TRUE(EcdhP256::generateKeyPair(firstPrivate.data(), firstPublic.data(), log));
  ASSERT_TRUE(EcdhP256::generateKeyPair(secondPrivate.data(), secondPublic.data(), log));
  EXPECT_NE(firstPrivate, secondPrivate);
  Bytes firstSecret, secondSecret;
  ASSERT_TRUE(derive(firstPrivate, secondPublic, firstSecret));
  ASSERT_TRUE(derive(secondPrivate, firstPublic, secondSecret));
  EXPECT_EQ(firstSecret, secondSecret);
}

}  // namespace
