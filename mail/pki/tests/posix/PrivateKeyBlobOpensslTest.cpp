/*
 * Converts RSA private keys from the system's key blob format to PKCS #1 DER and compares the
 * result with openssl's own. `SetUp` has openssl generate a fresh key for every test and size and
 * reads both forms of it. One test checks the good conversion and the layout of its output, the
 * other damages the blob and expects a refusal with no output.
 */
#include "mail/pki/KeyContainer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "mail/core/Logger.h"
#include "mail/core/tests/CommandOutput.h"

namespace {

const std::string dir = std::string(TEST_OUTPUT_DIR) + "/key-blob-openssl";

// A missing file reads as no bytes, so it is reported as false just like an empty one.
bool readFile(const std::string& name, DataBuffer& out) {
  std::ifstream file(dir + "/" + name, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return out.appendBytes(bytes.data(), uint32_t(bytes.size())) && !bytes.empty();
}

// openssl writes the key both as a system key blob and as PKCS #1 DER; the blob must convert to the
// same DER byte for byte.
class PrivateKeyBlobOpenssl : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    std::string bits = std::to_string(GetParam());
    std::string key = "k" + bits;
    // Every step is chained with &&, so "made" is printed only if all of them succeeded.
    // `-traditional` asks for the bare PKCS #1 key and not the PKCS #8 wrapping.
    std::string make = "mkdir -p '" + dir + "' && cd '" + dir + "' && openssl genrsa -out " + key + ".pem " + bits +
                       " 2>/dev/null && openssl rsa -in " + key + ".pem -outform MSBLOB -out " + key +
                       ".blob 2>/dev/null && openssl rsa -in " + key + ".pem -traditional -outform DER -out " + key +
                       ".der 2>/dev/null && echo made";
    ASSERT_EQ(runCommand(make), "made\n");
    ASSERT_TRUE(readFile("k" + bits + ".blob", blob));
    ASSERT_TRUE(readFile("k" + bits + ".der", der));
  }

  DataBuffer blob;
  DataBuffer der;
};

TEST_P(PrivateKeyBlobOpenssl, ConvertsToTheSameDer) {
  uint32_t bits = uint32_t(GetParam());
  // After 20 header bytes come the modulus and private exponent at bits / 8 each and five
  // half-length numbers at bits / 16, together 9 * bits / 16. For 1024 bits that is 20 + 576 =
  // 596.
  EXPECT_EQ(blob.getSize(), 20 + 9 * bits / 16);
  Logger log;
  DataBuffer out;
  ASSERT_TRUE(privateKeyBlobToDer(blob, out, log));
  EXPECT_TRUE(out.equals(der));
  // SEQUENCE, long length; INTEGER 0; then the modulus INTEGER with its leading zero byte.
  const uint8_t* bytes = out.getData();
  // In the long form the low seven bits give the number of length bytes. With two of them the
  // modulus starts at 2 + 2 + 3 = 7, the 3 being the encoded INTEGER 0.
  uint32_t lengthBytes = bytes[1] & 0x7F;
  const uint8_t* modulus = bytes + 2 + lengthBytes + 3;
  ASSERT_EQ(modulus[0], 0x02);
  // Covers all three length forms that can occur: 129 for a 1024-bit key is written 81 81, with
  // one length byte, and 257 for 2048 bits is 82 01 01, with two.
  uint32_t modulusLength = (modulus[1] & 0x80) == 0   ? modulus[1]
                           : (modulus[1] & 0x7F) == 1 ? modulus[2]
                                                      : uint32_t(modulus[2]) << 8 | modulus[3];
  EXPECT_EQ(modulusLength, bits / 8 + 1);
}

INSTANTIATE_TEST_SUITE_P(KeySizes, PrivateKeyBlobOpenssl, ::testing::Values(1024, 2048));

// Each case keeps the first `keep` bytes and then overwrites the one at `offset`. A private key
// blob already starts with 0x07, so the first two cases only shorten it. Offset 8 is the first
// byte of the magic, right after the 8-byte general header.
TEST_P(PrivateKeyBlobOpenssl, RefusesBlobsThatAreShortOrNotRsa) {
  const struct {
    const char* what;
    uint32_t keep;
    uint32_t offset;
    uint8_t value;
  } cases[] = {
      {"truncated by one byte", blob.getSize() - 1, 0, 0x07},
      {"header only", 20, 0, 0x07},
      {"public key blob type", blob.getSize(), 0, 0x06},
      {"other magic", blob.getSize(), 8, 0x44},
  };
  for (const auto& c : cases) {
    DataBuffer damaged;
    damaged.appendBytes(blob.getData(), c.keep);
    damaged.getData()[c.offset] = c.value;
    Logger log;
    DataBuffer out;
    EXPECT_FALSE(privateKeyBlobToDer(damaged, out, log)) << c.what;
    EXPECT_EQ(out.getSize(), 0u) << c.what;
  }
}

}  // namespace
