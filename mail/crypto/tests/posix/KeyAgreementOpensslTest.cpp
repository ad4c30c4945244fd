// X25519 and P-256 key agreement with openssl: it derives the same secret
// from its own key and our public key, and computes the same public key from
// our private key.
#include "mail/crypto/EcdhP256.h"
#include "mail/crypto/X25519.h"

#include "mail/core/LogNull.h"
#include "mail/core/tests/CommandOutput.h"

#include "../CryptoTestSupport.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

using namespace cryptotest;

namespace {

std::string pathOf(const std::string &name)
{
    return std::string(TEST_OUTPUT_DIR) + "/agree-" + std::to_string(getpid()) + "-" + name;
}

Bytes readFile(const std::string &name)
{
    std::ifstream file(pathOf(name), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void writeFile(const std::string &name, const Bytes &bytes)
{
    std::ofstream file(pathOf(name), std::ios::binary);
    file.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes concat(const Bytes &a, const Bytes &b)
{
    Bytes out = a;
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

// A curve as openssl names it, the DER around our raw keys, and our key
// functions.
struct Curve {
    const char *name;
    const char *genpkeyOptions;
    // PKCS #8 for X25519, SEC 1 for P-256; the raw private key follows the
    // prefix, then the suffix.
    Bytes privatePrefix;
    Bytes privateSuffix;
    // SubjectPublicKeyInfo up to the raw public key.
    Bytes publicPrefix;
    size_t publicLength;
    bool (*generate)(uint8_t *, uint8_t *, LogBase &);
    bool (*derive)(const Bytes &, const Bytes &, Bytes &, LogBase &);
};

bool deriveX25519(const Bytes &privateKey, const Bytes &peer, Bytes &secret, LogBase &log)
{
    secret.assign(X25519::keyLength, 0);
    return peer.size() == X25519::keyLength && X25519::sharedSecret(privateKey.data(), peer.data(), secret.data(), log);
}

bool deriveP256(const Bytes &privateKey, const Bytes &peer, Bytes &secret, LogBase &log)
{
    secret.assign(EcdhP256::secretLength, 0);
    return EcdhP256::sharedSecret(privateKey.data(), peer.data(), peer.size(), secret.data(), log);
}

const Curve curves[] = {
    {"X25519", "-algorithm X25519", hex("302e020100300506032b656e04220420"), {}, hex("302a300506032b656e032100"),
     X25519::keyLength, X25519::generateKeyPair, deriveX25519},
    {"P-256", "-algorithm EC -pkeyopt ec_paramgen_curve:P-256", hex("30310201010420"),
     hex("a00a06082a8648ce3d030107"), hex("3059301306072a8648ce3d020106082a8648ce3d030107034200"),
     EcdhP256::publicKeyLength, EcdhP256::generateKeyPair, deriveP256},
};

class KeyAgreementOpenssl : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (const char *name : {"theirs.pem", "theirs.der", "ours.der", "ours-public.der", "secret"})
            std::remove(pathOf(name).c_str());
    }

    std::string openssl(const std::string &arguments) { return runCommand("openssl " + arguments + " 2>&1"); }

    LogNull log;
};

TEST_F(KeyAgreementOpenssl, SameSecretAndPublicKeyAsOpenssl)
{
    for (const Curve &curve : curves) {
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(std::string(curve.name) + " round " + std::to_string(round));
            Bytes ourPrivate(32), ourPublic(curve.publicLength);
            ASSERT_TRUE(curve.generate(ourPrivate.data(), ourPublic.data(), log));
            writeFile("ours.der", concat(concat(curve.privatePrefix, ourPrivate), curve.privateSuffix));
            ASSERT_EQ(openssl("pkey -inform DER -in '" + pathOf("ours.der") + "' -pubout -outform DER -out '" +
                              pathOf("ours-public.der") + "'"),
                      "");
            EXPECT_EQ(readFile("ours-public.der"), concat(curve.publicPrefix, ourPublic));

            ASSERT_EQ(openssl("genpkey " + std::string(curve.genpkeyOptions) + " -out '" + pathOf("theirs.pem") + "'"),
                      "");
            ASSERT_EQ(openssl("pkey -in '" + pathOf("theirs.pem") + "' -pubout -outform DER -out '" +
                              pathOf("theirs.der") + "'"),
                      "");
            Bytes theirPublicDer = readFile("theirs.der");
            ASSERT_EQ(theirPublicDer.size(), curve.publicPrefix.size() + curve.publicLength);
            Bytes theirPublic(theirPublicDer.end() - long(curve.publicLength), theirPublicDer.end());

            ASSERT_EQ(openssl("pkeyutl -derive -inkey '" + pathOf("theirs.pem") + "' -peerform DER -peerkey '" +
                              pathOf("ours-public.der") + "' -out '" + pathOf("secret") + "'"),
                      "");
            Bytes ourSecret;
            ASSERT_TRUE(curve.derive(ourPrivate, theirPublic, ourSecret, log));
            EXPECT_EQ(ourSecret, readFile("secret"));
        }
    }
}

}  // namespace
