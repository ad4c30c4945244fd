/*
 * Checks RSA encryption, decryption and signatures against openssl, with one test key on both
 * sides. The fixture loads the key into memory and writes the same key as PEM for the command
 * line. Data passes through fixed file names: a test writes "in", pkeyutl turns it into "out", and
 * the test reads that back. Each step overwrites the files of the one before, so their order
 * matters.
 */
#include "mail/crypto/RsaOperations.h"

#include "mail/core/DataBuffer.h"
#include "mail/core/LogNull.h"
#include "mail/core/tests/CommandOutput.h"
#include "mail/crypto/HashId.h"
#include "mail/crypto/Pkcs1Padding.h"
#include "mail/crypto/RsaKey.h"

#include "../CryptoTestSupport.h"
#include "../RsaTestSupport.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

using namespace cryptotest;

namespace {

std::string pathOf(const std::string& name) {
  return std::string(TEST_OUTPUT_DIR) + "/rsa-" + std::to_string(getpid()) + "-" + name;
}

void writeFile(const std::string& name, const uint8_t* bytes, size_t length) {
  std::ofstream file(pathOf(name), std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(length));
}

Bytes readFile(const std::string& name) {
  std::ifstream file(pathOf(name), std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

struct Padding {
  int padding;
  int hashId;
  const char* options;
};

// Each row states one padding twice, as our numbers and as openssl's options, and the two must
// agree. For OAEP the label hash and the mask hash are both named, since a difference in either
// makes decryption fail.
const Padding paddings[] = {
    {1, hashIdSha1, "-pkeyopt rsa_padding_mode:pkcs1"},
    {2, hashIdSha1, "-pkeyopt rsa_padding_mode:oaep -pkeyopt rsa_oaep_md:sha1 -pkeyopt rsa_mgf1_md:sha1"},
    {2, hashIdSha256, "-pkeyopt rsa_padding_mode:oaep -pkeyopt rsa_oaep_md:sha256 -pkeyopt rsa_mgf1_md:sha256"},
};

class RsaOpensslTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here skips the test body, but TearDown still runs.
    ASSERT_TRUE(loadTestKey(key));
    std::ofstream pem(pathOf("key.pem"));
    pem << testKeyPem();
  }
  void TearDown() override {
    // Some tests never write "sig"; removing a file that does not exist just returns an error,
    // which is ignored.
    for (const char* name : {"key.pem", "in", "out", "sig"}) std::remove(pathOf(name).c_str());
  }

  // Returns whatever openssl printed, errors included, so an empty string means success.
  std::string pkeyutl(const std::string& operation, const char* options) {
    return runCommand("openssl pkeyutl " + operation + " -inkey '" + pathOf("key.pem") + "' " + options + " -in '" +
                      pathOf("in") + "' -out '" + pathOf("out") + "' 2>&1");
  }

  RsaKey key;
  LogNull log;
};

TEST_F(RsaOpensslTest, OpensslDecryptsWhatWeEncrypt) {
  for (const Padding& p : paddings) {
    // Forty bytes fit every row: with a 128-byte modulus, OAEP with SHA-256 has the least room,
    // 128 - 2 * 32 - 2 = 62 bytes.
    Bytes message = patternBytes(40, uint32_t(p.padding * 10 + p.hashId));
    DataBuffer encrypted;
    ASSERT_TRUE(rsaEncrypt(message.data(), message.size(), nullptr, 0, p.hashId, p.padding, key, rsaPublicKeyChoice,
                           true, encrypted, false, log));
    writeFile("in", encrypted.getData(), encrypted.getSize());
    ASSERT_EQ(pkeyutl("-decrypt", p.options), "") << p.options;
    EXPECT_EQ(readFile("out"), message) << p.options;
  }
}

TEST_F(RsaOpensslTest, WeDecryptWhatOpensslEncrypts) {
  for (const Padding& p : paddings) {
    Bytes message = patternBytes(33, uint32_t(p.padding * 7 + p.hashId));
    writeFile("in", message.data(), message.size());
    ASSERT_EQ(pkeyutl("-encrypt", p.options), "") << p.options;
    Bytes encrypted = readFile("out");
    ASSERT_EQ(encrypted.size(), 128u);
    DataBuffer decrypted;
    ASSERT_TRUE(rsaDecrypt(encrypted.data(), encrypted.size(), nullptr, 0, p.hashId, p.padding, false, key,
                           rsaPrivateKeyChoice, true, decrypted, false, log))
        << p.options;
    EXPECT_EQ(bytesOf(decrypted), message);
  }
}

TEST_F(RsaOpensslTest, SignaturesVerifyBothWays) {
  Bytes message = ascii("signed content of a message");
  writeFile("in", message.data(), message.size());
  DataBuffer digest;
  ASSERT_TRUE(hashBytes(message.data(), message.size(), hashIdSha256, digest));
  DataBuffer digestInfo;
  // SignSslSig is given the finished DigestInfo, hash identifier and digest together, while
  // rsaVerifyPkcs1v15 below takes the bare digest and the hash id. Signing the bare digest would
  // not verify in openssl, which expects the identifier.
  ASSERT_TRUE(appendDigestInfo(hashIdSha256, digest.getData(), digest.getSize(), digestInfo));
  DataBuffer signature;
  ASSERT_TRUE(SignSslSig(digestInfo.getData(), digestInfo.getSize(), key, signature, log));
  writeFile("sig", signature.getData(), signature.getSize());
  // The -prverify option takes a private key file and uses its public half, so no separate public
  // key file is needed.
  EXPECT_EQ(runCommand("openssl dgst -sha256 -prverify '" + pathOf("key.pem") + "' -signature '" + pathOf("sig") +
                       "' '" + pathOf("in") + "' 2>&1"),
            "Verified OK\n");

  ASSERT_EQ(runCommand("openssl dgst -sha256 -sign '" + pathOf("key.pem") + "' -out '" + pathOf("out") + "' '" +
                       pathOf("in") + "' 2>&1"),
            "");
  Bytes theirs = readFile("out");
  bool matched = false;
  // The return value and matched are separate results, so both are checked.
  EXPECT_TRUE(rsaVerifyPkcs1v15(theirs.data(), theirs.size(), digest.getData(), digest.getSize(), hashIdSha256, key,
                                matched, log));
  EXPECT_TRUE(matched);
}

}  // namespace
