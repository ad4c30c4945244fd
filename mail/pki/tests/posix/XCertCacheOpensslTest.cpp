/*
 * Checks that XCertCache can read a private key written by another program: openssl hashes the
 * password text the cache reports, encrypts the test key under that digest, and the base64 result
 * is added to the cache and looked up again.
 */
#include "mail/pki/XCertCache.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "mail/core/Logger.h"
#include "mail/core/tests/CommandOutput.h"

#include "../PkiTestFiles.h"

namespace {

const std::string dir = std::string(TEST_OUTPUT_DIR) + "/xcert-cache-openssl";

// openssl, an independent writer of the cache, encrypts the key under the password's MD5 with a zero IV.
TEST(XCertCacheOpenssl, KeyEncryptedByOpensslIsRead) {
  XCertCache cache;
  cache.setKeyPassword("written elsewhere");
  StringBuffer password;
  cache.getKeyPassword(password);
  ASSERT_EQ(runCommand("mkdir -p '" + dir + "' && echo ok"), "ok\n");
  std::ofstream(dir + "/password", std::ios::binary) << password.getString();

  std::string keyPath = std::string(TESTDATA_DIR) + "/pki/leaf-key.der";
  std::string keyHex = runCommand("openssl dgst -md5 -binary '" + dir + "/password' | od -An -tx1 | tr -d ' \\n'");
  // Sixteen digest bytes make 32 hex digits; a failed command in the pipe gives another length and
  // stops the test here.
  ASSERT_EQ(keyHex.size(), 32u) << keyHex;
  std::string zeroIv(32, '0');
  std::string stored = runCommand("openssl enc -aes-128-cbc -K " + keyHex + " -iv " + zeroIv + " -in '" + keyPath +
                                  "' | openssl base64 -A");
  ASSERT_FALSE(stored.empty());
  ASSERT_TRUE(cache.addKeyText("8F01:Test Intermediate, Unit", stored.c_str()));

  Logger log;
  DataBuffer key;
  DataBuffer expected;
  ASSERT_TRUE(loadPkiTestFile("leaf-key.der", expected));
  // The entry is stored under 8F01 and asked for as 008F01, so leading zeros must not matter.
  ASSERT_TRUE(cache.findPrivateKey("008F01", "Test Intermediate, Unit", key, log, false));
  EXPECT_TRUE(key.equals(expected));
}

}  // namespace
