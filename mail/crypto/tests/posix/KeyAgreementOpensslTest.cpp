// X25519 and P-256 key agreement with openssl: it derives the same secret
// from its own key and our public key, and computes the same public key from
// our private key.
#include "mail/crypto/EcdhP256.h"
#include "mail/crypto/X25519.h"

#include "mail/core/LogNull.h"
#include "mail/core/tests/CommandOutput.h"

#include "../CryptoTestSupport.h"
#include "ScratchFiles.h"

#include <gtest/gtest.h>

#include <string>

using namespace cryptotest;

namespace {

// A curve as openssl names it, the DER around our raw keys, and our key
// functions.
struct Curve {
  const char* name;
  const char* genpkeyOptions;
  // PKCS #8 for X25519, SEC 1 for P-256; the raw private key follows the
  // prefix, then the suffix.
  Bytes privatePrefix;
  Bytes privateSuffix;
  // SubjectPublicKeyInfo up to the raw public key.
  Bytes publicPrefix;
  size_t publicLength;
  bool (*generate)(uint8_t*, uint8_t*, LogBase&);
  bool (*derive)(const Bytes&, const Bytes&, Bytes&, LogBase&);
};

bool deriveX25519(const Bytes& privateKey, const Bytes& peer, Bytes& secret, LogBase& log) {
  secret.assign(X25519::keyLength, 0);
  return peer.size() == X25519::keyLength && X25519::sharedSecret(privateKey.data(), peer.data(), secret.data(), log);
}

bool deriveP256(const Bytes& privateKey, const Bytes& peer, Bytes& secret, LogBase& log) {
  secret.assign(EcdhP256::secretLength, 0);
  return EcdhP256::sharedSecret(privateKey.data(), peer.data(), peer.size(), secret.data(), log);
}

const Curve curves[] = {
    {"X25519",
     "-algorithm X25519",
     hex("302e020100300506032b656e04220420"),
     {},
     hex("302a300506032b656e032100"),
     X25519::keyLength,
     X25519::generateKeyPair,
     deriveX25519},
    {"P-256", "-algorithm EC -pkeyopt ec_paramgen_curve:P-256", hex("30310201010420"), hex("a00a06082a8648ce3d030107"),
     hex("3059301306072a8648ce3d020106082a8648ce3d030107034200"), EcdhP256::publicKeyLength, EcdhP256::generateKeyPair,
     deriveP256},
};

class KeyAgreementOpenssl : public ::testing::Test {
 protected:
  std::string openssl(const std::string& arguments) { return runCommand("openssl " + arguments + " 2>&1"); }

  ScratchFiles files{"agree"};
  LogNull log;
};

TEST_F(KeyAgreementOpenssl, SameSecretAndPublicKeyAsOpenssl) {
  for (const Curve& curve : curves) {
    for (int round = 0; round < 3; ++round) {
      SCOPED_TRACE(std::string(curve.name) + " round " + std::to_string(round));
      Bytes ourPrivate(32), ourPublic(curve.publicLength);
      ASSERT_TRUE(curve.generate(ourPrivate.data(), ourPublic.data(), log));
      files.write("ours.der", concat(concat(curve.privatePrefix, ourPrivate), curve.privateSuffix));
      ASSERT_EQ(openssl("pkey -inform DER -in '" + files.path("ours.der") + "' -pubout -outform DER -out '" +
                        files.path("ours-public.der") + "'"),
                "");
      EXPECT_EQ(files.read("ours-public.der"), concat(curve.publicPrefix, ourPublic));

      ASSERT_EQ(openssl("genpkey " + std::string(curve.genpkeyOptions) + " -out '" + files.path("theirs.pem") + "'"),
                "");
      ASSERT_EQ(openssl("pkey -in '" + files.path("theirs.pem") + "' -pubout -outform DER -out '" +
                        files.path("theirs.der") + "'"),
                "");
      Bytes theirPublicDer = files.read("theirs.der");
      ASSERT_EQ(theirPublicDer.size(), curve.publicPrefix.size() + curve.publicLength);
      Bytes theirPublic(theirPublicDer.end() - long(curve.publicLength), theirPublicDer.end());

      ASSERT_EQ(openssl("pkeyutl -derive -inkey '" + files.path("theirs.pem") + "' -peerform DER -peerkey '" +
                        files.path("ours-public.der") + "' -out '" + files.path("secret") + "'"),
                "");
      Bytes ourSecret;
      ASSERT_TRUE(curve.derive(ourPrivate, theirPublic, ourSecret, log));
      EXPECT_EQ(ourSecret, files.read("secret"));
    }
  }
}

}  // namespace
