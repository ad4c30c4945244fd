#pragma once

#include <string>
#include <sys/types.h>

// A Dovecot of the test's own on 127.0.0.1: its own configuration, a passwd-file user whose mail
// folder belongs to an unprivileged system account, TLS with the test root, and doveadm to read back
// what was stored. Started by the constructor, stopped by the destructor. Asked to, it requests a client
// certificate in every handshake and refuses a login whose connection gave none signed by the test root.
class DovecotServer {
 public:
  static constexpr const char* user = "tester";
  static constexpr const char* password = "Zq9-dovecot-Secret";

  explicit DovecotServer(bool requireClientCertificate = false);
  ~DovecotServer();
  DovecotServer(const DovecotServer&) = delete;
  DovecotServer& operator=(const DovecotServer&) = delete;

  bool running() const { return running_; }
  int imapPort() const { return imapPort_; }
  int imapsPort() const { return imapsPort_; }
  // The output of doveadm with these arguments for the test user.
  std::string doveadm(const std::string& arguments) const;
  std::string logText() const;

 private:
  void writeConfiguration(bool requireClientCertificate) const;
  bool waitUntilListening();

  std::string dir_;
  int imapPort_ = 0;
  int imapsPort_ = 0;
  pid_t pid_ = -1;
  bool running_ = false;
};
