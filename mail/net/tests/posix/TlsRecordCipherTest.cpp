/*
 * Protects single TLS 1.0 records with fixed keys through TlsSecurityParams and takes them apart
 * with the openssl command line. The ciphertext and the MAC input reach openssl through files in
 * the test output folder, which each case writes anew.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "mail/core/DataBuffer.h"
#include "mail/core/tests/RecordingLog.h"
#include "mail/net/TlsCipherSuite.h"
#include "mail/net/TlsSecurityParams.h"
#include "mail/net/tests/posix/OpensslServer.h"

namespace {

std::string pattern(size_t length, int seed) {
  std::string bytes;
  for (size_t i = 0; i < length; ++i) bytes += char(seed + int(i) * 13);
  return bytes;
}

// The protected record, decrypted by openssl without removing anything, must be the data, its HMAC as
// openssl computes it, and the fewest padding bytes that fill the block.
TEST(TlsRecordCipher, ProtectedRecordsDecryptWithOpensslToDataMacAndPadding) {
  // The AES lengths 11 and 12 lie on either side of a block edge: 11 + 20 bytes of MAC + 1 fills
  // 32, while 12 + 20 is 32 already, so a whole block of 16 follows. Triple DES does the same at 3
  // and 4 with blocks of 8.
  const struct {
    uint16_t suite;
    const char* opensslCipher;
    size_t dataLength;
    size_t paddingBytes;  // the length byte included
  } cases[] = {
      {0x002F, "aes-128-cbc", 11, 1}, {0x002F, "aes-128-cbc", 12, 16}, {0x0035, "aes-256-cbc", 100, 8},
      {0x000A, "des-ede3-cbc", 3, 1}, {0x000A, "des-ede3-cbc", 4, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.opensslCipher) + " " + std::to_string(c.dataLength));
    const TlsCipherSuite* suite = TlsCipherSuite::find(c.suite);
    ASSERT_NE(suite, nullptr);
    // The IV is made 16 bytes long, enough for AES; a suite with smaller ivBytes is decrypted with
    // the first of them.
    std::string mac = pattern(20, 1), key = pattern(size_t(suite->keyBytes), 2), iv = pattern(16, 3);
    TlsSecurityParams params;
    params.install(*suite, reinterpret_cast<const uint8_t*>(mac.data()), reinterpret_cast<const uint8_t*>(key.data()),
                   reinterpret_cast<const uint8_t*>(iv.data()), 1);
    std::string data = pattern(c.dataLength, 4);
    uint8_t sequence[8] = {0, 0, 0, 0, 0, 0, 0, 5};
    DataBuffer fragment;
    RecordingLog log;
    ASSERT_TRUE(params.protect(sequence, 23, 3, 1, reinterpret_cast<const uint8_t*>(data.data()), uint32_t(data.size()),
                               fragment, log));
    EXPECT_EQ(fragment.getSize(), c.dataLength + 20 + c.paddingBytes);

    std::string input = std::string(TEST_OUTPUT_DIR) + "/record.bin";
    FILE* file = std::fopen(input.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(fragment.getData(), 1, fragment.getSize(), file);
    std::fclose(file);
    std::string plain = commandOutput("openssl enc -d -" + std::string(c.opensslCipher) + " -nopad -K " + hexOf(key) +
                                      " -iv " + hexOf(iv.substr(0, size_t(suite->ivBytes))) + " -in " + input);
    // The MAC covers the sequence number, type 23, version 3.1 and a two-byte length ahead of the
    // data. The high length byte can be 0 because the longest case has 100 bytes.
    std::string macInput = std::string(sequence, sequence + 8) + std::string{23, 3, 1, 0, char(data.size())} + data;
    std::string macFile = std::string(TEST_OUTPUT_DIR) + "/mac-input.bin";
    file = std::fopen(macFile.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(macInput.data(), 1, macInput.size(), file);
    std::fclose(file);
    std::string expectedMac =
        commandOutput("openssl dgst -sha1 -binary -mac HMAC -macopt hexkey:" + hexOf(mac) + " " + macFile);
    // Each padding byte holds the count without the length byte, so 16 bytes of padding are all
    // 15.
    std::string padding(c.paddingBytes, char(c.paddingBytes - 1));
    EXPECT_EQ(hexOf(plain), hexOf(data + expectedMac + padding));
  }
}

}  // namespace
