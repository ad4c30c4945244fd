/*
 * Runs RSA decryption and PKCS #1 v1.5 signature checks over Wycheproof vector files. A file is
 * parsed into groups; a group supplies the key and, where needed, the hash, and its tests go
 * through rsaDecrypt or rsaVerifyPkcs1v15. The outcome is then held against the verdict stored
 * with the test. Tests also demand a count above zero, so a file that yields no vectors can't pass
 * unnoticed.
 */
#include "mail/crypto/RsaOperations.h"

#include "mail/core/DataBuffer.h"
#include "mail/core/LogNull.h"
#include "mail/crypto/HashId.h"
#include "mail/crypto/RsaKey.h"
#include "mail/crypto/RsaKeyDer.h"

#include "CryptoTestSupport.h"
#include "JsonTestReader.h"
#include "RsaTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

using namespace cryptotest;

namespace {

// A failed parse is recorded but does not stop the run, because the fatal assertions of GoogleTest
// work only in functions returning void. The caller then goes on with whatever root holds.
JsonValue loadVectors(const std::string& name) {
  std::ifstream file(std::string(TESTVECTORS_DIR) + "/wycheproof/" + name);
  std::stringstream text;
  text << file.rdbuf();
  JsonValue root;
  EXPECT_TRUE(JsonTestReader::parse(text.str(), root)) << name;
  return root;
}

// Names outside these four give hashIdUnknown. The decryption run counts such a group as skipped,
// while the signature test fails on it.
int hashIdOf(const std::string& name) {
  if (name == "SHA-1") return hashIdSha1;
  if (name == "SHA-256") return hashIdSha256;
  if (name == "SHA-384") return hashIdSha384;
  if (name == "SHA-512") return hashIdSha512;
  return hashIdUnknown;
}

// An empty vector may return a null data pointer. This gives a valid address to go with the zero
// length, for empty messages and signatures.
const uint8_t* addressOf(const Bytes& bytes) {
  return bytes.empty() ? reinterpret_cast<const uint8_t*>("") : bytes.data();
}

struct Tally {
  int checked = 0;
  int skipped = 0;
};

// Decryption vectors: the message for a valid case, a refusal for an invalid one.
Tally runDecryption(const std::string& file, int padding) {
  Tally tally;
  JsonValue root = loadVectors(file);
  for (const JsonValue& group : root["testGroups"].items) {
    int hashId = padding == 2 ? hashIdOf(group["sha"].text) : hashIdSha1;
    // rsaDecrypt is handed a single hash id, so OAEP groups whose mask hash differs from the main
    // hash can't be expressed and are skipped whole. With padding 1 the id is fixed to SHA-1 and
    // no group is skipped.
    if (hashId == hashIdUnknown || (padding == 2 && group["mgfSha"].text != group["sha"].text)) {
      tally.skipped += static_cast<int>(group["tests"].items.size());
      continue;
    }
    RsaKey key;
    DataBuffer der;
    pemToDer(group["privateKeyPem"].text, der);
    LogNull quiet;
    EXPECT_TRUE(loadRsaPrivateKeyDer(der, key, quiet));
    for (const JsonValue& test : group["tests"].items) {
      SCOPED_TRACE(file + " tcId " + std::to_string(static_cast<int>(test["tcId"].numberValue)) + " " +
                   test["comment"].text);
      Bytes ct = hex(test["ct"].text);
      Bytes label = hex(test["label"].text);
      DataBuffer out;
      bool decrypted = rsaDecrypt(ct.data(), ct.size(), label.data(), label.size(), hashId, padding, false, key,
                                  rsaPrivateKeyChoice, true, out, false, quiet);
      ++tally.checked;
      // A verdict other than valid or invalid asserts nothing, yet the test still counts as
      // checked.
      if (test["result"].text == "valid") {
        EXPECT_TRUE(decrypted);
        EXPECT_EQ(bytesOf(out), hex(test["msg"].text));
      } else if (test["result"].text == "invalid") {
        EXPECT_FALSE(decrypted);
      }
    }
  }
  return tally;
}

TEST(WycheproofRsaTest, Pkcs1v15Decryption) {
  Tally tally = runDecryption("rsa_pkcs1_2048_test.json", 1);
  EXPECT_EQ(tally.skipped, 0);
  EXPECT_GT(tally.checked, 0);
}

TEST(WycheproofRsaTest, OaepDecryption) {
  // Both files use one hash for the two roles, so a skipped group here means the names were not
  // recognised or did not match.
  for (const char* file : {"rsa_oaep_2048_sha1_mgf1sha1_test.json", "rsa_oaep_2048_sha256_mgf1sha256_test.json"}) {
    Tally tally = runDecryption(file, 2);
    EXPECT_EQ(tally.skipped, 0) << file;
    EXPECT_GT(tally.checked, 0) << file;
  }
}

TEST(WycheproofRsaTest, Pkcs1v15Signatures) {
  for (const char* file : {"rsa_signature_test.json", "rsa_signature_2048_sha256_test.json",
                           "rsa_signature_2048_sha384_test.json", "rsa_signature_2048_sha512_test.json"}) {
    JsonValue root = loadVectors(file);
    int checked = 0;
    for (const JsonValue& group : root["testGroups"].items) {
      int hashId = hashIdOf(group["sha"].text);
      ASSERT_NE(hashId, hashIdUnknown) << group["sha"].text;
      RsaKey key;
      DataBuffer der;
      fillBuffer(der, hex(group["keyAsn"].text));
      LogNull quiet;
      ASSERT_TRUE(loadRsaPublicKeyDer(der, key, quiet));
      for (const JsonValue& test : group["tests"].items) {
        SCOPED_TRACE(std::string(file) + " tcId " + std::to_string(static_cast<int>(test["tcId"].numberValue)) + " " +
                     test["comment"].text);
        Bytes message = hex(test["msg"].text);
        DataBuffer digest;
        ASSERT_TRUE(hashBytes(addressOf(message), message.size(), hashId, digest));
        Bytes signature = hex(test["sig"].text);
        // Starts as true so that a verifier which returned without setting it would fail the
        // invalid vectors. A valid vector needs both the return value and this flag.
        bool matched = true;
        bool checkedOk = rsaVerifyPkcs1v15(addressOf(signature), signature.size(), digest.getData(), digest.getSize(),
                                           hashId, key, matched, quiet);
        ++checked;
        if (test["result"].text == "valid") {
          EXPECT_TRUE(checkedOk && matched);
        } else if (test["result"].text == "invalid") {
          EXPECT_FALSE(matched);
        }
      }
    }
    EXPECT_GT(checked, 0) << file;
  }
}

}  // namespace
