#pragma once

#include <string>

#include "mail/net/tests/posix/LoopbackDaemon.h"

// OpenSSH's sshd in the foreground on a loopback port, with a host key and a configuration of the
// test's own, limited to what the transport offers.
class SshServer {
 public:
  // What the server shows before the login, as servers often do, in lines of its own.
  static constexpr const char* bannerText = "Authorised use only.\nAll activity may be logged.\n";

  bool start(const std::string& keyExchanges = "diffie-hellman-group14-sha1",
             const std::string& ciphers = "aes256-cbc,aes128-cbc");

  int port() const { return port_; }
  const std::string& fingerprint() const { return fingerprint_; }

 private:
  // The account the tunnels log in as exists only in sshd's own mount namespace, with an empty password,
  // so that the test's login needs no secret and the machine's account files stay as they are.
  std::string withTunnelUser();

  LoopbackDaemon daemon_;
  int port_ = 0;
  std::string fingerprint_;
};
