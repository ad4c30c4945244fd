#pragma once

#include <string>

#include "mail/net/tests/posix/BackgroundProcess.h"
#include "mail/net/tests/posix/CommandOutput.h"

// An `openssl s_server` on 127.0.0.1, started with the given arguments and stopped with the object.
// Its output (the protocol and suite it settled on, the alerts it saw) can be read after the client is
// done.
class OpensslServer {
 public:
  OpensslServer() = default;
  OpensslServer(const OpensslServer&) = delete;
  OpensslServer& operator=(const OpensslServer&) = delete;

  // False when the server did not start listening.
  bool start(const std::string& arguments);
  int port() const { return port_; }
  // Stops the server and answers everything it printed.
  std::string stop();

 private:
  BackgroundProcess process_;
  int port_ = 0;
};

// The absolute path of a fresh folder under the test's output made by a script of testdata/tls; empty
// when the script failed.
std::string certificateFolderMadeBy(const std::string& script, const std::string& folder);
// The directory of the test certificates, made once per test run by testdata/tls/make-certs.sh.
const std::string& tlsTestCertDir();

// The bytes `openssl kdf TLS1-PRF` derives from the secret and the label plus seed: with MD5 and SHA-1
// halves as TLS 1.0 has it, or with the one digest named as TLS 1.2 has it.
std::string opensslTls1Prf(const std::string& secret, const std::string& labelAndSeed, size_t length,
                           const std::string& digest = "MD5-SHA1");
// Lower-case hexadecimal of the bytes.
std::string hexOf(const std::string& bytes);
