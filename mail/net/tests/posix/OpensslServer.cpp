/*
 * Runs openssl as a reference for the TLS tests: as a server, as a key derivation tool and,
 * through scripts, as the source of certificates. The server runs inside the certificate folder,
 * so its arguments can name files such as server.pem without a path.
 */
#include "mail/net/tests/posix/OpensslServer.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "mail/net/tests/LoopbackPeer.h"

bool OpensslServer::start(const std::string& arguments) {
  // The free port found can be taken by another socket before the server binds it: then another one.
  for (int attempt = 0; attempt < 3; ++attempt) {
    port_ = LoopbackPeer::unusedPort();
    if (process_.start(tlsTestCertDir(),
                       "openssl s_server -accept 127.0.0.1:" + std::to_string(port_) + " " + arguments, "ACCEPT")) {
      return true;
    }
    // Clears the failed process away before the same object starts the next one.
    process_.stop();
  }
  return false;
}

std::string OpensslServer::stop() { return process_.stop(); }

// The old folder is deleted first, so files from an earlier run can't pass for new ones.
std::string certificateFolderMadeBy(const std::string& script, const std::string& folder) {
  // Absolute: the servers given these files run in folders of their own.
  std::string path = std::filesystem::absolute(TEST_OUTPUT_DIR "/" + folder).lexically_normal().string();
  std::string command =
      "rm -rf '" + path + "' && sh '" + std::string(TESTDATA_DIR) + "/tls/" + script + "' '" + path + "'";
  return std::system(command.c_str()) == 0 ? path : std::string();
}

const std::string& tlsTestCertDir() {
  // The static is set on the first call and kept; a failed script is remembered too, as an empty
  // path.
  static const std::string dir = certificateFolderMadeBy("make-certs.sh", "tls-certs");
  return dir;
}

std::string hexOf(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string hex;
  // The unsigned type matters: a signed char above 127 would give a negative index. Byte 0xAF
  // becomes af.
  for (unsigned char c : bytes) {
    hex += digits[c >> 4];
    hex += digits[c & 15];
  }
  return hex;
}

std::string opensslTls1Prf(const std::string& secret, const std::string& labelAndSeed, size_t length,
                           const std::string& digest) {
  std::string printed =
      commandOutput("openssl kdf -keylen " + std::to_string(length) + " -kdfopt digest:" + digest +
                    " -kdfopt hexsecret:" + hexOf(secret) + " -kdfopt hexseed:" + hexOf(labelAndSeed) + " TLS1-PRF");
  std::string bytes;
  // The tool prints pairs split by colons. For 0A:1B the pair at 0 is read, the two steps here and
  // the loop's own one lead to 3, and 1B follows.
  for (size_t i = 0; i + 1 < printed.size(); ++i) {
    if (std::isxdigit(static_cast<unsigned char>(printed[i])) &&
        std::isxdigit(static_cast<unsigned char>(printed[i + 1]))) {
      bytes += char(std::stoi(printed.substr(i, 2), nullptr, 16));
      i += 2;
    }
  }
  return bytes;
}
