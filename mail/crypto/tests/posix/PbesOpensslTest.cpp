/*
 * Exchanges PBES2 ciphertext with the openssl command in both directions, through temporary files.
 * Both sides work from the same password, salt and iteration count. openssl derives key and IV
 * together, whereas our functions derive the key and are handed the IV, so ivFromPbkdf2 has to
 * compute openssl's IV before either direction can match.
 */
#include "mail/crypto/Pbes.h"
#include "mail/crypto/Pbkdf.h"

#include "mail/core/LogNull.h"
#include "mail/core/Logger.h"

#include "../CryptoTestSupport.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

using namespace cryptotest;

namespace {

// openssl enc's PBKDF2 form with the salt given: AES-256-CBC under the first
// 32 bytes of PBKDF2-HMAC-SHA256, with the next 16 as IV.
const std::string password = "open sesame";
const Bytes salt = hex("a1b2c3d4e5f60718");
constexpr int iterations = 2000;

// The process id keeps test runs going on at the same time from sharing files.
std::filesystem::path tempPath(const std::string& name) {
  return std::filesystem::temp_directory_path() / ("pbes-" + std::to_string(getpid()) + "-" + name);
}

void writeFile(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes readFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

bool runOpenssl(bool decrypt, const std::filesystem::path& in, const std::filesystem::path& out) {
  std::string command = std::string("openssl enc -aes-256-cbc") + (decrypt ? " -d" : "") + " -pbkdf2 -iter " +
                        std::to_string(iterations) + " -md sha256 -pass 'pass:" + password + "' -in '" + in.string() +
                        "' -out '" + out.string() + "' 2>&1";
  DataBuffer buffer;
  fillBuffer(buffer, salt);
  StringBuffer saltHex;
  buffer.toHexString(saltHex);
  // This lands after the 2>&1, which the shell allows: a redirection may stand anywhere among the
  // arguments.
  command += std::string(" -S ") + saltHex.getString();
  return std::system(command.c_str()) == 0;
}

// Derives 48 bytes and keeps the last 16. The first 32 are the AES key, which the pbes2 functions
// derive again for themselves from the password.
DataBuffer& ivFromPbkdf2(DataBuffer& iv) {
  DataBuffer saltBuffer, derived;
  fillBuffer(saltBuffer, salt);
  LogNull log;
  EXPECT_TRUE(pbkdf2(password.data(), password.size(), "sha256", saltBuffer, iterations, 48, derived, log));
  iv.clear();
  iv.appendRange(derived, 32, 16);
  return iv;
}

TEST(PbesOpenssl, Pbes2CipherTextCrossesBothWays) {
  DataBuffer saltBuffer, iv;
  fillBuffer(saltBuffer, salt);
  ivFromPbkdf2(iv);
  for (size_t length : {size_t(1), size_t(16), size_t(1000)}) {
    SCOPED_TRACE(length);
    Bytes plain = patternBytes(length, static_cast<uint32_t>(length));
    std::filesystem::path plainPath = tempPath("plain"), cipherPath = tempPath("cipher"), backPath = tempPath("back");

    // Theirs to ours.
    writeFile(plainPath, plain);
    ASSERT_TRUE(runOpenssl(false, plainPath, cipherPath));
    DataBuffer in, out;
    fillBuffer(in, readFile(cipherPath));
    // Padding always adds 1 to 16 bytes, so 1, 16 and 1000 bytes become 16, 32 and 1008. A salt
    // header in front of the ciphertext would make the file 16 bytes longer and fail here.
    ASSERT_EQ(in.getSize(), (length / 16 + 1) * 16);
    Logger log;
    ASSERT_TRUE(pbes2Decrypt(password.c_str(), "sha256", "aes", 256, 0, saltBuffer, iterations, iv, in, out, log));
    EXPECT_EQ(bytesOf(out), plain);

    // Ours to theirs.
    fillBuffer(in, plain);
    // Here out still holds the decrypted text, so the call must replace it and not append.
    ASSERT_TRUE(pbes2Encrypt(password.c_str(), "sha256", "aes", 256, 0, saltBuffer, iterations, iv, in, out, log));
    writeFile(cipherPath, bytesOf(out));
    ASSERT_TRUE(runOpenssl(true, cipherPath, backPath));
    EXPECT_EQ(readFile(backPath), plain);

    std::filesystem::remove(plainPath);
    std::filesystem::remove(cipherPath);
    std::filesystem::remove(backPath);
  }
}

}  // namespace
