/*
 * Encrypts one content for two recipients with each cipher in the table, then has it decrypted
 * twice over. The message is written to a file that the openssl command opens with either
 * recipient's key, and the library parses and opens the same bytes with one of them. Both must
 * return the original content, and the algorithm in the message must be the expected one.
 */
#include "mail/pki/EnvelopedDataBuilder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "mail/core/DataBuffer.h"
#include "mail/core/LogNull.h"
#include "mail/core/tests/CommandOutput.h"
#include "mail/pki/Asn1.h"
#include "mail/pki/Pkcs7.h"
#include "mail/pki/Pkcs7_EnvelopedData.h"

#include "../Pkcs7TestSupport.h"

namespace {

const std::string fixtures = std::string(TESTDATA_DIR) + "/pkcs7/";

// `algorithmId` and `keyLength` together select the cipher: id 7 with 168 bits gives triple DES,
// with 40 bits single DES. `oid` is what the finished message must then name.
struct CipherCase {
  const char* name;
  int algorithmId;
  int keyLength;
  const char* oid;
};

const CipherCase cipherCases[] = {
    {"Aes128", 2, 128, "2.16.840.1.101.3.4.1.2"},
    {"Aes192", 2, 192, "2.16.840.1.101.3.4.1.22"},
    {"Aes256", 2, 256, "2.16.840.1.101.3.4.1.42"},
    {"TripleDes", 7, 168, "1.2.840.113549.3.7"},
    {"Des", 7, 40, "1.3.14.3.2.7"},
    {"Rc2", 8, 128, "1.2.840.113549.3.2"},
};

void writeFile(const std::string& path, const DataBuffer& bytes) {
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.getData()), bytes.getSize());
}

class EnvelopedRoundTrip : public ::testing::TestWithParam<CipherCase> {};

// Our message to two recipients: openssl opens it with either key, and so do we.
TEST_P(EnvelopedRoundTrip, OpensslDecryptsWhatWeBuild) {
  const CipherCase& item = GetParam();
  DataBuffer content, alice, bob, aliceKey, built;
  loadPkcs7Fixture("content.txt", content);
  loadPkcs7Fixture("alice.cer", alice);
  loadPkcs7Fixture("bob.cer", bob);
  loadPkcs7Fixture("alice.key", aliceKey);
  LogNull log;
  ASSERT_TRUE(buildEnvelopedData(content, item.algorithmId, item.keyLength, {&alice, &bob}, built, log, false));

  std::string path = std::string(TEST_OUTPUT_DIR) + "/roundtrip-" + item.name + ".p7m";
  writeFile(path, built);
  for (const char* who : {"alice", "bob"}) {
    SCOPED_TRACE(who);
    std::string decrypted =
        runCommand("openssl cms -decrypt -binary -inform DER -in '" + path + "' -recip '" + fixtures + who +
                   ".cer' -inkey '" + fixtures + who + ".key' -keyform DER -provider legacy -provider default 2>&1");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(content.getData()), content.getSize()), decrypted);
  }

  Pkcs7 message;
  bool gost = false;
  // Despite its name, this call also parses the enveloped message, and the two steps below work on
  // what it stored.
  ASSERT_TRUE(message.ExtractCertsFromSignedData1(built, nullptr, gost, log, false));
  EXPECT_TRUE(message.getEnvelopedData()->encryptedContent().algorithm.oid.equals(item.oid));
  DataBuffer out;
  ASSERT_TRUE(message.unEnvelope2(alice, aliceKey, out, log, false));
  EXPECT_TRUE(out.equals(content));
}

// The case name also becomes part of the output file's name, so it must be unique and, for the
// test framework, alphanumeric.
INSTANTIATE_TEST_SUITE_P(Ciphers, EnvelopedRoundTrip, ::testing::ValuesIn(cipherCases),
                         [](const ::testing::TestParamInfo<CipherCase>& info) { return info.param.name; });

}  // namespace
