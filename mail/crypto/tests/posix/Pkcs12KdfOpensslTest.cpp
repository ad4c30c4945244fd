/*
 * Checks the PKCS #12 key derivation against openssl's own, then decrypts a file that openssl
 * encrypted under derived values. opensslKdf and ourKdf take the same arguments and both return
 * hex text, so results compare as strings, letter case included. The password takes a different
 * road on each side: bmpHex spells out its UTF-16 bytes for openssl, while our code is given the
 * text itself.
 */
#include "mail/crypto/Pkcs12Kdf.h"

#include "mail/core/DataBuffer.h"
#include "mail/core/LogNull.h"
#include "mail/core/XString.h"
#include "mail/core/tests/CommandOutput.h"

#include "../CryptoTestSupport.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <string>

using namespace cryptotest;

namespace {

// The password as openssl's PKCS12KDF wants it: UTF-16 big-endian with a two-byte terminator.
std::string bmpHex(const std::string& utf8) {
  XString text;
  text.setFromUtf8(utf8.c_str());
  const uint16_t* units = text.getUtf16();
  std::string hexText;
  char pair[8];
  for (int i = 0; units != nullptr && units[i] != 0; ++i) {
    // Printing the unit as a number puts its high byte first whatever the machine's byte order:
    // "s" gives 0073 and the euro sign 20AC. An empty password leaves just the terminator, 0000.
    std::snprintf(pair, sizeof pair, "%04X", units[i]);
    hexText += pair;
  }
  return hexText + "0000";
}

// openssl prints byte pairs parted by colons, which tr removes along with the newline. Error text
// comes back in the same string, so the caller must check the length.
std::string opensslKdf(const std::string& password, const std::string& saltHex, int id, int iterations,
                       const std::string& digest, size_t length) {
  std::string command = "openssl kdf -keylen " + std::to_string(length) + " -kdfopt digest:" + digest +
                        " -kdfopt hexpass:" + bmpHex(password) + " -kdfopt hexsalt:" + saltHex +
                        " -kdfopt iter:" + std::to_string(iterations) + " -kdfopt id:" + std::to_string(id) +
                        " PKCS12KDF 2>&1 | tr -d ':\\n'";
  return runCommand(command);
}

std::string ourKdf(const std::string& password, const std::string& saltHex, int id, int iterations,
                   const std::string& digest, size_t length) {
  XString text;
  text.setFromUtf8(password.c_str());
  DataBuffer salt;
  fillBuffer(salt, hex(saltHex));
  DataBuffer out;
  LogNull log;
  // Not hex, so it can never equal an expected value and shows up plainly in the failure message.
  if (!pkcs12Kdf(text, salt, id, iterations, digest.c_str(), length, out, log)) return "(failed)";
  StringBuffer hexText;
  out.toHexString(hexText);
  return hexText.getString();
}

TEST(Pkcs12KdfOpensslTest, EqualsOpensslForEveryPasswordLengthAndHash) {
  const std::string forty(40, 'p');
  // The password is repeated to fill whole hash blocks, 64 bytes for SHA1. With the terminator, 31
  // characters make exactly 64 bytes, 32 make 66 and spill into a second block, and 81 make 164
  // and need three. Lengths above the digest size, such as 24 from SHA1's 20, need a further round
  // of derivation.
  struct Case {
    std::string password;
    std::string salt;
    int id;
    int iterations;
    const char* digest;
    size_t length;
  } const cases[] = {
      {"smeg", "0A58CF64530D823F", 1, 1, "SHA1", 24},
      {"", "0A58CF64530D823F", 2, 2048, "SHA1", 8},
      {std::string(31, 'x'), "3D83C0E4546AC140", 1, 2048, "SHA1", 24},
      {std::string(32, 'x'), "3D83C0E4546AC140", 1, 3, "SHA1", 24},
      {forty, "3D83C0E4546AC140", 1, 2048, "SHA1", 24},
      {forty + forty + "z", "00", 3, 5, "SHA1", 20},
      {"\xC3\x84pfel \xE2\x82\xAC", "0102030405060708090A0B0C0D0E0F10111213141516171819", 1, 7, "SHA256", 32},
      {"queue", "A1B2C3D4", 2, 2048, "SHA256", 16},
      {"long salt", std::string(130, 'A').c_str(), 1, 2, "SHA512", 100},
      {"md5 too", "0011223344556677", 1, 10, "MD5", 40},
      {"sha384", "0011223344556677", 2, 10, "SHA384", 60},
  };
  for (const Case& c : cases) {
    std::string expected = opensslKdf(c.password, c.salt, c.id, c.iterations, c.digest, c.length);
    // Stops on an openssl error message, which would otherwise look like a wrong result from our
    // side.
    ASSERT_EQ(expected.size(), c.length * 2) << expected;
    EXPECT_EQ(ourKdf(c.password, c.salt, c.id, c.iterations, c.digest, c.length), expected)
        << c.password.size() << " " << c.digest;
  }
}

TEST(Pkcs12KdfOpensslTest, DecryptsWhatOpensslEncryptedUnderTheDerivedKey) {
  const std::string password = "pkcs12 password";
  const std::string salt = "F00DFACE12345678";
  std::string key = opensslKdf(password, salt, 1, 2048, "SHA1", 24);
  std::string iv = opensslKdf(password, salt, 2, 2048, "SHA1", 8);
  std::string path = std::string(TEST_OUTPUT_DIR) + "/pkcs12-" + std::to_string(getpid());
  {
    // The enclosing braces close the stream, so the text is on disk before openssl reads it.
    std::ofstream plain(path + ".txt", std::ios::binary);
    plain << "certificate bag bytes, not a multiple of eight";
  }
  ASSERT_EQ(runCommand("openssl enc -des-ede3-cbc -K " + key + " -iv " + iv + " -in '" + path + ".txt' -out '" + path +
                       ".enc' 2>&1"),
            "");
  std::ifstream file(path + ".enc", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  DataBuffer encrypted;
  encrypted.appendBytes(bytes.data(), static_cast<uint32_t>(bytes.size()));
  DataBuffer saltBytes;
  fillBuffer(saltBytes, hex(salt));
  XString text;
  text.setFromUtf8(password.c_str());
  DataBuffer out;
  LogNull log;
  // Derives key and IV and also decrypts: out receives the 46 bytes of text, with the two pad
  // bytes that filled the last 8-byte block removed.
  ASSERT_TRUE(pkcs12DeriveKeyAndIv(text, "sha1", "3des", 192, saltBytes, 2048, encrypted, out, log));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(out.getData()), out.getSize()),
            "certificate bag bytes, not a multiple of eight");
  std::remove((path + ".txt").c_str());
  std::remove((path + ".enc").c_str());
}

}  // namespace
